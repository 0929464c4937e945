#pragma once
// From the root's user space (y down) to artwork coordinates (y up): (x, y) becomes (x, -y).

#include <memory>

#include "app/model/Art.h"
#include "app/svg/geometry/Geometry.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

inline model::Point toArtwork(Point p) {
  return {p.x, -p.y};
}
inline Point fromArtwork(model::Point p) {
  return {p.x, -p.y};
}

// The mirror that turns root user space into artwork coordinates; its own inverse.
inline Matrix artworkFlip() {
  return Matrix::scaling(1, -1);
}

// The matrix as the model stores it.
inline model::Matrix toModel(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.e, m.f};
}
inline Matrix fromModel(const model::Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// A path art for one subpath already in root user space. A closing curve that
// ends on the start point becomes the closed path's last piece.
std::unique_ptr<model::Art> makeSubpathArt(const Subpath& subpath);

// Fill geometry bounds of an art subtree in another space, given the matrix from
// the root's user space to that space: what objectBoundingBox units refer to.
Box geometryBoxIn(const model::Art& art, const Matrix& rootToSpace);

// An unpainted guide rectangle (given in root user space): it draws nothing but
// widens the bounds, so that what a filter or a picture covers is not cut off.
std::unique_ptr<model::Art> makeGuideRectangle(const Box& rootBox);

// The box grown to whole units.
Box snappedOutward(const Box& box);

// Sets the children's place in the tree (parent and index), as computeBounds does, for art
// rearranged after the bounds were computed.
void linkChildren(model::Art& art);

// The furthest a stroke of the subtree reaches beyond its geometry, in root units.
double strokeOutset(const model::Art& art);
// Whether the subtree holds images or effects, whose extent the geometry does not give.
bool hasPictures(const model::Art& art);

}  // namespace lumetra::svg
