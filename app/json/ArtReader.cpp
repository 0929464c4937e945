// One art object and its subtree.
#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

// Counts the levels of art being read, so a hostile file cannot nest without bound.
class DepthGuard {
 public:
  // The two counters bound different things: artDepth covers the objects open at this moment,
  // artCount all those met so far in the document.
  explicit DepthGuard(const Value& value) : context_(value.context()) {
    // The count goes up before the test, so exactly maxArtDepth levels pass and the next one
    // fails.
    if (++context_.artDepth > maxArtDepth) {
      value.fail("art is nested deeper than " + std::to_string(maxArtDepth) + " levels");
    }
    if (++context_.artCount > maxArtCount) {
      value.fail("the document has more than " + std::to_string(maxArtCount) + " art objects");
    }
  }
  // Just the depth comes down again. artCount keeps growing, which lets it stop a wide, shallow
  // tree that the depth limit would let through.
  ~DepthGuard() { --context_.artDepth; }
  // A copy would run the destructor a second time and lower the depth twice for one level.
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  ReadContext& context_;
};

// Filling has no key of its own: it follows from "fill" being present with a colour that is not
// None. A stroke differs in that its own value tells readStroke whether it is on, so its settings
// can be kept while it is off.
void readStyle(const Object& object, model::Art& art) {
  model::Style& style = art.style;
  if (auto fill = object.find("fill")) {
    style.fill = readColour(*fill);
    style.isFilled = style.fill.kind != model::Colour::Kind::None;
  }
  if (auto stroke = object.find("stroke")) style.stroke = readStroke(*stroke, style.isStroked);
  object.read("clip", style.isClip);
  object.read("evenOdd", style.isEvenOdd);
}

void readRender(const Value& value, model::RenderMarkup& render) {
  const Object object = value.object({"defs", "filter", "mask"});
  object.read("defs", render.defs);
  object.read("filter", render.filter);
  object.read("mask", render.mask);
}

// The index is checked against definitionCount, which readRoot sets before it reads any art, so a
// symbol may refer to a definition further down the list. The reference also goes to the context
// together with its place in the file, for the cycle check to report.
void readSymbol(const Object& object, model::Art& art) {
  if (auto symbol = object.find("symbol")) {
    art.symbol = symbol->index(object.value().context().definitionCount, "definition");
    object.value().context().referToDefinition(art.symbol, symbol->pointer());
  }
  object.read("symbolMatrix", *art.symbolTransform);
}

}  // namespace

// The size is tested before elements() is called, so an oversized path is refused before its
// values are unpacked. A value that is not an array passes this test and is left to elements().
std::vector<model::Segment> readSegments(const Value& value) {
  if (value.json().is_array() && value.json().size() > maxPathSegments) {
    value.fail("a path has more than " + std::to_string(maxPathSegments) + " segments");
  }
  std::vector<model::Segment> segments;
  for (const Value& element : value.elements()) {
    // An element that is not an array gets size 0 and so ends in the failure branch with the wrong
    // lengths.
    const std::size_t size = element.json().is_array() ? element.json().size() : 0;
    model::Segment segment;
    if (size == 2) {
      // A bare anchor has no handles: a corner.
      segment.anchor = element.point();
      // With both handles on the anchor, the pieces on either side leave the point with no handle
      // of their own.
      segment.in = segment.out = segment.anchor;
      segment.isCorner = true;
    } else if (size == 6 || size == 7) {
      // The order is anchor, in handle, out handle. For example [10, 20, 5, 20, 15, 20, true]
      // gives the anchor (10, 20), in (5, 20), out (15, 20) and a corner; without the seventh
      // element the same point is not a corner.
      double n[6];
      for (std::size_t i = 0; i < 6; ++i)
        n[i] = element.child(i).number();
      segment.anchor = {n[0], n[1]};
      segment.in = {n[2], n[3]};
      segment.out = {n[4], n[5]};
      segment.isCorner = size == 7 && element.child(6).boolean();
    } else {
      element.fail("a segment is [x, y], [x, y, inX, inY, outX, outY] or that with a corner flag after it");
    }
    segments.push_back(segment);
  }
  return segments;
}

// Reads one object and calls itself for the children and the opacity mask. The guard is the first
// local, so it stays in force through both recursions and nested masks count towards the same
// limits as nested children.
std::unique_ptr<model::Art> readArt(const Value& value) {
  const DepthGuard depth(value);
  const Object object =
      value.object({"kind",   "name",   "hidden",       "locked",  "children",       "segments",  "closed", "guide",
                    "fill",   "stroke", "clip",         "evenOdd", "opacity",        "blendMode", "mask",   "effects",
                    "render", "symbol", "symbolMatrix", "plugin",  "pluginClipping", "image",     "text"});
  // The kind is read first because Art::make needs it to create the object that the other fields
  // are stored in.
  auto art = model::Art::make(readNamed(object.require("kind"), artKindNames, "art kind"));
  object.read("name", art->name);
  object.read("hidden", art->isHidden);
  object.read("locked", art->isLocked);
  if (auto children = object.find("children")) {
    for (const Value& child : children->elements())
      art->children.push_back(readArt(child));
  }
  if (auto segments = object.find("segments")) art->segments = readSegments(*segments);
  object.read("closed", art->isClosed);
  object.read("guide", art->isGuide);
  readStyle(object, *art);
  // Opacity is a fraction, and the bounds 0 and 1 are passed along with the field.
  object.read("opacity", art->opacity, 0, 1);
  // The sixteen separable and non-separable modes, normal to luminosity.
  if (auto blendMode = object.find("blendMode")) art->blendMode = blendMode->integer(0, 15);
  if (auto mask = object.find("mask")) art->opacityMask = readArt(*mask);
  if (auto effects = object.find("effects")) art->effects = readEffects(*effects);
  if (auto render = object.find("render")) readRender(*render, *art->render);
  readSymbol(object, *art);
  object.read("plugin", art->pluginName);
  object.read("pluginClipping", art->isPluginClipping);
  if (auto image = object.find("image")) art->image = readImage(*image);
  if (auto text = object.find("text")) art->text = readText(*text);
  return art;
}

}  // namespace lumetra::json
