#include "export/functions/DebugScript.h"

#include <string>

#include "export/page/PageStream.h"

namespace CanvasExport {
namespace {

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// Each set of functions stands after a blank line, indented to the page's script element.
void writeDebugPlotFunctions() {
  pageStream << "\n\n" << debugPlotFunctionsScript;
}

void writeDebugClockFunctions() {
  std::string script(debugClockFunctionsScript);
  // The clock reads the mouse in page pixels against the canvas's size; a backing store that
  // follows the screen's density has more pixels than the page shows.
  if (pageFormat.fitsScreenDensity()) {
    script = replacedAll(script, "canvas.width", "canvas.clientWidth");
    script = replacedAll(script, "canvas.height", "canvas.clientHeight");
  }
  pageStream << "\n\n" << script;
}

}  // namespace CanvasExport
