// Where a cubic span of an outline lies: its point at a parameter, and its points furthest along
// each axis between its anchors.
#pragma once
#include <cmath>

#include "app/model/Art.h"

namespace lumetra::model {

inline Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

// The parameters in (0, 1) where one cubic coordinate polynomial has an extremum: at most two.
struct Extrema {
  double t[2];
  int count = 0;
  void add(double value) {
    if (value > 0 && value < 1) t[count++] = value;
  }
};

inline void addCubicExtrema(double p0, double p1, double p2, double p3, Extrema& extrema) {
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) extrema.add(-c / b);
    return;
  }
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return;
  const double root = std::sqrt(discriminant);
  extrema.add((-b + root) / (2 * a));
  extrema.add((-b - root) / (2 * a));
}

// Adds the span's extrema between its anchors (not the anchors themselves) to bounds.
inline void includeSpanExtrema(Rect& bounds, const Segment& from, const Segment& to) {
  Extrema x, y;
  addCubicExtrema(from.anchor.x, from.out.x, to.in.x, to.anchor.x, x);
  addCubicExtrema(from.anchor.y, from.out.y, to.in.y, to.anchor.y, y);
  for (const Extrema& extrema : {x, y}) {
    for (int i = 0; i < extrema.count; ++i)
      bounds.include(cubicAt(from.anchor, from.out, to.in, to.anchor, extrema.t[i]));
  }
}

}  // namespace lumetra::model
