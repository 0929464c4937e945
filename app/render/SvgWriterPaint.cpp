// Paint values: plain colours, and gradients and patterns as paint servers in defs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/render/MatrixMath.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

// Angles run from the x axis towards positive y: length 10 at 90 degrees from (0, 0) gives (0,
// 10).
model::Point pointAt(model::Point origin, double length, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {origin.x + length * std::cos(radians), origin.y + length * std::sin(radians)};
}

// Turns a ramp position in percent into an SVG offset, 25 into 0.25, and holds it within 0 to 1.
// Opacity is left out at 1, SVG's default.
void appendStop(std::string& out, double percent, const Rgb& rgb, double opacity) {
  out += "<stop";
  svg::appendAttribute(out, "offset", std::clamp(percent / 100, 0.0, 1.0));
  std::string colour;
  svg::appendColour(colour, rgb);
  svg::appendAttribute(out, "stop-color", colour);
  if (opacity < 1) svg::appendAttribute(out, "stop-opacity", std::clamp(opacity, 0.0, 1.0));
  out += "/>";
}

double halfway(double from, double to) {
  return from + 0.5 * (to - from);
}

}  // namespace

// For places that need some colour, such as gradient stops and shadows: a colour that can't be
// converted becomes a default Rgb, where paintValue answers none.
Rgb SvgWriter::solidColour(const model::Colour& colour) const {
  return colours_.toRgb(colour, document_.customColours).value_or(Rgb{});
}

// Gives the text for a fill or stroke attribute: a colour, a reference to a paint server, or none.
// The server is defined in defs_ on the way. appendStroke compares the result with none to drop
// the whole stroke, so that exact word matters.
std::string SvgWriter::paintValue(const model::Colour& colour, const model::Matrix& userToArtwork) {
  using Kind = model::Colour::Kind;
  std::string id;
  switch (colour.kind) {
    case Kind::Gray:
    case Kind::Process:
    case Kind::Rgb:
    case Kind::Custom: {
      const auto rgb = colours_.toRgb(colour, document_.customColours);
      if (!rgb) return "none";
      std::string value;
      svg::appendColour(value, *rgb);
      return value;
    }
    case Kind::Gradient: id = gradientId(colour, userToArtwork); break;
    case Kind::Pattern: id = patternId(colour, userToArtwork); break;
    case Kind::None: break;
  }
  // The id is still empty for no colour, and when the gradient or pattern could not be built.
  return id.empty() ? "none" : "url(#" + id + ")";
}

// Defines a new gradient on each call, because its transform depends on the placement and on the
// element painted. A bad index, a gradient without stops or an unknown type returns an empty id
// and leaves defs_ untouched.
std::string SvgWriter::gradientId(const model::Colour& colour, const model::Matrix& userToArtwork) {
  if (colour.gradient < 0 || colour.gradient >= static_cast<int>(document_.gradients.size())) return {};
  const model::Gradient& gradient = document_.gradients[colour.gradient];
  if (gradient.stops.empty()) return {};
  const std::string id = newId("gradient");
  const model::Point origin = colour.placement->origin;
  std::string out;
  if (gradient.type == model::Gradient::Linear) {
    const model::Point end = pointAt(origin, colour.placement->length, colour.placement->angle);
    out += "<linearGradient";
    svg::appendAttribute(out, "id", id);
    svg::appendAttribute(out, "x1", origin.x);
    svg::appendAttribute(out, "y1", origin.y);
    svg::appendAttribute(out, "x2", end.x);
    svg::appendAttribute(out, "y2", end.y);
  } else if (gradient.type == model::Gradient::Radial) {
    // The highlight is the focus; its length is a fraction of the radius.
    const model::Point focus =
        pointAt(origin, colour.placement->highlightLength * colour.placement->length, colour.placement->highlightAngle);
    out += "<radialGradient";
    svg::appendAttribute(out, "id", id);
    svg::appendAttribute(out, "cx", origin.x);
    svg::appendAttribute(out, "cy", origin.y);
    // A negative radius is an error in SVG, so only the size of the length counts here.
    svg::appendAttribute(out, "r", std::abs(colour.placement->length));
    svg::appendAttribute(out, "fx", focus.x);
    svg::appendAttribute(out, "fy", focus.y);
  } else {
    return {};
  }
  out += " gradientUnits=\"userSpaceOnUse\"";
  // The gradient matrix maps gradient space to artwork; the painted element's user space may differ.
  svg::appendMatrixAttribute(out, "gradientTransform", colour.placement->matrix.then(inverted(userToArtwork)));
  out += '>';
  const auto& stops = gradient.stops;
  for (size_t i = 0; i < stops.size(); ++i) {
    const Rgb rgb = solidColour(stops[i].colour);
    appendStop(out, stops[i].rampPoint, rgb, stops[i].opacity);
    // A mid point of 50 is where plain interpolation already mixes the colours equally, so it
    // needs no extra stop; the last stop has no neighbour to mix with.
    if (stops[i].midPoint == 50 || i + 1 == stops.size()) continue;
    // A mid point moves where the two colours mix half and half.
    const model::GradientStop& next = stops[i + 1];
    const Rgb nextRgb = solidColour(next.colour);
    // The mid point is a percentage of the gap to the next stop: from 20 to 60 with mid point 25,
    // the extra stop falls at 20 + 0.25 × 40 = 30.
    const double at = stops[i].rampPoint + stops[i].midPoint / 100 * (next.rampPoint - stops[i].rampPoint);
    appendStop(out, at,
               {halfway(rgb.red, nextRgb.red), halfway(rgb.green, nextRgb.green), halfway(rgb.blue, nextRgb.blue)},
               halfway(stops[i].opacity, next.opacity));
  }
  out += gradient.type == model::Gradient::Linear ? "</linearGradient>" : "</radialGradient>";
  defs_ += out;
  return id;
}

// Splits a pattern in two: the tile's art, kept once per definition in a group, and a small
// pattern element per paint that refers to it and carries that paint's transform.
std::string SvgWriter::patternId(const model::Colour& colour, const model::Matrix& userToArtwork) {
  const int index = colour.pattern;
  if (index < 0 || index >= static_cast<int>(document_.definitions.size())) return {};
  const model::Rect tile = document_.definitions[index].art->bounds;
  // A tile without positive width and height can't repeat, so the paint ends up as none.
  if (tile.isEmpty() || tile.right <= tile.left || tile.top <= tile.bottom) return {};
  if (tileIds_[index].empty()) {
    // The tile's art is written once and used by every pattern paint of the definition.
    bool isWritten = false;
    std::string content;
    withDefinition(index, [&](const model::Art& definition) {
      writeArt(definition, content);
      isWritten = true;
    });
    if (!isWritten) return {};  // the pattern's own art is being painted with it
    // The id is recorded only after the art has been written. While that runs, a paint with the
    // same pattern finds no id, is refused by withDefinition and becomes none.
    tileIds_[index] = newId("tile");
    defs_ += "<g id=\"" + tileIds_[index] + "\">" + content + "</g>";
  }
  const std::string id = newId("pattern");
  std::string out = "<pattern";
  svg::appendAttribute(out, "id", id);
  out += " patternUnits=\"userSpaceOnUse\"";
  svg::appendRegion(out, tile);
  // Goes from pattern space to artwork, then back into the painted element's user space. Paths
  // pass an identity matrix; text passes the placement of its run, which would otherwise distort
  // the pattern.
  svg::appendMatrixAttribute(out, "patternTransform", colour.patternTransform->then(inverted(userToArtwork)));
  out += "><use xlink:href=\"#" + tileIds_[index] + "\"/></pattern>";
  defs_ += out;
  return id;
}

}  // namespace lumetra::render
