/*
 * Copies text in runs between line feeds, so "a\nb" becomes "a\r\nb" and a count of zero appends
 * nothing.
 */
#include "export/page/LineBreaks.h"

#include <cstring>

namespace CanvasExport {

void appendWithCrLf(std::string& out, const char* text, std::size_t count) {
  const char* const end = text + count;
  while (text < end) {
    const auto* lineFeed = static_cast<const char*>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
    const char* const stop = lineFeed != nullptr ? lineFeed : end;
    out.append(text, stop);
    // The last run had no line feed, so no break is added.
    if (lineFeed == nullptr) break;
    out += "\r\n";
    text = lineFeed + 1;
  }
}

}  // namespace CanvasExport
