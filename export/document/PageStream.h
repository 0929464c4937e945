// The one output stream of an export, and the process-wide debug flag every writer reads.
#pragma once
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace CanvasExport {

extern std::ostream pageStream;
extern bool debugMode;

bool openPageStream(const std::string& path);
void closePageStream();

// A real in fixed notation with a given number of decimals, locale-free: pageStream << fixed(x, 1).
struct Fixed {
  double value;
  int decimals;
};
inline Fixed fixed(double value, int decimals) { return {value, decimals}; }
std::ostream& operator<<(std::ostream& out, Fixed number);

// Fixed notation into a character buffer (at least 400 bytes from out); returns the end.
char* formatFixed(char* out, double value, int decimals);

// One statement built in memory and written to pageStream in one piece: writers of long runs of
// numbers (path segments, samples) use it instead of many small stream insertions.
class Statement {
 public:
  Statement();
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator<<(std::string_view text) {
    text_.append(text);
    return *this;
  }
  Statement& operator<<(Fixed number);

 private:
  std::string& text_;
};

// Redirects pageStream into a string for as long as it lives (tests, and texts built in memory).
class PageCapture {
 public:
  PageCapture();
  ~PageCapture();
  PageCapture(const PageCapture&) = delete;
  PageCapture& operator=(const PageCapture&) = delete;
  std::string text() const { return buffer_.str(); }

 private:
  std::stringbuf buffer_;
  std::streambuf* previous_;
};

}  // namespace CanvasExport
