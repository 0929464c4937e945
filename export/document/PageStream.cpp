/*
 * Holds the export's one output stream and chooses where its text goes by swapping the buffer
 * beneath it: the page file between open and close, or a string while a PageCapture lives.
 */
#include "export/document/PageStream.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace CanvasExport {
namespace {
std::filebuf pageFile;
}

std::ostream pageStream(nullptr);
bool debugMode = false;

bool openPageStream(const std::string& path) {
  if (pageFile.is_open()) pageFile.close();
  if (pageFile.open(path, std::ios::out | std::ios::trunc) == nullptr) return false;
  pageStream.rdbuf(&pageFile);
  pageStream.clear();
  return true;
}

void closePageStream() {
  pageStream.flush();
  pageFile.close();
  pageStream.rdbuf(nullptr);
}

std::ostream& operator<<(std::ostream& out, Fixed number) {
  // The stream remembers the last setting, as a fixed-notation stream would.
  out.precision(number.decimals);
  double value = number.value;
  if (!std::isfinite(value)) value = 0;  // a page never carries NaN or Infinity
  // A double has up to 309 digits before the point, so with sign and point there is room for 89
  // decimals.
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, number.decimals);
  return out.write(text, result.ptr - text);
}

PageCapture::PageCapture() : previous_(pageStream.rdbuf(&buffer_)) { pageStream.clear(); }

// Nested captures must end in reverse order, as each puts back the buffer it found.
PageCapture::~PageCapture() { pageStream.rdbuf(previous_); }

}  // namespace CanvasExport
