#include "export/art/CanvasSpace.h"
#include "export/art/Colours.h"
#include "export/art/TextFrames.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

AIRealMatrix widened(const ASRealMatrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// The buffer starts zeroed, so a failing call leaves the name empty; statuses are not tested.
std::string fontText(AIErr (*getter)(AIFontKey, char*, int16_t), AIFontKey font) {
  char buffer[1024] = {};
  getter(font, buffer, static_cast<int16_t>(sizeof buffer));
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

void readFontNames(TextRunStyle& style, const ATE::IFont& font, int depth) {
  AIFontKey key = nullptr;
  sAIFont->FontFromFontRef(font.GetRef(), &key);
  style.fontName = fontText(sAIFont->GetSystemFontName, key);
  style.fontStyleName = fontText(sAIFont->GetFontStyleName, key);
  if (!debugMode) return;
  pageStream << "\n" << indent(depth) << "// Font system name: " << commentSafe(style.fontName);
  pageStream << "\n" << indent(depth) << "// Font style name: " << commentSafe(style.fontStyleName);
}

AIColor hostColour(const ATE::IApplicationPaint& paint) {
  AIColor colour;
  check(sAIATEPaint->GetAIColor(paint.GetRef(), &colour));
  return colour;
}

// Glyph space to the canvas: the run's matrix and scales, a flip that cancels the canvas's own,
// the first glyph's origin, the frame, and the canvas mapping. The model's text already uses the
// artwork coordinates of the internal transform; inside a symbol definition the host's matrix
// conversion is the mapping into the symbol function's space, as for every other art there.
AIRealMatrix runPlacement(const Canvas& canvas, const ATE::IGlyphRun& run, const TextRunStyle& style,
                          const AIRealMatrix& frameMatrix) {
  AIRealMatrix scaled = widened(run.GetMatrix());
  check(sAIRealMath->AIRealMatrixConcatScale(&scaled, style.horizontalScale, style.verticalScale));
  const AIRealMatrix flip{1, 0, 0, -1, 0, 0};
  AIRealMatrix placed;
  check(sAIRealMath->AIRealMatrixConcat(&flip, &scaled, &placed));
  const ASRealPoint origin = run.GetOrigins().Item(0);
  check(sAIRealMath->AIRealMatrixConcatTranslate(&placed, origin.h, origin.v));
  AIRealMatrix framed;
  check(sAIRealMath->AIRealMatrixConcat(&placed, &frameMatrix, &framed));
  return toCanvasSpace(canvas, framed);
}

void readStroke(TextRunStyle& style, const ATE::ICharFeatures& features) {
  bool isSet = false;
  const bool isStroked = features.GetStroke(&isSet);
  if (!isSet || !isStroked) return;
  const ATE::IApplicationPaint paint = features.GetStrokeColor(&isSet);
  if (!isSet) return;
  style.hasStroke = true;
  // The features carry no miter limit; the canvas's default writes none.
  style.stroke.miterLimit = 10.0;
  style.stroke.color = hostColour(paint);
  style.strokeStyle = fillStyleText(style.stroke.color);
  const ASReal width = features.GetLineWidth(&isSet);
  if (isSet) style.stroke.width = width;
  const ATELineCapType cap = features.GetLineCap(&isSet);
  if (isSet) style.stroke.cap = static_cast<AILineCap>(cap);
  const ATELineJoinType join = features.GetLineJoin(&isSet);
  if (isSet) style.stroke.join = static_cast<AILineJoin>(join);
}

}  // namespace

bool operator==(const TextRunStyle& a, const TextRunStyle& b) {
  const bool isSameStroke = !a.hasStroke || (a.stroke.width == b.stroke.width && a.stroke.cap == b.stroke.cap &&
                                             a.stroke.join == b.stroke.join);
  return a.fontSize == b.fontSize && a.verticalScale == b.verticalScale && a.horizontalScale == b.horizontalScale &&
         a.matrix.a == b.matrix.a && a.matrix.b == b.matrix.b && a.matrix.c == b.matrix.c && a.matrix.d == b.matrix.d &&
         a.fontName == b.fontName && a.fontStyleName == b.fontStyleName && a.hasFill == b.hasFill &&
         a.fillStyle == b.fillStyle && a.hasStroke == b.hasStroke && a.strokeStyle == b.strokeStyle && isSameStroke;
}

TextRunStyle readRunStyle(Canvas& canvas, const ATE::IGlyphRun& run, const AIRealMatrix& frameMatrix, int depth) {
  TextRunStyle style;
  const ATE::ICharFeatures features = run.GetCharFeatures();
  bool isSet = false;
  style.fontSize = features.GetFontSize(&isSet);
  const ATE::IFont font = features.GetFont(&isSet);
  if (isSet) readFontNames(style, font, depth);
  const ASReal verticalScale = features.GetVerticalScale(&isSet);
  if (isSet) style.verticalScale = verticalScale;
  const ASReal horizontalScale = features.GetHorizontalScale(&isSet);
  if (isSet) style.horizontalScale = horizontalScale;
  style.matrix = runPlacement(canvas, run, style, frameMatrix);
  const bool isFilled = features.GetFill(&isSet);
  if (isSet && isFilled) {
    const ATE::IApplicationPaint paint = features.GetFillColor(&isSet);
    if (isSet) {
      style.hasFill = true;
      style.fillColour = hostColour(paint);
      style.fillStyle = fillStyleText(style.fillColour);
    }
  }
  readStroke(style, features);
  return style;
}

}  // namespace CanvasExport
