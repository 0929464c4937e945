#include "app/render/LazyLibrary.h"

#include <dlfcn.h>
#include <string>

namespace lumetra::render {

void* librarySymbol(const char* library, const char* function) {
  // The system keeps one copy of a library however often it is opened, and this one for good.
  void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw MissingLibraryError(std::string("cannot load ") + library + ": " + dlerror());
  void* const symbol = dlsym(handle, function);
  if (symbol == nullptr) throw MissingLibraryError(std::string(library) + " has no " + function);
  return symbol;
}

}  // namespace lumetra::render
