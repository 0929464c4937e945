#include "export/art/TextPaint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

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
  PatternEntry* entry = canvas.resources().patterns.find(style.pattern, false);
  if (entry == nullptr) return;
  writePlacedPattern(canvas, *entry, style, inverted(placement), depth, isStroke);
}

AIRealMatrix concatenated(const AIRealMatrix& first, const AIRealMatrix& then) {
  AIRealMatrix result;
  check(sAIRealMath->AIRealMatrixConcat(&first, &then, &result));
  return result;
}

// How far a matrix stretches at most and at least (its singular values).
std::pair<double, double> stretches(const AIRealMatrix& m) {
  const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
  const double determinant = m.a * m.d - m.b * m.c;
  const double root = std::sqrt(std::max(0.0, sum * sum - 4 * determinant * determinant));
  return {std::sqrt((sum + root) / 2), std::sqrt(std::max(0.0, (sum - root) / 2))};
}

bool isRadial(const AIGradientStyle& style) {
  int16_t type = kLinearGradient;
  check(sAIGradient->GetGradientType(style.gradient, &type));
  return type == kRadialGradient;
}

constexpr double largestTileSide = 4096;

// A radial gradient that glyph space stretches unevenly is an ellipse there, which no canvas
// gradient draws. Its circle is drawn on a hidden tile canvas covering the text in the
// gradient's own coordinates, and the tile is the piece's pattern, mapped onto the ellipse.
void writeGradientTile(Canvas& canvas, const AIGradientStyle& style, const AIRealMatrix& gradientToGlyphs,
                       const AIRealRect& cover, int depth) {
  // The text's bounds in the gradient's coordinates.
  const AIRealMatrix artworkToGradient = inverted(style.matrix);
  double left = 0, top = 0, right = 0, bottom = 0;
  bool isFirst = true;
  for (const AIRealPoint corner : {AIRealPoint{cover.left, cover.top}, AIRealPoint{cover.right, cover.top},
                                   AIRealPoint{cover.left, cover.bottom}, AIRealPoint{cover.right, cover.bottom}}) {
    const AIRealPoint p = mapped(artworkToGradient, corner);
    left = isFirst ? p.h : std::min(left, p.h);
    right = isFirst ? p.h : std::max(right, p.h);
    top = isFirst ? p.v : std::min(top, p.v);
    bottom = isFirst ? p.v : std::max(bottom, p.v);
    isFirst = false;
  }
  // At least a tile pixel for each pixel of the canvas the text lands on.
  const double toCanvas = stretches(concatenated(style.matrix, canvas.currentState().internalTransform)).first;
  const double scale = std::min(
      {toCanvas, largestTileSide / std::max(1e-9, right - left), largestTileSide / std::max(1e-9, bottom - top)});
  // A pixel more on each side, so no edge of the tile's smoothing reaches the glyphs.
  const double width = std::ceil((right - left) * scale) + 2, height = std::ceil((bottom - top) * scale) + 2;
  const double originX = left - 1 / scale, originY = top - 1 / scale;

  CanvasCollection& tiles = canvas.resources().gradientTiles;
  const std::string id = "gradient" + std::to_string(tiles.size() + 1);
  Canvas& tile = tiles.add(id, "document.getElementById(\"" + id + "\").getContext(\"2d\")", &canvas.resources());
  tile.isHidden = true;
  tile.width = width;
  tile.height = height;
  check(sAIRealMath->AIRealMatrixSetIdentity(&tile.currentState().internalTransform));
  AIGradientStyle circle = style;
  circle.matrix = AIRealMatrix{};
  circle.gradientOrigin = {(style.gradientOrigin.h - originX) * scale, (style.gradientOrigin.v - originY) * scale};
  circle.gradientLength = style.gradientLength * scale;
  writeGradient(tile, circle, depth);
  const std::string lead = "\n" + indent(depth);
  pageStream << lead << tile.contextName << ".fillStyle = gradient;";
  pageStream << lead << tile.contextName << ".fillRect(0, 0, " << static_cast<long long>(width) << ", "
             << static_cast<long long>(height) << ");";

  const AIRealMatrix tileToGradient{1 / scale, 0, 0, 1 / scale, originX, originY};
  pageStream << lead << "gradient = " << canvas.contextName << ".createPattern(document.getElementById(\"" << id
             << "\"), \"no-repeat\");";
  pageStream << lead << "gradient.setTransform(new DOMMatrix([";
  writeMatrix(concatenated(tileToGradient, gradientToGlyphs));
  pageStream << "]));";
}

// The gradient carried into glyph space is written with the level mapping nothing more; the
// level's own mapping stays for whatever else the piece paints.
void writeGlyphSpaceGradient(Canvas& canvas, const AIGradientStyle& style, const AIRealMatrix& placement,
                             const AIRealRect& cover, int depth, bool isStroke) {
  State& state = canvas.currentState();
  const AIRealMatrix toGlyphs = artworkToGlyphs(state, placement);
  const AIRealMatrix gradientToGlyphs = concatenated(style.matrix, toGlyphs);
  const auto [most, least] = stretches(gradientToGlyphs);
  if (isRadial(style) && most - least > 1e-6 * most) {
    writeGradientTile(canvas, style, gradientToGlyphs, cover, depth);
    (isStroke ? state.strokeStyle : state.fillStyle) = "gradient";
    pageStream << "\n"
               << indent(depth) << canvas.contextName << (isStroke ? ".strokeStyle" : ".fillStyle") << " = gradient;";
    return;
  }
  const AIGradientStyle gradient = rebased(style, toGlyphs);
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

void writeGlyphSpacePaint(Canvas& canvas, const AIColor& paint, const AIRealMatrix& placement, const AIRealRect& cover,
                          int depth, bool isStroke) {
  if (paint.kind == kPattern) writeGlyphSpacePattern(canvas, paint.c.p, placement, depth, isStroke);
  if (paint.kind == kGradient) writeGlyphSpaceGradient(canvas, paint.c.b, placement, cover, depth, isStroke);
}

}  // namespace CanvasExport
