// One art object and its subtree.
#include "app/json/FormatNames.h"
#include "app/json/WriterParts.h"

namespace lumetra::json {
namespace {

// The two-number form is kept for corners with both handles on the anchor, since readSegments
// turns [x, y] into exactly that. A point that is not a corner needs all six numbers even when its
// handles sit on the anchor, or it would come back as a corner.
Json writeSegment(const model::Segment& segment) {
  const model::Point a = segment.anchor;
  if (segment.isCorner && segment.in == a && segment.out == a) return Json::array({a.x, a.y});
  Json out = Json::array({a.x, a.y, segment.in.x, segment.in.y, segment.out.x, segment.out.y});
  // The flag is added just when true; six numbers alone read back as no corner.
  if (segment.isCorner) out.push_back(true);
  return out;
}

// An unfilled style loses its fill colour, because a "fill" key with a colour would switch filling
// on when read. A stroke that is off is still written if its settings differ from the defaults.
void writeStyle(const model::Style& style, Json& out) {
  if (style.isFilled) out["fill"] = writeColour(style.fill);
  // Both sides are written with the stroked flag off, so the comparison sees the settings alone.
  if (style.isStroked || writeStroke(style.stroke, false) != writeStroke(model::Stroke{}, false)) {
    out["stroke"] = writeStroke(style.stroke, style.isStroked);
  }
  putUnlessDefault(out, "clip", style.isClip, false);
  putUnlessDefault(out, "evenOdd", style.isEvenOdd, false);
}

Json writeRender(const model::RenderMarkup& render) {
  Json out = Json::object();
  putUnlessDefault(out, "defs", render.defs, std::string());
  putUnlessDefault(out, "filter", render.filter, std::string());
  putUnlessDefault(out, "mask", render.mask, std::string());
  return out;
}

// Null, an empty object and an empty array count as empty here; a JSON number or string does not,
// not even "".
void putUnlessEmpty(Json& object, const char* key, Json value) {
  if (!value.empty()) object[key] = std::move(value);
}

}  // namespace

Json toJson(model::Point point) {
  return Json::array({point.x, point.y});
}

// The order is a, b, c, d and then the translation tx, ty.
Json toJson(const model::Matrix& m) {
  return Json::array({m.a, m.b, m.c, m.d, m.tx, m.ty});
}

// Fields equal to those of a default object are left out, while "kind" is written each time
// because readArt requires it. withChildren is false when writeContainer calls, since it stores
// the children under "art" itself.
Json writeArt(const model::Art& art, bool withChildren) {
  const model::Art fallback;
  Json out{{"kind", nameOf(artKindNames, art.kind, "art kind")}};
  putUnlessDefault(out, "name", art.name, fallback.name);
  putUnlessDefault(out, "hidden", art.isHidden, false);
  putUnlessDefault(out, "locked", art.isLocked, false);
  if (!art.segments.empty()) {
    Json segments = Json::array();
    for (const model::Segment& segment : art.segments)
      segments.push_back(writeSegment(segment));
    out["segments"] = std::move(segments);
  }
  putUnlessDefault(out, "closed", art.isClosed, false);
  putUnlessDefault(out, "guide", art.isGuide, false);
  writeStyle(art.style, out);
  putUnlessDefault(out, "opacity", art.opacity, fallback.opacity);
  putUnlessDefault(out, "blendMode", art.blendMode, fallback.blendMode);
  // A null mask means none; otherwise the mask is written as a complete art object of its own.
  if (art.opacityMask) out["mask"] = writeArt(*art.opacityMask);
  putUnlessEmpty(out, "effects", writeEffects(art.effects));
  putUnlessEmpty(out, "render", writeRender(*art.render));
  putUnlessDefault(out, "symbol", art.symbol, fallback.symbol);
  putUnlessDefault(out, "symbolMatrix", *art.symbolTransform, *fallback.symbolTransform);
  putUnlessDefault(out, "plugin", art.pluginName, fallback.pluginName);
  putUnlessDefault(out, "pluginClipping", art.isPluginClipping, false);
  // Image and text are tried for every kind of art. One that carries neither gives empty objects,
  // and no key appears.
  putUnlessEmpty(out, "image", writeImage(*art.image));
  putUnlessEmpty(out, "text", writeText(*art.text));
  // Last, so an object's own fields come before its subtree.
  if (withChildren && !art.children.empty()) {
    Json children = Json::array();
    for (const auto& child : art.children)
      children.push_back(writeArt(*child));
    out["children"] = std::move(children);
  }
  return out;
}

}  // namespace lumetra::json
