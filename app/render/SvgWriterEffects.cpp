// Appearance of an object as a whole: opacity, blending mode, drop shadows and opacity masks.
#include <algorithm>
#include <cmath>

#include "app/model/LiveEffects.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

// Indexed by the host's blending mode number.
constexpr const char* blendModes[] = {"normal",      "multiply",   "screen", "overlay",   "soft-light", "hard-light",
                                      "color-dodge", "color-burn", "darken", "lighten",   "difference", "exclusion",
                                      "hue",         "saturation", "color",  "luminosity"};

// One shadow in artwork units. The initial values stand for parameters that are missing or
// unusable, and blur is the Gaussian's standard deviation.
struct DropShadow {
  double horizontal = 0;
  double vertical = 0;
  double blur = 0;
  double opacity = 1;
  model::Colour colour = model::Colour::rgb(0, 0, 0);  // when the parameters name none
};

// Takes each parameter by key and type. A number that is not finite, or a value of the wrong type,
// leaves the default in place, so one bad entry does not lose the shadow.
DropShadow readDropShadow(const model::LiveEffect& effect) {
  DropShadow shadow;
  for (const auto& [key, value] : effect.parameters) {
    const double* number = std::get_if<double>(&value);
    if (key == model::dropShadowKey::colour) {
      if (const auto* colour = std::get_if<model::Colour>(&value)) shadow.colour = *colour;
    } else if (number == nullptr || !std::isfinite(*number)) {
      continue;
    } else if (key == model::dropShadowKey::horizontal) {
      shadow.horizontal = *number;
    } else if (key == model::dropShadowKey::vertical) {
      shadow.vertical = *number;
    } else if (key == model::dropShadowKey::blur) {
      // SVG does not accept a negative deviation, so it becomes 0, a sharp shadow.
      shadow.blur = std::max(0.0, *number);
    } else if (key == model::dropShadowKey::opacity) {
      shadow.opacity = std::clamp(*number, 0.0, 1.0);
    }
  }
  return shadow;
}

}  // namespace

// Collects the attributes for one group around the object; an empty result tells writeVisibleArt
// to write no such group. SVG applies filter, then mask, then opacity, so a shadow is masked and
// faded together with its object. Building the filter or mask also adds to defs_.
std::string SvgWriter::appearanceAttributes(const model::Art& art) {
  std::string out;
  if (art.opacity < 1) svg::appendAttribute(out, "opacity", std::max(0.0, art.opacity));
  // Mode 0 is normal and needs no style; numbers outside the table are drawn as normal too. Mode 1
  // gives multiply.
  if (art.blendMode > 0 && art.blendMode < static_cast<int>(std::size(blendModes))) {
    out += " style=\"mix-blend-mode:";
    out += blendModes[art.blendMode];
    out += '"';
  }
  // A filter carried over from the source takes precedence; the shadow is built from the live
  // effects only without one.
  if (art.render->filter.empty()) {
    const std::string filter = dropShadowFilterId(art);
    if (!filter.empty()) svg::appendAttribute(out, "filter", "url(#" + filter + ")");
  }
  if (art.render->mask.empty() && art.opacityMask) {
    svg::appendAttribute(out, "mask", "url(#" + opacityMaskId(art) + ")");
  }
  return out;
}

// Builds one filter for all the object's drop shadows and returns its id, or an empty string when
// there is no shadow or no area to draw.
std::string SvgWriter::dropShadowFilterId(const model::Art& art) {
  std::vector<DropShadow> shadows;
  for (const model::LiveEffect& effect : art.effects) {
    if (effect.name == model::dropShadowEffect) shadows.push_back(readDropShadow(effect));
  }
  if (shadows.empty() || art.bounds.isEmpty()) return {};
  // The region holds the object and every shadow with its blur (three deviations cover it).
  model::Rect region = art.bounds;
  for (const DropShadow& shadow : shadows) {
    model::Rect moved = art.bounds;
    moved.left += shadow.horizontal;
    moved.right += shadow.horizontal;
    moved.top -= shadow.vertical;
    moved.bottom -= shadow.vertical;
    // With bounds from 0 to 100 across, horizontal 7 and blur 5, the margin is 16: the shadow
    // spans -9 to 123, and so does the region after the union.
    moved.inflate(3 * shadow.blur + 1);
    region.include(moved);
  }
  const std::string id = newId("shadow");
  std::string out = "<filter";
  svg::appendAttribute(out, "id", id);
  out += " filterUnits=\"userSpaceOnUse\" color-interpolation-filters=\"sRGB\"";
  svg::appendRegion(out, region);
  out += '>';
  std::string merge;
  for (size_t i = 0; i < shadows.size(); ++i) {
    const DropShadow& shadow = shadows[i];
    const std::string result = "shadow" + std::to_string(i);
    // The page writes shadowBlur = 2 × blur, and a canvas blurs with half its shadowBlur as deviation.
    out += "<feGaussianBlur in=\"SourceAlpha\"";
    svg::appendAttribute(out, "stdDeviation", shadow.blur);
    out += "/><feOffset";
    svg::appendAttribute(out, "dx", shadow.horizontal);
    // A positive vertical offset moves the shadow down the page; artwork y grows upwards.
    svg::appendAttribute(out, "dy", -shadow.vertical);
    svg::appendAttribute(out, "result", result + "-offset");
    out += "/><feFlood";
    std::string colour;
    svg::appendColour(colour, solidColour(shadow.colour));
    svg::appendAttribute(out, "flood-color", colour);
    svg::appendAttribute(out, "flood-opacity", shadow.opacity);
    // Keeps the flood colour only where the blurred, offset silhouette has alpha, which tints the
    // shadow.
    out += "/><feComposite in2=\"" + result + "-offset\" operator=\"in\"";
    svg::appendAttribute(out, "result", result);
    out += "/>";
    merge += "<feMergeNode in=\"" + result + "\"/>";
  }
  // Merge nodes paint in order, so the first effect's shadow lies lowest and the object itself is
  // on top.
  out += "<feMerge>" + merge + "<feMergeNode in=\"SourceGraphic\"/></feMerge></filter>";
  defs_ += out;
  return id;
}

// Writes the mask art through the ordinary walk, into a string of its own. Definitions that the
// art needs go to defs_ during that walk, so they stand before this mask and not in the middle of
// it. The mask art's own hidden flag is not consulted.
std::string SvgWriter::opacityMaskId(const model::Art& art) {
  const model::Art& mask = *art.opacityMask;
  std::string content;
  writeVisibleArt(mask, content);
  const std::string id = newId("mask");
  std::string out = "<mask";
  svg::appendAttribute(out, "id", id);
  // Luminance of the mask art; outside it the object is hidden.
  out += " maskUnits=\"userSpaceOnUse\" maskContentUnits=\"userSpaceOnUse\"";
  svg::appendRegion(out, mask.bounds);
  out += '>' + content + "</mask>";
  defs_ += out;
  return id;
}

}  // namespace lumetra::render
