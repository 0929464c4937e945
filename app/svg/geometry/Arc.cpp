/*
 * Turns one SVG arc, given by its end points, into cubic curves on a subpath. It finds the
 * ellipse's centre and the start and sweep angles, then walks the sweep in equal steps, each
 * giving one curve. Input without a usable ellipse falls back to a straight line.
 */
#include "app/svg/geometry/Arc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetra::svg {

namespace {

double angleBetween(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

}  // namespace

void appendArc(Subpath& subpath, const ArcParameters& arc, Point to) {
  const Point from = subpath.endPoint();
  if (from == to) return;
  double rx = std::abs(arc.rx), ry = std::abs(arc.ry);
  if (rx == 0 || ry == 0) {
    subpath.lineTo(to);
    return;
  }
  const double phi = arc.xAxisRotation * std::numbers::pi / 180.0;
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);

  // Centre parameterisation (SVG implementation notes, F.6.5 and F.6.6).
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  const double x1 = cosPhi * dx + sinPhi * dy;
  const double y1 = -sinPhi * dx + cosPhi * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // The radii cannot span the two points, so both grow by the same factor. From (0, 0) to (10, 0)
  // with radii 2, lambda is 25 / 4 = 6.25, the factor 2.5 and the radii become 5.
  if (lambda > 1) {
    const double s = std::sqrt(lambda);
    rx *= s;
    ry *= s;
  }
  const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After scaling, the numerator should be zero but may round to just below it; the clamp keeps
  // the root real.
  double factor = std::sqrt(std::max(0.0, numerator / denominator));
  // Two ellipses pass through both points; the sign picks the centre that suits the flags.
  if (arc.isLargeArc == arc.isSweep) factor = -factor;
  const double cxPrime = factor * rx * y1 / ry;
  const double cyPrime = -factor * ry * x1 / rx;
  const double cx = cosPhi * cxPrime - sinPhi * cyPrime + (from.x + to.x) / 2;
  const double cy = sinPhi * cxPrime + cosPhi * cyPrime + (from.y + to.y) / 2;

  const double ux = (x1 - cxPrime) / rx, uy = (y1 - cyPrime) / ry;
  const double vx = (-x1 - cxPrime) / rx, vy = (-y1 - cyPrime) / ry;
  const double theta = angleBetween(1, 0, ux, uy);
  double delta = angleBetween(ux, uy, vx, vy);
  // atan2 gives the shorter way round, so a full turn is added or taken off when the direction is
  // wrong: -90 degrees with the sweep flag becomes 270.
  if (!arc.isSweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (arc.isSweep && delta < 0) delta += 2 * std::numbers::pi;
  if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    subpath.lineTo(to);
    return;
  }

  // The small allowance keeps rounding from adding a piece, as when a half turn comes out as
  // 2.0000000001 quarters.
  const int pieces = std::max(1, int(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / pieces;
  // About 0.5523 for a quarter turn. It takes the sign of step, so the handles also point forwards
  // on a backward sweep.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double cosT, double sinT) {
    return Point{cx + rx * cosPhi * cosT - ry * sinPhi * sinT, cy + rx * sinPhi * cosT + ry * cosPhi * sinT};
  };
  double t = theta;
  for (int i = 0; i < pieces; ++i) {
    const double c0 = std::cos(t), s0 = std::sin(t);
    const double t1 = t + step;
    const double c1 = std::cos(t1), s1 = std::sin(t1);
    // onEllipse is affine in (cos, sin), so these are the tangent handles.
    const Point h1 = onEllipse(c0 - k * s0, s0 + k * c0);
    const Point h2 = onEllipse(c1 + k * s1, s1 - k * c1);
    if (i == pieces - 1) {
      // End exactly on the requested point; keep the handle's offset.
      const Point b = onEllipse(c1, s1);
      subpath.curveTo(h1, {to.x + (h2.x - b.x), to.y + (h2.y - b.y)}, to);
    } else {
      subpath.curveTo(h1, h2, onEllipse(c1, s1));
    }
    t = t1;
  }
}

}  // namespace lumetra::svg
