/*
 * Sets up the user space inside a viewport and cuts finished art to the viewport's edge. The
 * content transform and the size for percentages both read the element's viewBox and fall back to
 * the plain viewport when it does not parse, so the two agree. Only the transform reports a bad
 * value, which avoids a second warning.
 */
#include "app/svg/geometry/Viewport.h"

#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/ShapeArt.h"

namespace lumetra::svg {

Matrix viewportContentTransform(ImportContext& context, pugi::xml_node element, const Viewport& viewport) {
  const Matrix place = Matrix::translation(viewport.x, viewport.y);
  const auto viewBoxText = element.attribute("viewBox");
  if (!viewBoxText) return place;
  const auto box = parseViewBox(viewBoxText.value());
  if (!box) {
    context.warn(element, "viewBox does not parse; ignored");
    return place;
  }
  AspectRatio ratio;
  if (const auto text = element.attribute("preserveAspectRatio")) {
    if (const auto parsed = parseAspectRatio(text.value()))
      ratio = *parsed;
    else
      context.warn(element, "preserveAspectRatio does not parse; xMidYMid meet used");
  }
  // The viewBox transform acts first and assumes a viewport at the origin; the translation then
  // moves the result into place.
  return place * viewBoxTransform(*box, ratio, viewport.width, viewport.height);
}

void contentViewportSize(pugi::xml_node element, const Viewport& viewport, double& width, double& height) {
  width = viewport.width;
  height = viewport.height;
  // A missing attribute reads as an empty string, which does not parse, so the viewport's own size
  // stays.
  if (const auto box = parseViewBox(element.attribute("viewBox").value())) {
    width = box->width;
    height = box->height;
  }
}

std::unique_ptr<model::Art> clipToRectangle(ImportContext& context, pugi::xml_node element,
                                            std::unique_ptr<model::Art> art, const Viewport& viewport,
                                            const Matrix& ctm) {
  if (!art) return art;
  // Such a matrix flattens the plane to a line or a point, so there is no area to show and no
  // inverse for the test below.
  if (!ctm.isInvertible()) return nullptr;
  // The art is in root coordinates, so its bounds are taken back to the viewport's space, where
  // the rectangle is upright even if ctm rotates it.
  const Box inside = geometryBoxIn(*art, ctm.inverse());
  // Strokes reach outside the geometry; a clip is needed when they cross the edge too.
  const double margin = strokeOutset(*art) / ctm.meanScale() + 1e-9 * (viewport.width + viewport.height);
  // Art comes back unwrapped only if it fits on all four sides with its strokes and holds no
  // pictures.
  if (!inside.isEmpty && inside.left - margin >= viewport.x && inside.top - margin >= viewport.y &&
      inside.right + margin <= viewport.x + viewport.width && inside.bottom + margin <= viewport.y + viewport.height &&
      !hasPictures(*art))
    return art;
  const Subpath rectangle =
      rectangleSubpath(viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height);
  // The rectangle goes through ctm, which puts the clip in the same root space as the art.
  auto clip = makeOutlineArt(context, element, PathGeometry{rectangle}, ctm);
  if (!clip) return art;
  clip->style.isClip = true;
  auto group = model::Art::make(model::ArtKind::Group);
  group->name = art->name;
  group->children.push_back(std::move(art));
  group->children.push_back(std::move(clip));
  return group;
}

}  // namespace lumetra::svg
