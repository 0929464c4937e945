/*
 * Wraps art in a group that also holds a guide rectangle marking the picture's extent.
 * effectPicture measures the art, builds that group through pictureGroup and adds the effect and
 * opacity to it.
 */
#include "app/svg/effects/Picture.h"

#include "app/svg/geometry/ModelGeometry.h"

namespace lumetra::svg {

Box drawnReach(const model::Art& art) {
  const Box box = geometryBoxIn(art, Matrix{});
  if (box.isEmpty) return box;
  const double outset = strokeOutset(art);
  return {box.left - outset, box.top - outset, box.right + outset, box.bottom + outset, false};
}

std::unique_ptr<model::Art> pictureGroup(std::unique_ptr<model::Art> art, const Box& reach) {
  auto group = model::Art::make(model::ArtKind::Group);
  group->name = art->name;
  group->children.push_back(std::move(art));
  const Box snapped = snappedOutward(reach);
  // An empty reach gets no guide, leaving the art as the only child.
  if (!snapped.isEmpty) group->children.push_back(makeGuideRectangle(snapped));
  return group;
}

std::unique_ptr<model::Art> effectPicture(std::unique_ptr<model::Art> art, const char* effect, double opacity) {
  // Measured first, because the next line gives the art away.
  const Box reach = drawnReach(*art);
  auto group = pictureGroup(std::move(art), reach);
  group->effects.push_back({effect, {}});
  group->opacity = opacity;
  return group;
}

}  // namespace lumetra::svg
