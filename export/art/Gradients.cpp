/*
 * Writes the script statements that build a canvas gradient from a gradient style. writeGradient
 * brings the style's matrix into canvas space, then follows one of two paths. A matrix that passes
 * isAxisAligned is applied here to the points; otherwise it is written as a context transform and
 * the points stay in gradient coordinates. Either way the result goes into the script variable
 * gradient, to which the colour stops are then added, so the creating statement must come first.
 */
#include "export/art/Gradients.h"

#include <cmath>
#include <sstream>

#include "export/art/CanvasSpace.h"
#include "export/art/Colours.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/ColorSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// Converts through the whole matrix, in symbol mode as well: m already holds the symbol
// conversion, and the gradient's own placement must not be dropped.
void convert(AIRealPoint& point, const AIRealMatrix& m) {
  const AIRealPoint source = point;
  check(sAIRealMath->AIRealMatrixXformPoint(&m, &source, &point));
}

// Polar step: the length and angle become a vector, which is added to the starting point.
AIRealPoint offsetPoint(const AIRealPoint& from, double length, double angleDegrees) {
  AIRealPoint offset;
  check(sAIRealMath->AIRealPointLengthAngle(length, angleDegrees, &offset));
  AIRealPoint result;
  check(sAIRealMath->AIRealPointAdd(&from, &offset, &result));
  return result;
}

AIGradientStop stopAt(AIGradientHandle gradient, int16_t index) {
  AIGradientStop stop;
  check(sAIGradient->GetNthGradientStop(gradient, index, &stop));
  return stop;
}

// Averages each channel and the opacity, so opacities 1 and 0.5 give 0.75. The text has no quotes
// of its own; the caller adds them.
std::string midwayColourText(const AIGradientStop& from, const AIGradientStop& to) {
  const RgbValue a = colourToRgb(from.color);
  const RgbValue b = colourToRgb(to.color);
  const auto mix = [](double x, double y) { return colourByte(x + 0.5 * (y - x)); };
  const std::string channels = std::to_string(mix(a.red, b.red)) + ", " + std::to_string(mix(a.green, b.green)) + ", " +
                               std::to_string(mix(a.blue, b.blue));
  if (from.opacity == 1.0 && to.opacity == 1.0) return "rgb(" + channels + ")";
  std::ostringstream text;
  text << "rgba(" << channels << ", " << fixed(from.opacity + 0.5 * (to.opacity - from.opacity), 2) << ")";
  return text.str();
}

void writeColourStops(const AIGradientStyle& style, int depth) {
  int16_t count = 0;
  check(sAIGradient->GetGradientStopCount(style.gradient, &count));
  for (int16_t i = 0; i < count; ++i) {
    const AIGradientStop stop = stopAt(style.gradient, i);
    pageStream << "\n"
               << indent(depth) << "gradient.addColorStop(" << fixed(stop.rampPoint / 100, 2) << ", "
               << colourText(stop.color, stop.opacity) << ");";
    // The canvas already blends evenly between two stops, so a midpoint of 50 needs nothing extra,
    // and the last stop has no successor to blend with.
    if (stop.midPoint == 50 || i + 1 == count) continue;
    const AIGradientStop next = stopAt(style.gradient, static_cast<int16_t>(i + 1));
    // The midpoint is a percentage of the gap between the stops: stops at 20 and 80 with a
    // midpoint of 25 give 20 + 0.25 * 60 = 35, written as 0.35.
    const double offset = (stop.rampPoint + stop.midPoint / 100 * (next.rampPoint - stop.rampPoint)) / 100;
    pageStream << "\n"
               << indent(depth) << "gradient.addColorStop(" << fixed(offset, 2) << ", \""
               << midwayColourText(stop, next) << "\");";
  }
}

}  // namespace

// Scaling has to fail this test as well as rotation, because writeGradient writes the radius
// unconverted.
bool isAxisAligned(const AIRealMatrix& m) {
  return std::fabs(static_cast<float>(m.a)) == 1.0f && m.b == 0 && m.c == 0 &&
         std::fabs(static_cast<float>(m.d)) == 1.0f;
}

void writeGradient(Canvas& canvas, const AIGradientStyle& style, int depth) {
  int16_t type = -1;
  check(sAIGradient->GetGradientType(style.gradient, &type));
  const AIRealMatrix m = toCanvasSpace(canvas, style.matrix);
  const bool isAligned = isAxisAligned(m);
  if (!isAligned) {
    ++depth;
    canvas.setStateDepth(depth);
    pageStream << "\n" << indent(depth) << canvas.contextName << ".transform(";
    writeMatrix(m);
    pageStream << ");";
  }
  AIRealPoint start = style.gradientOrigin;
  const std::string& ctx = canvas.contextName;
  if (type == kLinearGradient) {
    AIRealPoint end = offsetPoint(start, style.gradientLength, style.gradientAngle);
    // Under a written transform the context converts the points itself; converting them here too
    // would apply the matrix twice.
    if (isAligned) {
      convert(start, m);
      convert(end, m);
    }
    pageStream << "\n"
               << indent(depth) << "gradient = " << ctx << ".createLinearGradient(" << coordinate(start.h) << ", "
               << coordinate(start.v) << ", " << coordinate(end.h) << ", " << coordinate(end.v) << ");";
    writeColourStops(style, depth);
  } else if (type == kRadialGradient) {
    // The highlight length is a fraction of the gradient's length: 0.5 of 40 puts the focus 20
    // from the origin. It becomes the centre of the inner circle, of radius 0.
    AIRealPoint focus = offsetPoint(start, style.hiliteLength * style.gradientLength, style.hiliteAngle);
    if (isAligned) {
      convert(focus, m);
      convert(start, m);
    }
    pageStream << "\n"
               << indent(depth) << "gradient = " << ctx << ".createRadialGradient(" << coordinate(focus.h) << ", "
               << coordinate(focus.v) << ", " << coordinate(0) << ", " << coordinate(start.h) << ", "
               << coordinate(start.v) << ", " << coordinate(style.gradientLength) << ");";
    writeColourStops(style, depth);
  }
}

}  // namespace CanvasExport
