// Gradient and pattern fills and strokes of canvas text. A canvas paints a fill or stroke in the coordinates in force
// when the text is drawn, which for a piece are its glyph space: the paint is therefore written
// in glyph space, and never with a transform of its own, which would move the glyphs as well.
#pragma once
#include "export/art/TextFrames.h"

namespace CanvasExport {

bool isPaintServer(const AIColor& colour);
// A gradient or pattern as the fill or the stroke style, inside the piece's own level, after its
// placement transform. `cover` holds what the piece paints, in artwork coordinates.
void writeGlyphSpacePaint(Canvas& canvas, const AIColor& paint, const AIRealMatrix& placement, const AIRealRect& cover,
                          int depth, bool isStroke);

}  // namespace CanvasExport
