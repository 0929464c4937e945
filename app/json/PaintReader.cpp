// Colours, strokes, gradients and custom colours.
#include <string_view>

#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

// Exactly one of these must be present in a colour object. A key added here also needs its own
// branch in readColour, or it would reach the last one and be read as "none". The array has static
// storage, so the views colourKindKey returns stay valid.
constexpr std::string_view colourKeys[] = {"gray", "cmyk", "rgb", "custom", "gradient", "pattern", "none"};

void readComponents(const Value& value, model::Colour& colour, std::size_t count) {
  // Length and range are checked for the whole array before the colour is touched; colour.values
  // must have room for count entries.
  const std::vector<double> components = value.numbers(count, 0, 1);
  for (std::size_t i = 0; i < count; ++i)
    colour.values[i] = components[i];
}

// The one member that says which kind of colour the object is.
std::string_view colourKindKey(const Value& value) {
  std::string_view found;
  for (std::string_view key : colourKeys) {
    // Presence alone decides, whatever the value: {"rgb": null} counts as rgb here and fails
    // later, when its components are read. The loop runs on after a match so that a second key is
    // noticed.
    if (!value.json().contains(std::string(key))) continue;
    if (!found.empty())
      value.fail("a colour has one of gray, cmyk, rgb, custom, gradient, pattern or none, not several");
    found = key;
  }
  if (found.empty()) value.fail("a colour needs one of gray, cmyk, rgb, custom, gradient, pattern or none");
  return found;
}

model::Colour readGradientPaint(const Value& value) {
  const Object object =
      value.object({"gradient", "origin", "angle", "length", "matrix", "highlightAngle", "highlightLength"});
  model::Colour colour;
  colour.kind = model::Colour::Kind::Gradient;
  // The index is checked against the context's count, so gradientCount has to be set before any
  // paint is read. The same goes for the counts of definitions and custom colours.
  colour.gradient = object.require("gradient").index(value.context().gradientCount, "gradient");
  object.read("origin", colour.placement->origin);
  object.read("angle", colour.placement->angle);
  // Only the length has a lower bound of 0; the angles and the highlight length may be negative.
  // Absent members keep the placement's defaults, which the writer relies on when it leaves them
  // out.
  object.read("length", colour.placement->length, 0);
  object.read("matrix", colour.placement->matrix);
  object.read("highlightAngle", colour.placement->highlightAngle);
  object.read("highlightLength", colour.placement->highlightLength);
  return colour;
}

model::Colour readPatternPaint(const Value& value) {
  const Object object = value.object({"pattern", "matrix"});
  model::Colour colour;
  colour.kind = model::Colour::Kind::Pattern;
  // Kept as a Value rather than just its number, because referToDefinition also takes the pointer
  // of the reference.
  const Value index = object.require("pattern");
  colour.pattern = index.index(value.context().definitionCount, "definition");
  value.context().referToDefinition(colour.pattern, index.pointer());
  object.read("matrix", *colour.patternTransform);
  return colour;
}

}  // namespace

model::Colour readColour(const Value& value, ColourUse use) {
  model::Colour colour;
  if (value.json().is_string()) {
    if (value.string() != "none") value.fail("a colour given as text can only be \"none\"");
    // Returned as constructed, like {"none": true} at the end of this function, so both forms
    // depend on a new Colour having the None kind.
    return colour;
  }
  if (!value.json().is_object()) value.fail(std::string("expected a colour, found ") + value.json().type_name());
  const std::string_view kind = colourKindKey(value);
  // Tested before the branches below, because the gradient and pattern readers are not told what
  // the colour is for.
  if (use == ColourUse::GradientStop && (kind == "gradient" || kind == "pattern")) {
    value.fail("a gradient stop takes a gray, cmyk, rgb or custom colour");
  }
  if (kind == "gradient") return readGradientPaint(value);
  if (kind == "pattern") return readPatternPaint(value);
  if (kind == "custom") {
    const Object object = value.object({"custom", "tint"});
    colour.kind = model::Colour::Kind::Custom;
    colour.customColour = object.require("custom").index(value.context().customColourCount, "custom colour");
    object.read("tint", colour.tint, 0, 1);
    return colour;
  }
  // Just the kind's own key is known from here on, so {"gray": 0.5, "tint": 1} reads as gray 0.5
  // with a warning about "tint".
  const Object object = value.object({kind});
  const Value components = object.require(kind);
  if (kind == "gray") {
    colour.kind = model::Colour::Kind::Gray;
    colour.values[0] = components.number(0, 1);
  } else if (kind == "cmyk") {
    colour.kind = model::Colour::Kind::Process;
    readComponents(components, colour, 4);
  } else if (kind == "rgb") {
    colour.kind = model::Colour::Kind::Rgb;
    readComponents(components, colour, 3);
  } else if (!components.boolean()) {
    // Only "none" gets this far. boolean() has refused anything but true or false, and false would
    // leave the colour unstated.
    value.fail("\"none\" is written {\"none\": true}");
  }
  return colour;
}

model::Stroke readStroke(const Value& value, bool& isStroked) {
  const Object object = value.object({"colour", "width", "cap", "join", "miterLimit", "dashes", "dashOffset"});
  model::Stroke stroke;
  stroke.colour = readColour(object.require("colour"));
  // Being stroked is not a field in the file but follows from the colour. Width, dashes and the
  // rest are still read for a "none" stroke, so they survive a round trip.
  isStroked = stroke.colour.kind != model::Colour::Kind::None;
  object.read("width", stroke.width, 0);
  if (auto cap = object.find("cap")) stroke.cap = readNamed(*cap, lineCapNames, "line cap");
  if (auto join = object.find("join")) stroke.join = readNamed(*join, lineJoinNames, "line join");
  object.read("miterLimit", stroke.miterLimit, 0);
  if (auto dashes = object.find("dashes")) {
    for (const Value& dash : dashes->elements())
      stroke.dashes.push_back(dash.number(0));
  }
  object.read("dashOffset", stroke.dashOffset);
  return stroke;
}

model::Gradient readGradient(const Value& value) {
  const Object object = value.object({"name", "type", "stops"});
  model::Gradient gradient;
  object.read("name", gradient.name);
  if (auto type = object.find("type")) gradient.type = readNamed(*type, gradientTypeNames, "gradient type");
  for (const Value& stopValue : object.require("stops").elements()) {
    const Object stopObject = stopValue.object({"ramp", "mid", "colour", "opacity"});
    model::GradientStop stop;
    // Two scales meet here: ramp and mid run from 0 to 100, opacity from 0 to 1, so a half is 50
    // in the first and 0.5 in the second.
    stopObject.read("ramp", stop.rampPoint, 0, 100);
    stopObject.read("mid", stop.midPoint, 0, 100);
    stop.colour = readColour(stopObject.require("colour"), ColourUse::GradientStop);
    stopObject.read("opacity", stop.opacity, 0, 1);
    gradient.stops.push_back(stop);
  }
  return gradient;
}

model::CustomColour readCustomColour(const Value& value) {
  const Object object = value.object({"name", "kind", "values"});
  model::CustomColour custom;
  object.read("name", custom.name);
  // Read before the values because it decides how many there must be: three for Rgb, four
  // otherwise.
  custom.kind = readNamed(object.require("kind"), customColourKindNames, "custom colour kind");
  const std::vector<double> components =
      object.require("values").numbers(custom.kind == model::CustomColour::Kind::Rgb ? 3 : 4, 0, 1);
  // Runs over what was read, so for Rgb the fourth entry keeps its default.
  for (std::size_t i = 0; i < components.size(); ++i)
    custom.values[i] = components[i];
  return custom;
}

}  // namespace lumetra::json
