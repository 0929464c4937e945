#include "app/geometry/ArcLength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumetra::geometry {
namespace {

// Eight-point rule: exact for polynomials up to degree 15, so a smooth speed is usually
// settled by the first panel.
constexpr std::array<double, 4> nodes{0.1834346424956498049394761, 0.5255324099163289858177390,
                                      0.7966664774136267395915539, 0.9602898564975362316835609};
constexpr std::array<double, 4> weights{0.3626837833783619829651504, 0.3137066458778872873379622,
                                        0.2223810344533744705443560, 0.1012285362903762591525314};

// Bounds the work on curves whose speed the error estimate cannot settle (near-cusps at
// coordinates so large that rounding exceeds the tolerance): at most 2^16 panels.
constexpr int maxDepth = 16;

double gauss(const CubicSpeed& speed, double from, double to) {
  const double middle = 0.5 * (from + to);
  const double half = 0.5 * (to - from);
  double sum = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    sum += weights[i] * (speed(middle - half * nodes[i]) + speed(middle + half * nodes[i]));
  return sum * half;
}

// The two halves are accepted when they agree with the whole panel: their difference bounds
// the error of the whole, and the halves are far more accurate than that.
double adapt(const CubicSpeed& speed, double from, double to, double whole, double tolerance, int depth) {
  const double middle = 0.5 * (from + to);
  const double left = gauss(speed, from, middle);
  const double right = gauss(speed, middle, to);
  const double refined = left + right;
  const double floor = 8 * std::numeric_limits<double>::epsilon() * std::abs(refined);
  if (depth >= maxDepth || std::abs(refined - whole) <= std::max(tolerance, floor)) return refined;
  return adapt(speed, from, middle, left, 0.5 * tolerance, depth + 1) +
         adapt(speed, middle, to, right, 0.5 * tolerance, depth + 1);
}

}  // namespace

double arcLength(const CubicSpeed& speed, double from, double to, double tolerance) {
  if (from == to) return 0;
  return adapt(speed, from, to, gauss(speed, from, to), tolerance, 0);
}

double arcLength(const Cubic& curve, double tolerance) { return arcLength(CubicSpeed(curve), 0, 1, tolerance); }

}  // namespace lumetra::geometry
