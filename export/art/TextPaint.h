// Gradient and pattern fills of canvas text. A canvas paints a fill in the coordinates in force
// when the text is drawn, which for a piece are its glyph space: the fill is therefore written
// in glyph space, and never with a transform of its own, which would move the glyphs as well.
#pragma once
#include "export/art/TextFrames.h"

namespace CanvasExport {

bool isPaintServer(const AIColor& colour);
// Inside the piece's own level, after its placement transform.
void writeGlyphSpaceFill(Canvas& canvas, const TextRunStyle& style, int depth);

}  // namespace CanvasExport
