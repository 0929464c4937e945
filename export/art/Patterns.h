// Pattern fills: a canvas pattern whose image is the pattern's hidden tile canvas.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// Tile canvas pixels to the coordinates the canvas is drawn in, where the art's pattern lies.
AIRealMatrix tileToCanvas(const Canvas& canvas, const AIPatternStyle& style);

// Raises the depth by one for the pattern's transform; writes nothing for a pattern that the
// pre-scan did not register.
void writePatternFill(Canvas& canvas, const AIPatternStyle& style, int depth);

}  // namespace CanvasExport
