// Pattern fills: a canvas pattern whose image is the pattern's hidden tile canvas.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

struct PatternEntry;

// The tile canvas holds the pattern's art at one pixel per unit on the original page; the modern
// page sizes it as it draws it (fitTile), and maps its pixels back to units (tileTransform).
// Tile units to the coordinates the canvas is drawn in, where the art's pattern lies.
AIRealMatrix tileToCanvas(const Canvas& canvas, const AIPatternStyle& style);

// Raises the depth by one for the pattern's transform, unless the page format places the tiles
// with the pattern's own transform; writes nothing for a pattern that the pre-scan did not register.
void writePatternFill(Canvas& canvas, const AIPatternStyle& style, int depth);

// The fill or stroke style of a pattern whose tiles the pattern's own transform places, at the
// depth in force: tile units to the canvas's coordinates, then by canvasToSpace to the space the
// art is drawn in. Notes the scale of the use on the entry.
void writePlacedPattern(Canvas& canvas, PatternEntry& entry, const AIPatternStyle& style,
                        const AIRealMatrix& canvasToSpace, int depth, bool isStroke);
// The page's fitTile(tile, ctx, width, height, scale) and tileTransform(tile, width, height, matrix).
void writeTileFunctions();

}  // namespace CanvasExport
