/*
 * Decides how an element's mask is drawn and applies it to the element's converted art. planMask
 * looks the mask up and tests its content; the MaskKind it returns goes to applyMask together with
 * the same style. There the art's box fixes the mask's region and content space. A Clip mask then
 * becomes the geometry of a clip group, while an Opacity mask is converted to art of its own and
 * hung on a group around the element. Where the mask leaves nothing to show, applyMask returns
 * null and the element drops out.
 */
#include "app/svg/effects/Mask.h"

#include "app/svg/document/Element.h"
#include "app/svg/document/ElementKinds.h"
#include "app/svg/document/Markup.h"
#include "app/svg/effects/Clip.h"
#include "app/svg/effects/Picture.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// Under a luminance mask the colour must be full white as well as opaque; under an alpha mask any
// colour will do. A white fill at fill-opacity 0.5 gives 1 * 0.5 < 1 and is refused, and so are
// gradients and patterns, whose colours are not looked into.
bool isOpaquePaint(const Paint& paint, const ComputedStyle& style, double opacity, bool isAlphaMask) {
  if (paint.kind == Paint::Kind::None) return true;  // paints nothing, hides nothing extra
  if (paint.kind != Paint::Kind::Colour && paint.kind != Paint::Kind::CurrentColour) return false;
  const Rgba c = style.resolve(paint);
  if (c.a * opacity < 1) return false;
  return isAlphaMask || (c.r >= 1 && c.g >= 1 && c.b >= 1);
}

// Anything not recognised as fully opaque makes the answer false, which merely sends the mask down
// the Opacity path. A wrong true would turn partial transparency into a hard edge, so a new kind
// of content must be refused until cuttingGeometry can collect it.
bool isCuttingOnly(ImportContext& context, pugi::xml_node container, const ComputedStyle& parent, bool isAlphaMask,
                   int depth) {
  // The mask itself is depth 0, so eight nested groups pass and a displayed ninth makes the mask
  // an Opacity one.
  if (depth > 8) return false;
  for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view name = localName(child);
    const ComputedStyle style = context.cascade.compute(child, parent);
    if (!style.isDisplayed) continue;
    // Each of these can leave a shape partly transparent or change its outline, which its bare
    // geometry would not show.
    if (style.opacity < 1 || !style.filter.empty() || !style.mask.empty() || !style.clipPath.empty() ||
        style.blendMode != 0)
      return false;
    if (name == "g") {
      if (!isCuttingOnly(context, child, style, isAlphaMask, depth + 1)) return false;
      continue;
    }
    if (!isShapeElement(name)) {
      if (isDescriptive(name)) continue;
      return false;
    }
    // Visibility is tested on shapes and not on groups, since a child can turn it on again inside
    // a hidden group.
    if (!style.isVisible) continue;
    // cuttingGeometry collects fill outlines and nothing else, so a shape with a stroke or markers
    // would lose part of what it uncovers.
    if (style.stroke.kind != Paint::Kind::None || !style.markerStart.empty() || !style.markerMid.empty() ||
        !style.markerEnd.empty())
      return false;
    if (!isOpaquePaint(style.fill, style, style.fillOpacity, isAlphaMask)) return false;
  }
  return true;
}

// Shapes of a cutting mask, groups flattened, in root user space.
void cuttingGeometry(ImportContext& context, pugi::xml_node container, const Matrix& toRoot,
                     const ComputedStyle& parent, const Scope& inner, PathGeometry& out, bool& isEvenOdd) {
  // The recursion has no depth limit of its own; it relies on isCuttingOnly having accepted the
  // same tree.
  for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const ComputedStyle style = context.cascade.compute(child, parent);
    if (!style.isDisplayed || !style.isVisible) continue;
    const Matrix ctm = toRoot * elementTransform(context, child, inner);
    if (localName(child) == "g") {
      cuttingGeometry(context, child, ctm, style, inner, out, isEvenOdd);
      continue;
    }
    if (!isShapeElement(localName(child)) || style.fill.kind == Paint::Kind::None) continue;
    auto geometry = shapeGeometry(context, child, style, inner);
    if (!geometry) continue;
    transformGeometry(*geometry, ctm);
    if (style.isFillEvenOdd) isEvenOdd = true;
    for (auto& subpath : *geometry)
      out.push_back(std::move(subpath));
  }
}

}  // namespace

// A missing mask, or an id that names some other element, gives a warning and None, so the element
// is drawn unmasked. applyMask repeats the lookup without these checks and therefore needs the
// kind returned here.
MaskKind planMask(ImportContext& context, pugi::xml_node element, const ComputedStyle& style) {
  if (style.mask.empty()) return MaskKind::None;
  const pugi::xml_node mask = context.find(style.mask);
  if (!mask || localName(mask) != "mask") {
    context.warn(element, "mask '" + style.mask + "' not found; not masked");
    return MaskKind::None;
  }
  const ComputedStyle& maskStyle = context.styleOf(mask);
  return isCuttingOnly(context, mask, maskStyle, maskStyle.maskType == "alpha", 0) ? MaskKind::Clip : MaskKind::Opacity;
}

std::unique_ptr<model::Art> applyMask(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                      const Matrix& ctm, const Scope& inner, MaskKind kind,
                                      std::unique_ptr<model::Art> art) {
  if (!art || kind == MaskKind::None) return art;
  const pugi::xml_node mask = context.find(style.mask);
  ReferenceGuard guard(context, element, mask);
  if (!guard.isAllowed() || !ctm.isInvertible()) return art;
  // The art is already in root space, while the mask's units refer to the element's user space;
  // the inverse brings the box back there, which is why ctm had to be invertible.
  const Box box = geometryBoxIn(*art, ctm.inverse());
  const bool isBoxRegion = isBoundingBoxUnits(mask, "maskUnits", true);
  const bool isBoxContent = isBoundingBoxUnits(mask, "maskContentUnits", false);
  // Box units have no meaning on a box without area, such as that of a horizontal line, so the
  // element is not drawn.
  if ((isBoxRegion || isBoxContent) && (box.isEmpty || box.width() <= 0 || box.height() <= 0)) return nullptr;

  const UnitFrame frame{isBoxRegion, inner.viewportWidth, inner.viewportHeight, inner.parentStyle->fontSize};
  auto regionLength = [&](const char* name, const char* fallback, Axis axis) {
    const auto attribute = mask.attribute(name);
    return lengthValue(attribute ? attribute.value() : fallback, 0, axis, frame);
  };
  Viewport region{regionLength("x", "-10%", Axis::X), regionLength("y", "-10%", Axis::Y),
                  regionLength("width", "120%", Axis::X), regionLength("height", "120%", Axis::Y)};
  // In box units the lengths are fractions of the box. With left 10 and width 200, the default x
  // of -10% gives 10 - 0.1 * 200 = -10 and the default width 1.2 * 200 = 240.
  if (isBoxRegion) {
    region = {box.left + region.x * box.width(), box.top + region.y * box.height(), region.width * box.width(),
              region.height * box.height()};
  }
  if (region.width <= 0 || region.height <= 0) return nullptr;
  // For box content the extra matrix takes the unit square onto the box: (0, 0) goes to its left
  // top corner and (1, 1) to its right bottom one, before ctm applies.
  const Matrix contentToRoot = isBoxContent ? ctm * Matrix{box.width(), 0, 0, box.height(), box.left, box.top} : ctm;
  const ComputedStyle& maskStyle = context.styleOf(mask);

  if (kind == MaskKind::Clip) {
    PathGeometry geometry;
    bool isEvenOdd = false;
    cuttingGeometry(context, mask, contentToRoot, maskStyle, inner, geometry, isEvenOdd);
    // A mask without any shape uncovers nothing, so the whole element goes.
    if (geometry.empty()) return nullptr;
    auto group = clipGroup(std::move(art), geometry, isEvenOdd);
    // The region is measured in the element's user space whatever the content units are, hence ctm
    // here and not contentToRoot.
    return clipToRectangle(context, mask, std::move(group), region, ctm);
  }

  // A fresh scope, not a copy of inner, so a contextStyle set for the masked element does not
  // reach the mask's content.
  Scope content;
  content.ctm = contentToRoot;
  content.parentStyle = &maskStyle;
  content.viewportWidth = inner.viewportWidth;
  content.viewportHeight = inner.viewportHeight;
  auto maskArt = model::Art::make(model::ArtKind::Group);
  maskArt->name = artName(mask);
  convertChildren(context, mask, content, *maskArt);
  std::unique_ptr<model::Art> clippedMask = clipToRectangle(context, mask, std::move(maskArt), region, ctm);
  // The host's opacity mask hangs on one object; a group keeps the art's own effects apart.
  const Box reach = drawnReach(*art);
  // This call moves the art away, so its reach has to be measured before.
  auto holder = pictureGroup(std::move(art), reach);
  // If clipping leaves no mask art, an empty group takes its place, so that the holder still
  // carries an opacity mask.
  holder->opacityMask = clippedMask ? std::move(clippedMask) : model::Art::make(model::ArtKind::Group);
  holder->render->defs = elementMarkup(context, mask);
  holder->render->mask = "url(#" + std::string(mask.attribute("id").value()) + ")";
  holder->render->space = toModel(artworkFlip() * ctm);
  return holder;
}

}  // namespace lumetra::svg
