#include "app/suites/PaintConversion.h"

#include <algorithm>

#include "app/suites/Handles.h"

namespace lumetra::suites {
namespace {

template <typename T>
const T* at(const std::vector<T>& list, int index) {
  return (index >= 0 && index < static_cast<int>(list.size())) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void writeHostColour(const model::Document& document, const model::Colour& colour, AIColor& host) {
  using Kind = model::Colour::Kind;
  const double* v = colour.values;
  switch (colour.kind) {
    case Kind::Gray:
      host.kind = kGrayColor;
      host.c.g.gray = v[0];
      break;
    case Kind::Process:
      host.kind = kFourColor;
      host.c.f = {v[0], v[1], v[2], v[3]};
      break;
    case Kind::Rgb:
      host.kind = kThreeColor;
      host.c.rgb = {v[0], v[1], v[2]};
      break;
    case Kind::Custom:
      if (const auto* custom = at(document.customColours, colour.customColour)) {
        host.kind = kCustomColor;
        host.c.c = {toCustomColourHandle(custom), colour.tint};
      }
      break;
    case Kind::Gradient:
      if (const auto* gradient = at(document.gradients, colour.gradient)) {
        host.kind = kGradient;
        AIGradientStyle& b = host.c.b;
        b.gradient = toGradientHandle(gradient);
        b.gradientOrigin = {colour.placement->origin.x, colour.placement->origin.y};
        b.gradientAngle = colour.placement->angle;
        b.gradientLength = colour.placement->length;
        b.matrix = toHost(colour.placement->matrix);
        b.hiliteAngle = colour.placement->highlightAngle;
        b.hiliteLength = colour.placement->highlightLength;
      }
      break;
    case Kind::Pattern:
      if (at(document.definitions, colour.pattern) != nullptr) {
        host.kind = kPattern;
        host.c.p.pattern = toPatternHandle(static_cast<size_t>(colour.pattern));
        host.c.p.transform = toHost(*colour.patternTransform);
      }
      break;
    case Kind::None: break;
  }
}

AIColor toHostColour(const model::Document& document, const model::Colour& colour) {
  AIColor host;
  writeHostColour(document, colour, host);
  return host;
}

void writeHostPathStyle(const model::Document& document, const model::Style& style, AIPathStyle& host) {
  // One block copy of a ready default record: cheaper than building the large record afresh.
  static const AIPathStyle defaults;
  host = defaults;
  host.fillPaint = style.isFilled;
  host.strokePaint = style.isStroked;
  writeHostColour(document, style.fill, host.fill.color);
  writeHostColour(document, style.stroke.colour, host.stroke.color);
  host.stroke.width = style.stroke.width;
  host.stroke.cap = static_cast<AILineCap>(style.stroke.cap);
  host.stroke.join = static_cast<AILineJoin>(style.stroke.join);
  host.stroke.miterLimit = style.stroke.miterLimit;
  host.stroke.dash.offset = style.stroke.dashOffset;
  const size_t dashes = std::min<size_t>(style.stroke.dashes.size(), std::size(host.stroke.dash.array));
  host.stroke.dash.length = static_cast<int32_t>(dashes);
  std::copy_n(style.stroke.dashes.begin(), dashes, host.stroke.dash.array);
  host.clip = style.isClip;
  host.evenodd = style.isEvenOdd;
}

}  // namespace lumetra::suites
