/*
 * Turns a clip path's shapes into one outline in root coordinates and puts the art in a group with
 * it. applyClip resolves the reference and works out the matrix from clip content to root,
 * clipGeometry walks the children and gathers their subpaths, and clipGroup builds the group. A
 * null result means nothing of the art shows, while a reference that can't be followed hands the
 * art back unclipped.
 */
#include "app/svg/effects/Clip.h"

#include "app/svg/document/Element.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/paint/Paint.h"
#include "app/svg/style/Units.h"
#include "app/svg/text/TextElement.h"

namespace lumetra::svg {

namespace {

// A shape of the clip path, or the shape a <use> inside it refers to.
void appendChildGeometry(ImportContext& context, pugi::xml_node child, const Matrix& parentToRoot,
                         const ComputedStyle& parentStyle, const Scope& inner, PathGeometry& out, bool& isEvenOdd) {
  const std::string_view name = localName(child);
  const ComputedStyle style = context.cascade.compute(child, parentStyle);
  if (!style.isDisplayed || !style.isVisible) return;
  Matrix ctm = parentToRoot * elementTransform(context, child, inner);
  if (name == "use") {
    const auto id = parseLocalHref(hrefOf(child));
    const pugi::xml_node target = id ? context.find(*id) : pugi::xml_node();
    if (!target || !isShapeElement(localName(target))) {
      context.warn(child, "a <use> in a clip path must show a shape; left out");
      return;
    }
    // The guard stays in scope until the recursive call below has returned.
    ReferenceGuard guard(context, child, target);
    if (!guard.isAllowed()) return;
    const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
    // The x and y shift lies inside the element's own transform: with scale(2) and x=10, a target
    // point at 5 lands at (5 + 10) * 2 = 30.
    ctm = ctm * Matrix::translation(lengthAttribute(child, "x", 0, Axis::X, frame),
                                    lengthAttribute(child, "y", 0, Axis::Y, frame));
    // The target inherits from the referring element's style, not from its own place in the
    // document, and its own transform is added by this call.
    appendChildGeometry(context, target, ctm, style, inner, out, isEvenOdd);
    return;
  }
  if (name == "text") {
    PathGeometry letters = textGeometry(context, child, style, inner);
    transformGeometry(letters, ctm);
    for (auto& subpath : letters)
      out.push_back(std::move(subpath));
    return;
  }
  if (!isShapeElement(name)) return;
  if (!style.clipPath.empty()) context.warn(child, "clip-path on a clip path's shape is ignored");
  auto geometry = shapeGeometry(context, child, style, inner);
  if (!geometry) return;
  transformGeometry(*geometry, ctm);
  // Only ever raised, so one even-odd shape decides for the whole outline; the caller must start
  // it at false.
  if (style.isClipEvenOdd) isEvenOdd = true;
  for (auto& subpath : *geometry)
    out.push_back(std::move(subpath));
}

}  // namespace

PathGeometry clipGeometry(ImportContext& context, pugi::xml_node container, const Matrix& contentToRoot,
                          const ComputedStyle& containerStyle, const Scope& inner, bool& isEvenOdd) {
  PathGeometry geometry;
  for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element)
      appendChildGeometry(context, child, contentToRoot, containerStyle, inner, geometry, isEvenOdd);
  return geometry;
}

std::unique_ptr<model::Art> clipGroup(std::unique_ptr<model::Art> art, const PathGeometry& rootGeometry,
                                      bool isEvenOdd) {
  std::unique_ptr<model::Art> clip;
  // A single subpath serves as the clip itself; several go under one compound path, last subpath
  // first. The art must not be null, as its name is read before it is moved into the group.
  if (rootGeometry.size() == 1) {
    clip = makeSubpathArt(rootGeometry[0]);
  } else {
    clip = model::Art::make(model::ArtKind::CompoundPath);
    for (auto it = rootGeometry.rbegin(); it != rootGeometry.rend(); ++it)
      clip->children.push_back(makeSubpathArt(*it));
  }
  clip->style.isClip = true;
  clip->style.isEvenOdd = isEvenOdd;
  auto group = model::Art::make(model::ArtKind::Group);
  group->name = art->name;
  group->children.push_back(std::move(art));
  group->children.push_back(std::move(clip));
  return group;
}

std::unique_ptr<model::Art> applyClip(ImportContext& context, pugi::xml_node element, const std::string& id,
                                      const Matrix& ctm, const Scope& inner, std::unique_ptr<model::Art> art) {
  if (!art) return art;
  const pugi::xml_node clipPath = context.find(id);
  if (!clipPath || localName(clipPath) != "clipPath") {
    context.warn(element, "clip path '" + id + "' not found; not clipped");
    return art;
  }
  ReferenceGuard guard(context, element, clipPath);
  if (!guard.isAllowed()) return art;
  // The matrices apply from right to left: the clip path's own transform first, then the element's
  // ctm.
  Matrix contentToRoot = ctm * elementTransform(context, clipPath, inner);
  if (isBoundingBoxUnits(clipPath, "clipPathUnits", false)) {
    if (!ctm.isInvertible()) return nullptr;
    // The box is measured in the element's user space, hence the inverse. With left 10, top 20,
    // width 100 and height 50, the clip point (0.5, 0.5) becomes (60, 45).
    const Box box = geometryBoxIn(*art, ctm.inverse());
    if (box.isEmpty || box.width() <= 0 || box.height() <= 0) return nullptr;
    contentToRoot = contentToRoot * Matrix{box.width(), 0, 0, box.height(), box.left, box.top};
  }
  const ComputedStyle& clipStyle = context.styleOf(clipPath);
  bool isEvenOdd = false;
  const PathGeometry geometry = clipGeometry(context, clipPath, contentToRoot, clipStyle, inner, isEvenOdd);
  // A clip path with no shapes lets nothing through.
  if (geometry.empty()) return nullptr;
  // A coordinate that is not finite would spoil the outline, so the art is dropped instead.
  if (!isFinite(geometry)) return nullptr;
  auto group = clipGroup(std::move(art), geometry, isEvenOdd);
  // A clip path may itself be clipped: the two cut one after the other.
  if (!clipStyle.clipPath.empty())
    group = applyClip(context, clipPath, clipStyle.clipPath, ctm, inner, std::move(group));
  return group;
}

}  // namespace lumetra::svg
