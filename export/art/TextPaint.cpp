#include "export/art/TextPaint.h"

#include <cmath>
#include <numbers>

#include "export/art/Colours.h"
#include "export/art/Gradients.h"
#include "export/art/Patterns.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/ColorSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

constexpr double degrees = 180 / std::numbers::pi;

// A singular matrix shows nothing; the identity stands in for its inverse.
AIRealMatrix inverted(const AIRealMatrix& m) {
  const double determinant = m.a * m.d - m.b * m.c;
  if (determinant == 0) return {};
  return {m.d / determinant,
          -m.b / determinant,
          -m.c / determinant,
          m.a / determinant,
          (m.c * m.ty - m.d * m.tx) / determinant,
          (m.b * m.tx - m.a * m.ty) / determinant};
}

AIRealPoint mapped(const AIRealMatrix& m, const AIRealPoint& p) {
  return {m.a * p.h + m.c * p.v + m.tx, m.b * p.h + m.d * p.v + m.ty};
}

AIRealPoint offset(const AIRealPoint& from, double length, double angleDegrees) {
  return {from.h + length * std::cos(angleDegrees / degrees), from.v + length * std::sin(angleDegrees / degrees)};
}

// The artwork's mapping into glyph space: this level's usual mapping, then the inverse of the
// placement. Inside a symbol the host's conversion is the usual mapping.
AIRealMatrix artworkToGlyphs(const State& state, const AIRealMatrix& placement) {
  AIRealMatrix toCanvas = state.internalTransform;
  if (state.isProcessingSymbol) {
    check(sAIRealMath->AIRealMatrixSetIdentity(&toCanvas));
    check(sAIHardSoft->AIRealMatrixHarden(&toCanvas));
  }
  const AIRealMatrix toGlyphs = inverted(placement);
  AIRealMatrix result;
  check(sAIRealMath->AIRealMatrixConcat(&toCanvas, &toGlyphs, &result));
  return result;
}

// The same gradient with the identity for its matrix: a linear gradient's colours are constant
// along parallel lines, which any affine map keeps parallel, so its new axis is exact; a radial
// one is exact under turns and uniform scales, and takes the mean scale otherwise.
AIGradientStyle rebased(const AIGradientStyle& style, const AIRealMatrix& toGlyphs) {
  AIRealMatrix m;
  check(sAIRealMath->AIRealMatrixConcat(&style.matrix, &toGlyphs, &m));
  AIGradientStyle out = style;
  out.matrix = AIRealMatrix{};
  out.gradientOrigin = mapped(m, style.gradientOrigin);
  const double determinant = m.a * m.d - m.b * m.c;
  int16_t type = kLinearGradient;
  check(sAIGradient->GetGradientType(style.gradient, &type));
  if (type == kLinearGradient) {
    if (determinant == 0 || style.gradientLength == 0) return out;
    const double ux = std::cos(style.gradientAngle / degrees), uy = std::sin(style.gradientAngle / degrees);
    // The gradient of the colour parameter, in glyph space.
    const double wx = (m.d * ux - m.b * uy) / (determinant * style.gradientLength);
    const double wy = (-m.c * ux + m.a * uy) / (determinant * style.gradientLength);
    out.gradientLength = 1 / std::hypot(wx, wy);
    out.gradientAngle = std::atan2(wy, wx) * degrees;
    return out;
  }
  out.gradientLength = style.gradientLength * std::sqrt(std::abs(determinant));
  const AIRealPoint focus =
      mapped(m, offset(style.gradientOrigin, style.hiliteLength * style.gradientLength, style.hiliteAngle));
  const double focusDistance = std::hypot(focus.h - out.gradientOrigin.h, focus.v - out.gradientOrigin.v);
  out.hiliteAngle = std::atan2(focus.v - out.gradientOrigin.v, focus.h - out.gradientOrigin.h) * degrees;
  out.hiliteLength = out.gradientLength == 0 ? 0 : focusDistance / out.gradientLength;
  return out;
}

// The glyphs are drawn in their own space, but the tiles lie where they lie on the shapes around
// them: the pattern's own transform maps them back from glyph space.
void writeGlyphSpacePattern(Canvas& canvas, const AIPatternStyle& style, const AIRealMatrix& placement, int depth,
                            bool isStroke) {
  const PatternEntry* entry = canvas.resources().patterns.find(style.pattern, false);
  if (entry == nullptr) return;
  State& state = canvas.currentState();
  (isStroke ? state.strokeStyle : state.fillStyle) = "pattern";
  const AIRealMatrix toGlyphs = inverted(placement);
  const AIRealMatrix tile = tileToCanvas(canvas, style);
  AIRealMatrix tileToGlyphs;
  check(sAIRealMath->AIRealMatrixConcat(&tile, &toGlyphs, &tileToGlyphs));
  const std::string lead = "\n" + indent(depth);
  pageStream << lead << "pattern = " << canvas.contextName << ".createPattern(document.getElementById(\"pattern"
             << entry->number << "\"), \"repeat\");";
  pageStream << lead << "pattern.setTransform(new DOMMatrix([";
  writeMatrix(tileToGlyphs);
  pageStream << "]));";
  pageStream << lead << canvas.contextName << (isStroke ? ".strokeStyle" : ".fillStyle") << " = pattern;";
}

// The gradient carried into glyph space is written with the level mapping nothing more; the
// level's own mapping stays for whatever else the piece paints.
void writeGlyphSpaceGradient(Canvas& canvas, const AIGradientStyle& style, const AIRealMatrix& placement, int depth,
                             bool isStroke) {
  State& state = canvas.currentState();
  const AIGradientStyle gradient = rebased(style, artworkToGlyphs(state, placement));
  const bool wasSymbol = state.isProcessingSymbol;
  const AIRealMatrix mapping = state.internalTransform;
  state.isProcessingSymbol = false;
  check(sAIRealMath->AIRealMatrixSetIdentity(&state.internalTransform));
  writeGradient(canvas, gradient, depth);
  state.isProcessingSymbol = wasSymbol;
  state.internalTransform = mapping;
  (isStroke ? state.strokeStyle : state.fillStyle) = "gradient";
  pageStream << "\n"
             << indent(depth) << canvas.contextName << (isStroke ? ".strokeStyle" : ".fillStyle") << " = gradient;";
}

}  // namespace

bool isPaintServer(const AIColor& colour) {
  return colour.kind == kGradient || colour.kind == kPattern;
}

void writeGlyphSpacePaint(Canvas& canvas, const AIColor& paint, const AIRealMatrix& placement, int depth,
                          bool isStroke) {
  if (paint.kind == kPattern) writeGlyphSpacePattern(canvas, paint.c.p, placement, depth, isStroke);
  if (paint.kind == kGradient) writeGlyphSpaceGradient(canvas, paint.c.b, placement, depth, isStroke);
}

}  // namespace CanvasExport
