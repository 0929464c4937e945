/*
 * Draws what a <use> refers to, in one of two ways. A symbol becomes a definition in the document,
 * built once for each size and inherited style, and the <use> becomes an instance that holds its
 * index, placement and opacity. Any other target is converted again at each use, as a copy inside
 * a group. Both ways call back into the general element conversion, so uses can nest, and a
 * ReferenceGuard is held throughout.
 */
#include <sstream>

#include "app/svg/document/Builders.h"
#include "app/svg/document/Element.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/paint/Paint.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// What a symbol's content inherits from the <use> that shows it; uses that
// agree on it share one definition.
std::string inheritedSignature(const ComputedStyle& s) {
  std::ostringstream out;
  // The server id is part of the key, so two paints that differ only in the server they name do
  // not share a definition.
  auto paint = [&](const Paint& p) {
    out << int(p.kind) << ',' << p.colour.r << ',' << p.colour.g << ',' << p.colour.b << ',' << p.colour.a << ','
        << p.serverId << ';';
  };
  paint(s.fill);
  paint(s.stroke);
  out << s.fillOpacity << ';' << s.isFillEvenOdd << ';' << s.strokeWidth.value << int(s.strokeWidth.unit) << ';'
      << s.strokeOpacity << ';' << s.lineCap << s.lineJoin << ';' << s.miterLimit << ';' << s.dashArray.size() << ';'
      << s.colour.r << ',' << s.colour.g << ',' << s.colour.b << ';' << s.isVisible << ';' << s.fontSize << ';'
      << s.markerStart << ';' << s.markerMid << ';' << s.markerEnd << ';' << s.isClipEvenOdd;
  for (const Length& dash : s.dashArray)
    out << ',' << dash.value << int(dash.unit);
  return out.str();
}

// Returns an index into the document's definitions, converting the symbol only when no earlier use
// had the same key. The size is in the key because the content's transform and viewport depend on
// it: uses at 24x24 and 48x48 get two definitions.
int symbolDefinition(ImportContext& context, pugi::xml_node symbol, const ComputedStyle& useStyle,
                     const Viewport& viewport) {
  const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(symbol.internal_object())) + "/" +
                          std::to_string(viewport.width) + "x" + std::to_string(viewport.height) + "/" +
                          inheritedSignature(useStyle);
  if (const auto found = context.definitionIndex.find(key); found != context.definitionIndex.end())
    return found->second;
  // The content is drawn in the symbol's own space; its instance carries the placement.
  const ComputedStyle symbolStyle = context.cascade.compute(symbol, useStyle);
  // A fresh Scope, not a copy of the use's: its transform and opacity belong to one instance and
  // must not end up in shared content.
  Scope content;
  content.ctm = viewportContentTransform(context, symbol, viewport);
  // Only a pointer is kept, so symbolStyle has to outlive the conversion of the children.
  content.parentStyle = &symbolStyle;
  contentViewportSize(symbol, viewport, content.viewportWidth, content.viewportHeight);
  auto group = model::Art::make(model::ArtKind::Group);
  convertChildren(context, symbol, content, *group);
  std::unique_ptr<model::Art> art = std::move(group);
  // The viewport is already in the symbol's own space, so the clip needs no transform.
  if (!symbolStyle.isOverflowVisible) art = clipToRectangle(context, symbol, std::move(art), viewport, Matrix{});
  model::Definition definition;
  definition.name = artName(symbol);
  definition.isSymbol = true;
  if (art) definition.art->children.push_back(std::move(art));
  // Taken only now, because symbols used inside this one add their definitions during
  // convertChildren. With three definitions before and two added by nested uses, this one gets
  // index 5.
  const int index = int(context.document.definitions.size());
  context.document.definitions.push_back(std::move(definition));
  context.definitionIndex.emplace(key, index);
  return index;
}

}  // namespace

std::unique_ptr<model::Art> buildUse(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                     const Scope& inner) {
  const std::string_view href = hrefOf(element);
  const auto id = parseLocalHref(href);
  if (!id) {
    // An empty or missing href is passed over without a warning.
    if (!href.empty()) context.warn(element, "references outside the document are not followed; left out");
    return nullptr;
  }
  const pugi::xml_node target = context.find(*id);
  if (!target) {
    context.warn(element, "use of '" + *id + "', which does not exist; left out");
    return nullptr;
  }
  // A named object, so that it lasts until the return and covers the conversion of the target,
  // where nested uses come back here.
  ReferenceGuard guard(context, element, target);
  if (!guard.isAllowed()) return nullptr;

  const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  const double x = lengthAttribute(element, "x", 0, Axis::X, frame);
  const double y = lengthAttribute(element, "y", 0, Axis::Y, frame);
  Scope placed = inner;
  // The shift applies before the use's own transform: with x 10 and y 20, the target's origin
  // lands on (10, 20) in the use's user space.
  placed.ctm = inner.ctm * Matrix::translation(x, y);

  if (localName(target) == "symbol") {
    // The origin is 0, 0 because x and y are already in placed.ctm.
    const Viewport viewport{0, 0, lengthAttribute(element, "width", inner.viewportWidth, Axis::X, frame),
                            lengthAttribute(element, "height", inner.viewportHeight, Axis::Y, frame)};
    if (viewport.width <= 0 || viewport.height <= 0) return nullptr;
    const int index = symbolDefinition(context, target, style, viewport);
    auto instance = model::Art::make(model::ArtKind::Symbol);
    instance->symbol = index;
    // Definition art and document art are both y up; the placement is y down.
    instance->symbolTransform = toModel(artworkFlip() * placed.ctm * artworkFlip());
    // Opacity sits on the instance, since uses of different opacity can share the definition.
    instance->opacity = inner.opacity;
    if (!style.isVisible) instance->isHidden = true;
    return instance;
  }
  // Anything else is drawn in place, as a copy inheriting from the <use>, which is
  // the context element for context-fill and context-stroke inside it.
  placed.contextStyle = &style;
  placed.contextCtm = placed.ctm;
  std::unique_ptr<model::Art> art;
  if (localName(target) == "svg") {
    // The <use>'s own size, when it has one, replaces the viewport's.
    auto side = [&](const char* name, Axis axis) -> std::optional<double> {
      // The fallback of -1 marks a missing side, and a negative one counts as missing too. A
      // written 0 is passed on, and viewportArt then draws nothing.
      const double value = lengthAttribute(element, name, -1, axis, frame);
      return value >= 0 ? std::optional<double>(value) : std::nullopt;
    };
    // The size can only be handed over by calling viewportArt directly, so the element count,
    // style and transform of the target are dealt with here.
    if (!context.spendElement(target)) return nullptr;
    const ComputedStyle targetStyle = context.cascade.compute(target, style);
    Scope targetScope = placed;
    targetScope.ctm = placed.ctm * elementTransform(context, target, placed);
    targetScope.parentStyle = &targetStyle;
    art = viewportArt(context, target, targetStyle, targetScope, side("width", Axis::X), side("height", Axis::Y));
  } else {
    art = convertElement(context, target, placed);
  }
  if (!art) return nullptr;
  auto group = model::Art::make(model::ArtKind::Group);
  group->children.push_back(std::move(art));
  return group;
}

}  // namespace lumetra::svg
