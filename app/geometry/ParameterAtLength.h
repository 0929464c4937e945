// Inverse of the arc length: the parameter at which a cubic Bezier curve has run a given length.
#pragma once
#include "app/geometry/Cubic.h"

namespace lumetra::geometry {

// The parameter t in [0, 1] whose arc length from p0 is length, to within tolerance units;
// totalLength, the curve's whole length, gives the first guess and the ends: 0 for a length at
// or below 0, 1 for one at or above totalLength.
double parameterAtLength(const Cubic& curve, double length, double totalLength, double tolerance);

}  // namespace lumetra::geometry
