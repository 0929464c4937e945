#include "app/svg/geometry/PathGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumetra::svg {

namespace {

bool isFinite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Parameters in (0, 1) where one coordinate of a cubic has a zero derivative.
void extremaParameters(double p0, double p1, double p2, double p3, double out[2], int& count) {
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  count = 0;
  auto keep = [&](double t) {
    if (t > 0 && t < 1) out[count++] = t;
  };
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) keep(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  const double root = std::sqrt(disc);
  keep((-b + root) / (2 * a));
  keep((-b - root) / (2 * a));
}

}  // namespace

void Box::include(Point p) {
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
  if (other.isEmpty) return;
  include(Point{other.left, other.top});
  include(Point{other.right, other.bottom});
}

Point cubicAt(Point p0, const CubicSegment& s, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p0.x + w1 * s.c1.x + w2 * s.c2.x + w3 * s.end.x, w0 * p0.y + w1 * s.c1.y + w2 * s.c2.y + w3 * s.end.y};
}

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
      double ts[2];
      int count = 0;
      extremaParameters(previous.x, s.c1.x, s.c2.x, s.end.x, ts, count);
      for (int i = 0; i < count; ++i)
        box.include(cubicAt(previous, s, ts[i]));
      extremaParameters(previous.y, s.c1.y, s.c2.y, s.end.y, ts, count);
      for (int i = 0; i < count; ++i)
        box.include(cubicAt(previous, s, ts[i]));
      previous = s.end;
    }
  }
  return box;
}

bool isFinite(const PathGeometry& geometry) {
  return std::all_of(geometry.begin(), geometry.end(), [](const Subpath& subpath) {
    return isFinite(subpath.start) &&
           std::all_of(subpath.segments.begin(), subpath.segments.end(),
                       [](const CubicSegment& s) { return isFinite(s.c1) && isFinite(s.c2) && isFinite(s.end); });
  });
}

}  // namespace lumetra::svg
