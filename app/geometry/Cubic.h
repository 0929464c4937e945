// A cubic Bezier curve in the plane and the speed at which its parameter travels along it.
#pragma once
#include <cmath>

namespace lumetra::geometry {

struct Vec2 {
  double x = 0;
  double y = 0;
};

struct Cubic {
  Vec2 p0, p1, p2, p3;
};

// |B'(t)|, kept as the coefficients of the quadratic B'(t) = a t^2 + b t + c so that a
// quadrature node costs two polynomial steps and one square root.
class CubicSpeed {
 public:
  explicit CubicSpeed(const Cubic& curve) {
    const Vec2 d0{curve.p1.x - curve.p0.x, curve.p1.y - curve.p0.y};
    const Vec2 d1{curve.p2.x - curve.p1.x, curve.p2.y - curve.p1.y};
    const Vec2 d2{curve.p3.x - curve.p2.x, curve.p3.y - curve.p2.y};
    a_ = {3 * (d0.x - 2 * d1.x + d2.x), 3 * (d0.y - 2 * d1.y + d2.y)};
    b_ = {6 * (d1.x - d0.x), 6 * (d1.y - d0.y)};
    c_ = {3 * d0.x, 3 * d0.y};
  }

  double operator()(double t) const {
    const double x = (a_.x * t + b_.x) * t + c_.x;
    const double y = (a_.y * t + b_.y) * t + c_.y;
    return std::sqrt(x * x + y * y);
  }

 private:
  Vec2 a_, b_, c_;
};

}  // namespace lumetra::geometry
