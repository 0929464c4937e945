// Colours, strokes, gradients and custom colours.
#include "app/json/FormatNames.h"
#include "app/json/WriterParts.h"

namespace lumetra::json {
namespace {

// count has to be the exact length the reader demands for the key: 4 for "cmyk", 3 for "rgb".
Json components(const model::Colour& colour, std::size_t count) {
  Json list = Json::array();
  for (std::size_t i = 0; i < count; ++i)
    list.push_back(colour.values[i]);
  return list;
}

Json writeGradientPaint(const model::Colour& colour) {
  // The reader leaves absent members at these same defaults, so leaving out equal values loses
  // nothing. Changing a default in the model would change the meaning of files already written.
  const model::GradientPlacement fallback;
  Json out{{"gradient", colour.gradient}};
  putUnlessDefault(out, "origin", colour.placement->origin, fallback.origin);
  putUnlessDefault(out, "angle", colour.placement->angle, fallback.angle);
  putUnlessDefault(out, "length", colour.placement->length, fallback.length);
  putUnlessDefault(out, "matrix", colour.placement->matrix, fallback.matrix);
  putUnlessDefault(out, "highlightAngle", colour.placement->highlightAngle, fallback.highlightAngle);
  putUnlessDefault(out, "highlightLength", colour.placement->highlightLength, fallback.highlightLength);
  return out;
}

}  // namespace

Json writeColour(const model::Colour& colour, NoneForm none) {
  using Kind = model::Colour::Kind;
  switch (colour.kind) {
    // The reader takes both forms and gives the same colour for either.
    case Kind::None: return none == NoneForm::Text ? Json("none") : Json{{"none", true}};
    case Kind::Gray: return Json{{"gray", colour.values[0]}};
    case Kind::Process: return Json{{"cmyk", components(colour, 4)}};
    case Kind::Rgb: return Json{{"rgb", components(colour, 3)}};
    case Kind::Custom: {
      Json out{{"custom", colour.customColour}};
      // This 1.0 must match the model's default tint, which is what the reader keeps when the key
      // is absent: 0.5 is written, 1 is not.
      putUnlessDefault(out, "tint", colour.tint, 1.0);
      return out;
    }
    case Kind::Gradient: return writeGradientPaint(colour);
    case Kind::Pattern: {
      Json out{{"pattern", colour.pattern}};
      putUnlessDefault(out, "matrix", *colour.patternTransform, model::Matrix{});
      return out;
    }
  }
  // Reached only when kind holds a value outside the cases above; without a default label,
  // compilers can warn about a kind that lacks its case.
  throw std::invalid_argument("the document holds a colour of no known kind");
}

Json writeStroke(const model::Stroke& stroke, bool isStroked) {
  const model::Stroke fallback;
  // An unstroked path is written with colour "none", from which readStroke gets isStroked = false.
  // Its stored colour is dropped, but width, cap and the rest are kept.
  Json out{{"colour", isStroked ? writeColour(stroke.colour) : Json("none")}};
  putUnlessDefault(out, "width", stroke.width, fallback.width);
  if (stroke.cap != fallback.cap) out["cap"] = nameOf(lineCapNames, stroke.cap, "line cap");
  if (stroke.join != fallback.join) out["join"] = nameOf(lineJoinNames, stroke.join, "line join");
  putUnlessDefault(out, "miterLimit", stroke.miterLimit, fallback.miterLimit);
  putUnlessDefault(out, "dashes", stroke.dashes, fallback.dashes);
  putUnlessDefault(out, "dashOffset", stroke.dashOffset, fallback.dashOffset);
  return out;
}

Json writeGradient(const model::Gradient& gradient) {
  Json stops = Json::array();
  for (const model::GradientStop& stop : gradient.stops) {
    // The colour is required on reading; ramp and mid are optional there but written even at their
    // defaults.
    Json out{{"ramp", stop.rampPoint}, {"mid", stop.midPoint}, {"colour", writeColour(stop.colour)}};
    putUnlessDefault(out, "opacity", stop.opacity, 1.0);
    stops.push_back(std::move(out));
  }
  return Json{{"name", gradient.name},
              {"type", nameOf(gradientTypeNames, gradient.type, "gradient type")},
              {"stops", std::move(stops)}};
}

Json writeCustomColour(const model::CustomColour& custom) {
  // Mirrors the count in readCustomColour, which refuses an Rgb colour with a fourth value.
  const std::size_t count = custom.kind == model::CustomColour::Kind::Rgb ? 3 : 4;
  Json values = Json::array();
  for (std::size_t i = 0; i < count; ++i)
    values.push_back(custom.values[i]);
  return Json{{"name", custom.name},
              {"kind", nameOf(customColourKindNames, custom.kind, "custom colour kind")},
              {"values", std::move(values)}};
}

}  // namespace lumetra::json
