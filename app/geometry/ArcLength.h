// Arc length of a cubic Bezier curve by adaptive Gauss-Kronrod quadrature of its speed.
#pragma once
#include "app/geometry/Cubic.h"

namespace lumetra::geometry {

// Length of the curve between the parameters from and to, within tolerance units; negative when
// to < from.
double arcLength(const CubicSpeed& speed, double from, double to, double tolerance);

// Length of the whole curve within tolerance units.
double arcLength(const Cubic& curve, double tolerance);

}  // namespace lumetra::geometry
