// Pattern fills: a canvas pattern whose image is the pattern's hidden tile canvas.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

struct PatternEntry;

// The tile canvas of a pattern whose art has the given bounds: its size in pixels and the pixels
// per artwork unit across and down. In the original format one pixel per unit; with the page
// format's picture scale, a whole number of pixels per side, so that the tiles repeat at the
// tile's exact size.
struct TileCanvas {
  double width = 0;
  double height = 0;
  double scaleAcross = 1;
  double scaleDown = 1;
};
TileCanvas tileCanvas(const AIRealRect& bounds);

// Tile canvas pixels to the coordinates the canvas is drawn in, where the art's pattern lies.
AIRealMatrix tileToCanvas(const Canvas& canvas, const AIPatternStyle& style);

// Raises the depth by one for the pattern's transform, unless the page format places the tiles
// with the pattern's own transform; writes nothing for a pattern that the pre-scan did not register.
void writePatternFill(Canvas& canvas, const AIPatternStyle& style, int depth);

// The fill style of a pattern whose tiles the pattern's own transform places (tile canvas pixels
// to the space the fill is drawn in), at the depth in force.
void writePlacedPattern(Canvas& canvas, const PatternEntry& entry, const AIRealMatrix& tileToSpace, int depth);

}  // namespace CanvasExport
