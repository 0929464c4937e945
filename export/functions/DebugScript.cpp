#include "export/functions/DebugScript.h"

#include "export/page/PageStream.h"

namespace CanvasExport {

// Each set of functions stands after a blank line, indented to the page's script element.
void writeDebugPlotFunctions() {
  pageStream << "\n\n" << debugPlotFunctionsScript;
}

void writeDebugClockFunctions() {
  pageStream << "\n\n" << debugClockFunctionsScript;
}

}  // namespace CanvasExport
