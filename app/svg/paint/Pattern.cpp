/*
 * Turns a pattern element into a definition that holds one tile's art, and a paint that places it.
 * patternPaint works out the tile and the content scale from the reference chain and the painted
 * box, and tileDefinition converts the content once for each key in context.definitionIndex. The
 * tile's position, patternTransform and the opacity stay outside the definition and go into the
 * paint.
 */
#include "app/svg/paint/Pattern.h"

#include "app/svg/document/Element.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/ShapeArt.h"
#include "app/svg/geometry/Transform.h"
#include "app/svg/geometry/ViewBox.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// Content comes whole from the first pattern in the chain with a child element; text and comments
// do not count. If none has any, the first pattern stands in and the tile is empty.
pugi::xml_node contentHolder(const std::vector<pugi::xml_node>& chain) {
  for (const pugi::xml_node node : chain)
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) return node;
  return chain.front();
}

// The tile's art, clipped to the tile, over an unpainted rectangle that makes its bounds the
// whole tile. Its artwork coordinates put the tile's lower left corner at (0, 0): a tile point
// (x, y), y down, is (x, height - y) there.
int tileDefinition(ImportContext& context, const std::vector<pugi::xml_node>& chain, const Viewport& tile,
                   const Matrix& contentMap, const std::string& key) {
  if (const auto found = context.definitionIndex.find(key); found != context.definitionIndex.end())
    return found->second;
  const pugi::xml_node holder = contentHolder(chain);
  // The importer writes (x, -y) for what lands at (x, y); shift by the height to get (x, height - y).
  const Matrix lift = Matrix::translation(0, -tile.height);
  Scope content;
  content.ctm = lift * contentMap;
  // The content inherits from the pattern it is written in, not from the object being painted.
  content.parentStyle = &context.styleOf(holder);
  content.viewportWidth = tile.width;
  content.viewportHeight = tile.height;
  auto group = model::Art::make(model::ArtKind::Group);
  convertChildren(context, holder, content, *group);
  model::Definition definition;
  definition.name = artName(chain.front());
  const Viewport local{0, 0, tile.width, tile.height};
  if (!group->children.empty())
    if (auto clipped = clipToRectangle(context, holder, std::move(group), local, lift))
      definition.art->children.push_back(std::move(clipped));
  // The frame is added even when the content is empty or clipped away, since the definition's
  // bounds give the tile size.
  const PathGeometry frame{rectangleSubpath(0, 0, tile.width, tile.height)};
  if (auto outline = makeOutlineArt(context, holder, frame, lift))
    definition.art->children.push_back(std::move(outline));
  // Taken only after the children are converted: they may use patterns of their own, which add
  // definitions to the same list.
  const int index = int(context.document.definitions.size());
  context.document.definitions.push_back(std::move(definition));
  context.definitionIndex.emplace(key, index);
  return index;
}

}  // namespace

std::optional<ResolvedPaint> patternPaint(ImportContext& context, pugi::xml_node pattern, double opacity,
                                          const PaintTarget& target) {
  // Stops a pattern whose content is painted with the same pattern from converting itself without
  // end. The guard has to live until tileDefinition has returned.
  ReferenceGuard guard(context, target.element, pattern);
  if (!guard.isAllowed()) return ResolvedPaint{};
  const auto chain = referenceChain(context, pattern, {"pattern"});
  const bool isBoxTile = isBoundingBoxUnits(chainAttribute(chain, "patternUnits"), true);
  const bool isBoxContent = isBoundingBoxUnits(chainAttribute(chain, "patternContentUnits"), false);
  const Box& box = target.box();
  // One of the two units being relative to the box is enough to need a box with an area.
  if ((isBoxTile || isBoxContent) && (box.isEmpty || box.width() <= 0 || box.height() <= 0)) return ResolvedPaint{};

  const UnitFrame frame{isBoxTile, target.viewportWidth, target.viewportHeight};
  auto length = [&](const char* name, Axis axis) { return lengthValue(chainAttribute(chain, name), 0, axis, frame); };
  Viewport tile{length("x", Axis::X), length("y", Axis::Y), length("width", Axis::X), length("height", Axis::Y)};
  // Box units are fractions: a width of 0.25 on a box 200 wide makes a tile of 50, and x counts
  // from the box's left edge.
  if (isBoxTile)
    tile = {box.left + tile.x * box.width(), box.top + tile.y * box.height(), tile.width * box.width(),
            tile.height * box.height()};
  if (tile.width <= 0 || tile.height <= 0) return ResolvedPaint{};

  Matrix contentMap;
  const char* viewBoxText = chainAttribute(chain, "viewBox");
  const auto viewBox = viewBoxText ? parseViewBox(viewBoxText) : std::nullopt;
  // A viewBox takes precedence over patternContentUnits. With neither a viewBox nor box units, one
  // content unit is one user unit.
  if (viewBox) {
    AspectRatio ratio;
    if (const char* text = chainAttribute(chain, "preserveAspectRatio"))
      if (const auto parsed = parseAspectRatio(text)) ratio = *parsed;
    contentMap = viewBoxTransform(*viewBox, ratio, tile.width, tile.height);
  } else if (isBoxContent) {
    contentMap = Matrix::scaling(box.width(), box.height());
  }
  Matrix patternTransform;
  if (const char* text = chainAttribute(chain, "patternTransform")) {
    if (const auto parsed = parseTransform(text))
      patternTransform = *parsed;
    else
      context.warn(pattern, "patternTransform does not parse; ignored");
  }
  // Box units for the content matter only without a viewBox, because a viewBox replaces that
  // scale.
  const bool dependsOnBox = isBoxTile || (isBoxContent && !viewBox);
  // Boxes of different size need tiles of their own when the tile or its content scales with them.
  // The box's position is left out, since only the placement below uses it.
  const std::string key = "pattern/" + std::to_string(reinterpret_cast<std::uintptr_t>(pattern.internal_object())) +
                          (dependsOnBox ? "/" + std::to_string(box.width()) + "x" + std::to_string(box.height()) : "");
  const int index = tileDefinition(context, chain, tile, contentMap, key);

  ResolvedPaint paint;
  paint.isPainted = true;
  paint.alpha = opacity;  // a pattern's tiles cannot carry the fill's opacity; the object does
  paint.colour.kind = model::Colour::Kind::Pattern;
  paint.colour.pattern = index;
  // Definition art to document art: back to tile coordinates, then placed by the tile's corner.
  const Matrix placement = target.ctm * patternTransform * Matrix::translation(tile.x, tile.y);
  // Undoes the upward y of the definition: in a tile 20 high, its corner (0, 0) goes to (0, 20),
  // the lower left corner in tile coordinates.
  const Matrix fromDefinition{1, 0, 0, -1, 0, tile.height};
  paint.colour.patternTransform = toModel(artworkFlip() * placement * fromDefinition);
  return paint;
}

}  // namespace lumetra::svg
