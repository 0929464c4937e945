// The dash pattern of a stroke: drawn through the context's line dash where the page format
// draws dashes, otherwise named in a comment and stroked solid.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

void writeLineDash(Canvas& canvas, const AIDashStyle& dash, int depth);

}  // namespace CanvasExport
