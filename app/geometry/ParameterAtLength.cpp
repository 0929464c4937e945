#include "app/geometry/ParameterAtLength.h"

#include <cmath>

#include "app/geometry/ArcLength.h"

namespace lumetra::geometry {
namespace {

// The error budget splits into a quarter for the first integral from 0, a quarter for the
// stopping test (or an eighth for a step that is accepted unmeasured) and a quarter for all the
// short integrals of the steps together.
constexpr int maxSteps = 40;
constexpr double stepShare = 1.0 / (4 * maxSteps);

// A Newton step misses the root by the integral of (speed - velocity) over the step, about half
// the change of speed times the step while the speed changes little over it. A miss that small
// needs no further integral.
bool isCloseEnough(double velocity, double nextVelocity, double step, double tolerance) {
  const double change = std::abs(nextVelocity - velocity);
  return change <= 0.25 * velocity && 0.5 * change * std::abs(step) <= 0.125 * tolerance;
}

}  // namespace

// Newton's method on s(t) - length, with s'(t) the speed. Each step integrates only from the
// previous parameter to the next, so the cost of a step is one short panel. A step that would
// leave the bracket around the root (or a speed of zero at a cusp) bisects the bracket instead.
double parameterAtLength(const Cubic& curve, double length, double totalLength, double tolerance) {
  if (!(length > 0)) return 0;
  if (!(length < totalLength)) return 1;
  const CubicSpeed speed(curve);
  double low = 0;
  double high = 1;
  double t = length / totalLength;
  double reached = arcLength(speed, 0, t, 0.25 * tolerance);
  for (int step = 0; step < maxSteps; ++step) {
    const double error = reached - length;
    if (std::abs(error) <= 0.25 * tolerance) break;
    (error < 0 ? low : high) = t;
    const double velocity = speed(t);
    double next = velocity > 0 ? t - error / velocity : low;
    if (!(next > low && next < high)) {
      next = 0.5 * (low + high);
    } else if (isCloseEnough(velocity, speed(next), next - t, tolerance)) {
      return next;
    }
    if (next == t) break;
    reached += arcLength(speed, t, next, stepShare * tolerance);
    t = next;
  }
  return t;
}

}  // namespace lumetra::geometry
