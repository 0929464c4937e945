// Text frames as canvas text: each line cut into pieces of one style, each piece one fillText
// and/or strokeText call with its font, colours and placement.
#pragma once
#include <string>

#include "export/page/Canvas.h"
#include "host/ATE.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// The style of one glyph run; runs of equal style on a line are drawn as one piece.
struct TextRunStyle {
  double fontSize = 0;
  double verticalScale = 1.0;
  double horizontalScale = 1.0;
  // Glyph space (y down, first glyph origin at 0, 0) to the canvas.
  AIRealMatrix matrix;
  bool hasFill = false;
  AIColor fillColour;
  std::string fillStyle;
  bool hasStroke = false;
  AIStrokeStyle stroke;
  std::string strokeStyle;
  std::string fontName;
  std::string fontStyleName;
};

// Equal in everything a piece shows; the translation of the matrix is where a piece starts and
// does not count.
bool operator==(const TextRunStyle& a, const TextRunStyle& b);

void drawTextFrame(Canvas& canvas, AIArtHandle art, int depth);
// In debug mode also writes the font comment lines of the run.
TextRunStyle readRunStyle(Canvas& canvas, const ATE::IGlyphRun& run, const AIRealMatrix& frameMatrix, int depth);
// frameBounds: the frame's bounds in artwork coordinates.
void drawTextPiece(Canvas& canvas, const std::string& text, const TextRunStyle& style, const AIRealRect& frameBounds,
                   int depth);

}  // namespace CanvasExport
