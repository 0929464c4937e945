/*
 * Measures, maps and checks cubic outlines. geometryBounds grows a Box point by point: it carries
 * the previous end along as the next segment's start, which segments do not store, and evaluates
 * with cubicAt the parameters that the model finds for the turns in x and y.
 */
#include "app/svg/geometry/PathGeometry.h"

#include <algorithm>
#include <cmath>

#include "app/model/CubicSpan.h"

namespace lumetra::svg {

namespace {

bool isFinite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

void Box::include(Point p) {
  // The first point replaces the zeros: (5, 7) gives 5 to 5 and 7 to 7. Merging it with them would
  // pull the origin into the box.
  if (isEmpty) {
    left = right = p.x;
    top = bottom = p.y;
    isEmpty = false;
    return;
  }
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  top = std::min(top, p.y);
  bottom = std::max(bottom, p.y);
}

void Box::include(const Box& other) {
  // An empty box still holds zeros, which are not a point to include.
  if (other.isEmpty) return;
  include(Point{other.left, other.top});
  include(Point{other.right, other.bottom});
}

Point cubicAt(Point p0, const CubicSegment& s, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p0.x + w1 * s.c1.x + w2 * s.c2.x + w3 * s.end.x, w0 * p0.y + w1 * s.c1.y + w2 * s.c2.y + w3 * s.end.y};
}

// Mapping the control points maps the curve itself, as the matrix is affine.
void transformGeometry(PathGeometry& geometry, const Matrix& m) {
  for (auto& subpath : geometry) {
    subpath.start = m.apply(subpath.start);
    for (auto& s : subpath.segments) {
      s.c1 = m.apply(s.c1);
      s.c2 = m.apply(s.c2);
      s.end = m.apply(s.end);
    }
  }
}

Box geometryBounds(const PathGeometry& geometry) {
  Box box;
  for (const auto& subpath : geometry) {
    box.include(subpath.start);
    Point previous = subpath.start;
    for (const auto& s : subpath.segments) {
      box.include(s.end);
      model::Extrema x, y;
      model::addCubicExtrema(previous.x, s.c1.x, s.c2.x, s.end.x, x);
      model::addCubicExtrema(previous.y, s.c1.y, s.c2.y, s.end.y, y);
      // An extremum in x is included as a whole point; its y lies on the curve too, so it cannot
      // widen the box wrongly.
      for (const model::Extrema& extrema : {x, y}) {
        for (int i = 0; i < extrema.count; ++i)
          box.include(cubicAt(previous, s, extrema.t[i]));
      }
      previous = s.end;
    }
  }
  return box;
}

// One NaN or infinity in any point fails the whole geometry; an empty one passes.
bool isFinite(const PathGeometry& geometry) {
  return std::all_of(geometry.begin(), geometry.end(), [](const Subpath& subpath) {
    return isFinite(subpath.start) &&
           std::all_of(subpath.segments.begin(), subpath.segments.end(),
                       [](const CubicSegment& s) { return isFinite(s.c1) && isFinite(s.c2) && isFinite(s.end); });
  });
}

}  // namespace lumetra::svg
