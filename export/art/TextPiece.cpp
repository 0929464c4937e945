/*
 * Writes the canvas statements for one piece of text: the font if it changed, a level with a
 * transform if the piece needs one, then the fill and the stroke. The position goes either into
 * that transform or into the text call, never both. The state remembers the font in force, which
 * lets later pieces leave it out.
 */
#include "export/art/Colours.h"
#include "export/art/Paths.h"
#include "export/art/TextFrames.h"
#include "export/art/TextLiteral.h"
#include "export/art/TextPaint.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

// The translation is left out on purpose: fillText and strokeText take a position, so a piece that
// is merely moved needs no transform.
bool isTransformed(const AIRealMatrix& m) {
  return m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1;
}

// Written only when size, family or style differ from the font in force.
void writeFont(Canvas& canvas, const TextRunStyle& style, int depth) {
  State& state = canvas.currentState();
  if (style.fontSize == state.fontSize && style.fontName == state.fontName &&
      style.fontStyleName == state.fontStyleName) {
    return;
  }
  pageStream << "\n" << indent(depth) << canvas.contextName << ".font = \"";
  // The style name stands before the size, as the CSS font shorthand requires. "Regular" is no
  // keyword there, so it is dropped.
  if (style.fontStyleName != "Regular") pageStream << scriptStringContent(style.fontStyleName) << " ";
  // fontFamilyContent has already escaped for the script; a second pass would double its
  // backslashes.
  pageStream << coordinate(style.fontSize) << "px '" << fontFamilyContent(style.fontName) << "'\";";
  state.fontSize = style.fontSize;
  state.fontName = style.fontName;
  state.fontStyleName = style.fontStyleName;
}

void writeTextCall(const Canvas& canvas, const char* call, const std::string& text, const AIRealMatrix& m,
                   bool isAtOrigin, int depth) {
  pageStream << "\n" << indent(depth) << canvas.contextName << call << "(\"" << scriptStringContent(text) << "\", ";
  // Under the piece's own transform the origin is already in place, and writing tx and ty again
  // would move the text twice.
  if (isAtOrigin) {
    pageStream << "0, 0";
  } else {
    pageStream << coordinate(m.tx) << ", " << coordinate(m.ty);
  }
  pageStream << ");";
}

// The frame's bounds, grown by half the stroke's width when the piece is stroked.
AIRealRect paintedArea(const TextRunStyle& style, AIRealRect bounds) {
  const double margin = style.hasStroke ? style.stroke.width / 2 : 0;
  // Artwork y points up, so the margin is added to the top and taken from the bottom: a stroke 4
  // wide turns top 50 and bottom 30 into 52 and 28.
  return {bounds.left - margin, bounds.top + margin, bounds.right + margin, bounds.bottom - margin};
}

}  // namespace

void drawTextPiece(Canvas& canvas, const std::string& text, const TextRunStyle& style, const AIRealRect& frameBounds,
                   int depth) {
  // Comes before the piece's own level opens, so the font is recorded in the caller's state, where
  // the next piece looks for it.
  writeFont(canvas, style, depth);
  const int calledDepth = depth;
  const bool hasPaintServerFill = style.hasFill && isPaintServer(style.fillColour);
  const bool hasPaintServerStroke = style.hasStroke && isPaintServer(style.stroke.color);
  // A gradient or pattern forces a level even without scaling or turning, since its paint is
  // written relative to the glyph origin. With the matrix 1, 0, 0, 1, 40, 60 a plain colour writes
  // the text at 40, 60; a gradient writes the transform and then the text at 0, 0.
  const bool hasOwnLevel = isTransformed(style.matrix) || hasPaintServerFill || hasPaintServerStroke;
  if (hasOwnLevel) {
    depth += 1;
    canvas.setStateDepth(depth);
    pageStream << "\n" << indent(depth) << canvas.contextName << ".transform(";
    writeMatrix(style.matrix);
    pageStream << ");";
  }
  if (style.hasFill) {
    if (hasPaintServerFill) {
      writeGlyphSpacePaint(canvas, style.fillColour, style.matrix, paintedArea(style, frameBounds), depth, false);
    } else {
      writeFillStyle(canvas, style.fillColour, depth);
    }
    writeTextCall(canvas, ".fillText", text, style.matrix, hasOwnLevel, depth);
  }
  if (style.hasStroke) {
    // Needed for gradients and patterns too: writeGlyphSpacePaint receives only the colour, not
    // the width, cap or join. It follows this call so that its paint is the one in force.
    writeStrokeStyle(canvas, style.stroke, depth);
    if (hasPaintServerStroke)
      writeGlyphSpacePaint(canvas, style.stroke.color, style.matrix, paintedArea(style, frameBounds), depth, true);
    writeTextCall(canvas, ".strokeText", text, style.matrix, hasOwnLevel, depth);
  }
  // `depth` was raised above, so the caller's value is kept apart to return to.
  if (hasOwnLevel) canvas.setStateDepth(calledDepth);
}

}  // namespace CanvasExport
