#include "app/geometry/ArcLength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lumetra::geometry {
namespace {

// Gauss-Kronrod pair: the 7-point Gauss-Legendre rule and its 15-point Kronrod extension, which
// reuses the Gauss nodes; their difference estimates the error of the 7-point rule and so bounds,
// with a wide margin, that of the 15-point result that is used.
constexpr std::array<double, 8> kronrodNodes{0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                             0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                             0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                             0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kronrodWeights{
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
// For the odd-numbered Kronrod nodes, which are the Gauss nodes.
constexpr std::array<double, 4> gaussWeights{0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                             0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// Bounds the work on curves whose speed the error estimate cannot settle (near-cusps at
// coordinates so large that rounding exceeds the tolerance): at most 2^16 panels.
constexpr int maxDepth = 16;

struct Panel {
  double value;
  double error;
};

Panel kronrod(const CubicSpeed& speed, double from, double to) {
  const double middle = 0.5 * (from + to);
  const double half = 0.5 * (to - from);
  const double centre = speed(middle);
  double kronrodSum = kronrodWeights[7] * centre;
  double gaussSum = gaussWeights[3] * centre;
  for (std::size_t i = 0; i < 7; ++i) {
    const double pair = speed(middle - half * kronrodNodes[i]) + speed(middle + half * kronrodNodes[i]);
    kronrodSum += kronrodWeights[i] * pair;
    if (i % 2 == 1) gaussSum += gaussWeights[i / 2] * pair;
  }
  return {kronrodSum * half, std::abs((kronrodSum - gaussSum) * half)};
}

double adapt(const CubicSpeed& speed, double from, double to, double tolerance, int depth) {
  const Panel panel = kronrod(speed, from, to);
  const double floor = 8 * std::numeric_limits<double>::epsilon() * std::abs(panel.value);
  if (depth >= maxDepth || panel.error <= std::max(tolerance, floor)) return panel.value;
  const double middle = 0.5 * (from + to);
  return adapt(speed, from, middle, 0.5 * tolerance, depth + 1) + adapt(speed, middle, to, 0.5 * tolerance, depth + 1);
}

}  // namespace

double arcLength(const CubicSpeed& speed, double from, double to, double tolerance) {
  if (from == to) return 0;
  return adapt(speed, from, to, tolerance, 0);
}

double arcLength(const Cubic& curve, double tolerance) {
  return arcLength(CubicSpeed(curve), 0, 1, tolerance);
}

}  // namespace lumetra::geometry
