#pragma once
// Outlines as cubic Bézier subpaths: the one shape every SVG element becomes.

#include <vector>

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

// A straight piece has its handles on its ends (c1 on the start, c2 on end),
// which is how the host model tells lines from curves.
struct CubicSegment {
  Point c1, c2, end;
};

struct Subpath {
  Point start;
  std::vector<CubicSegment> segments;
  bool isClosed = false;

  Point endPoint() const { return segments.empty() ? start : segments.back().end; }
  void lineTo(Point p) { segments.push_back({endPoint(), p, p}); }
  void curveTo(Point c1, Point c2, Point p) { segments.push_back({c1, c2, p}); }
};

using PathGeometry = std::vector<Subpath>;

// A closed axis-aligned rectangle, from its top-left corner clockwise on screen.
inline Subpath rectangleSubpath(double left, double top, double right, double bottom) {
  Subpath rectangle;
  rectangle.start = {left, top};
  rectangle.lineTo({right, top});
  rectangle.lineTo({right, bottom});
  rectangle.lineTo({left, bottom});
  rectangle.isClosed = true;
  return rectangle;
}

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;  // y downwards: top <= bottom
  bool isEmpty = true;
  void include(Point p);
  void include(const Box& other);
  double width() const { return isEmpty ? 0.0 : right - left; }
  double height() const { return isEmpty ? 0.0 : bottom - top; }
};

// The point of a segment that starts at `start` at parameter t in [0, 1].
Point cubicAt(Point start, const CubicSegment& s, double t);
void transformGeometry(PathGeometry& geometry, const Matrix& m);
// Exact bounds of the curves (extrema of each cubic), not of the control points.
Box geometryBounds(const PathGeometry& geometry);
bool isFinite(const PathGeometry& geometry);

}  // namespace lumetra::svg
