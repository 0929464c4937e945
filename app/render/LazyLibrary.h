// Libraries that only some commands need (rendering pictures, serving a preview) are opened on
// their first use instead of when the program starts: loading them and all that they pull in took
// several milliseconds of every run, a plain export of a drawing among them.
#pragma once
#include <stdexcept>

namespace lumetra::render {

// A library or one of its functions that cannot be had: the installation is broken, and what
// needed it cannot be done at all (unlike art that merely fails to render).
class MissingLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The named function of the shared library (by its file name, as the system looks it up); throws
// MissingLibraryError when either cannot be found.
void* librarySymbol(const char* library, const char* function);

inline constexpr const char* cairoLibrary = "libcairo.so.2";
inline constexpr const char* rsvgLibrary = "librsvg-2.so.2";
inline constexpr const char* soupLibrary = "libsoup-3.0.so.0";

}  // namespace lumetra::render

// The library's function, looked up once per place of use, with its declared type:
// LAZY_FUNCTION(cairoLibrary, cairo_create)(surface).
#define LAZY_FUNCTION(library, function)                                          \
  ([]() -> decltype(&function) {                                                  \
    static const auto pointer = reinterpret_cast<decltype(&function)>(            \
        ::lumetra::render::librarySymbol(::lumetra::render::library, #function)); \
    return pointer;                                                               \
  }())
