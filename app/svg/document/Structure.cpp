/*
 * Builds model art for groups, nested viewports, switches and shapes. The containers take a Scope
 * holding the transform and viewport size in force, convert their children into a new group, and
 * return null when no child gives any art. A nested viewport first derives a second Scope for its
 * content. The same code serves a <use> of an svg element, which can pass in a size of its own.
 */
#include "app/svg/document/Builders.h"
#include "app/svg/document/Element.h"
#include "app/svg/geometry/Marker.h"
#include "app/svg/geometry/ShapeArt.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

std::unique_ptr<model::Art> buildGroup(ImportContext& context, pugi::xml_node element, const ComputedStyle&,
                                       const Scope& inner) {
  auto group = model::Art::make(model::ArtKind::Group);
  convertChildren(context, element, inner, *group);
  if (group->children.empty()) return nullptr;
  return group;
}

std::unique_ptr<model::Art> viewportArt(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                        const Scope& inner, std::optional<double> width, std::optional<double> height) {
  const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  // Offsets and sizes refer to the viewport outside, whose full width and height stand in for
  // missing ones: in one 200 wide, an element with no width gets 200. A size passed in wins over
  // the attribute.
  Viewport viewport{lengthAttribute(element, "x", 0, Axis::X, frame), lengthAttribute(element, "y", 0, Axis::Y, frame),
                    width.value_or(lengthAttribute(element, "width", inner.viewportWidth, Axis::X, frame)),
                    height.value_or(lengthAttribute(element, "height", inner.viewportHeight, Axis::Y, frame))};
  if (viewport.width <= 0 || viewport.height <= 0) return nullptr;
  Scope content = inner;
  // Content points go through the viewport's transform first, then through the outer one.
  content.ctm = inner.ctm * viewportContentTransform(context, element, viewport);
  contentViewportSize(element, viewport, content.viewportWidth, content.viewportHeight);
  auto group = model::Art::make(model::ArtKind::Group);
  convertChildren(context, element, content, *group);
  if (group->children.empty()) return nullptr;
  if (style.isOverflowVisible) return group;
  // The rectangle is measured in the space outside the viewport, hence inner.ctm and not
  // content.ctm.
  return clipToRectangle(context, element, std::move(group), viewport, inner.ctm);
}

std::unique_ptr<model::Art> buildNestedSvg(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                           const Scope& inner) {
  return viewportArt(context, element, style, inner, std::nullopt, std::nullopt);
}

std::unique_ptr<model::Art> buildSwitch(ImportContext& context, pugi::xml_node element, const ComputedStyle&,
                                        const Scope& inner) {
  const pugi::xml_node chosen = chosenSwitchChild(element);
  if (!chosen) return nullptr;
  auto art = convertElement(context, chosen, inner);
  if (!art) return nullptr;
  auto group = model::Art::make(model::ArtKind::Group);
  group->children.push_back(std::move(art));
  return group;
}

std::unique_ptr<model::Art> buildShape(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                       const Scope& inner) {
  const auto geometry = shapeGeometry(context, element, style, inner);
  if (!geometry) return nullptr;
  auto shape = makeShapeArt(context, {element, *geometry, style, inner.ctm, inner});
  std::vector<std::unique_ptr<model::Art>> markers = markerArts(context, element, style, *geometry, inner);
  // An invisible shape stays in the model, marked hidden, instead of being dropped.
  if (shape && !style.isVisible) shape->isHidden = true;
  if (markers.empty()) return shape;
  auto group = model::Art::make(model::ArtKind::Group);
  const auto& order = style.paintOrder;
  // Children are listed front to back. Markers painted last lie on top, so they go in ahead of the
  // shape; in other orders they follow it and lie behind.
  const bool areMarkersLast = order[2] == PaintLayer::Markers;
  if (areMarkersLast)
    for (auto& marker : markers)
      group->children.push_back(std::move(marker));
  if (shape) group->children.push_back(std::move(shape));
  if (!areMarkersLast)
    for (auto& marker : markers)
      group->children.push_back(std::move(marker));
  return group;
}

}  // namespace lumetra::svg
