// Arc length and its inverse, checked against a long-double reference integration of the
// Bernstein-form derivative (independent of the quadrature and of the coefficient form).
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/geometry/ArcLength.h"
#include "app/geometry/ParameterAtLength.h"
#include "app/suites/AllSuites.h"
#include "host/ResultCodes.h"
#include "host/suites/RealBezierSuite.h"

namespace lumetra::geometry {
namespace {

using Real = long double;

// Arc lengths and the parameters found for them are compared with a slower, independent
// integration of the curve's speed. This function gives that speed, the magnitude of 3(u²(p1 - p0)
// + 2ut(p2 - p1) + t²(p3 - p2)) with u = 1 - t. referenceLength() sums it up to a chosen t, so it
// can check whole curves as well as the result of parameterAtLength(). The last test goes through
// the registered suite instead of calling the functions directly.
Real referenceSpeed(const Cubic& c, Real t) {
  const Real u = 1 - t;
  const Real x = 3 * (u * u * (c.p1.x - c.p0.x) + 2 * u * t * (c.p2.x - c.p1.x) + t * t * (c.p3.x - c.p2.x));
  const Real y = 3 * (u * u * (c.p1.y - c.p0.y) + 2 * u * t * (c.p2.y - c.p1.y) + t * t * (c.p3.y - c.p2.y));
  return std::sqrt(x * x + y * y);
}

// Composite Simpson rule over 2^18 intervals.
Real referenceLength(const Cubic& c, Real to = 1) {
  // Simpson's rule needs an even number of intervals. The count stays the same for a shorter
  // range, so a partial length is sampled more finely.
  constexpr int intervals = 1 << 18;
  const Real h = to / intervals;
  Real sum = referenceSpeed(c, 0) + referenceSpeed(c, to);
  // Inner points have weights 4, 2, 4 and so on, ending with 4; both ends have weight 1.
  // Multiplying i by h avoids the rounding error that repeated addition would build up.
  for (int i = 1; i < intervals; ++i)
    sum += (i % 2 ? 4 : 2) * referenceSpeed(c, i * h);
  return sum * h / 3;
}

struct CurveCase {
  std::string name;
  Cubic curve;
};

const std::vector<CurveCase>& curves() {
  // Names and order both matter: one test skips the cusp by its name and another takes the s-curve
  // by index 4. At the cusp both derivative components are zero at t = 0.5, so the speed has a
  // kink there.
  static const std::vector<CurveCase> all{
      {"straight line, even handles", {{0, 0}, {100.0 / 3, 0}, {200.0 / 3, 0}, {100, 0}}},
      {"straight line, handles at 0.33 and 0.66", {{0, 0}, {33, 0}, {66, 0}, {100, 0}}},
      {"straight line, handles retracted onto the anchors", {{0, 0}, {0, 0}, {100, 0}, {100, 0}}},
      {"quarter circle", {{100, 0}, {100, 55.228}, {55.228, 100}, {0, 100}}},
      {"s-curve", {{0, 0}, {150, -80}, {-50, 180}, {100, 100}}},
      {"loop", {{0, 0}, {200, 100}, {-100, 100}, {100, 0}}},
      {"cusp", {{0, 0}, {100, 100}, {0, 100}, {100, 0}}},
      {"one handle retracted", {{0, 0}, {0, 0}, {50, 100}, {100, 0}}},
      {"far from the origin and long",
       {{1e5, -1e5}, {1e5 + 4000, -1e5 + 3000}, {1e5 - 1000, -1e5 + 9000}, {1e5 + 5000, -1e5}}},
      {"shorter than the tolerance", {{10, 10}, {10.002, 10.001}, {10.004, 10.001}, {10.005, 10}}},
  };
  return all;
}

constexpr double tolerance = 0.01f;

TEST(CubicArcLength, IsWithinTheToleranceOfTheReference) {
  for (const auto& [name, curve] : curves()) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(arcLength(curve, tolerance), static_cast<double>(referenceLength(curve)), tolerance);
  }
}

TEST(CubicArcLength, TighterToleranceGivesATighterResult) {
  for (const auto& [name, curve] : curves()) {
    if (name == "cusp") continue;  // the reference rule converges too slowly at the kink for 1e-7
    SCOPED_TRACE(name);
    // The allowance is a hundred times the requested tolerance, which leaves room for the error of
    // the reference itself.
    EXPECT_NEAR(arcLength(curve, 1e-9), static_cast<double>(referenceLength(curve)), 1e-7);
  }
}

TEST(CubicArcLength, OfAPointIsZeroAndOfAStraightLineItsDistance) {
  EXPECT_EQ(arcLength(Cubic{{5, 5}, {5, 5}, {5, 5}, {5, 5}}, tolerance), 0.0);
  EXPECT_NEAR(arcLength(Cubic{{0, 0}, {1, 1}, {2, 2}, {30, 40}}, tolerance), 50.0, tolerance);
}

TEST(CubicParameterAtLength, ReachesTheRequestedLengthWithinTheTolerance) {
  for (const auto& [name, curve] : curves()) {
    SCOPED_TRACE(name);
    const double total = arcLength(curve, tolerance);
    double previous = 0;
    // The ends are left out, since they are clamped and have their own test. In between, t may not
    // fall as the length grows.
    for (int k = 1; k < 20; ++k) {
      const double length = total * k / 20;
      const double t = parameterAtLength(curve, length, total, tolerance);
      SCOPED_TRACE(k);
      ASSERT_GE(t, previous);
      ASSERT_LE(t, 1.0);
      // The length up to t is measured with the reference and not with arcLength(), so an error
      // common to both geometry functions cannot cancel out.
      EXPECT_NEAR(static_cast<double>(referenceLength(curve, t)), length, tolerance);
      previous = t;
    }
  }
}

TEST(CubicParameterAtLength, ClampsAtTheEnds) {
  const Cubic curve = curves()[4].curve;
  const double total = arcLength(curve, tolerance);
  EXPECT_EQ(parameterAtLength(curve, 0, total, tolerance), 0.0);
  EXPECT_EQ(parameterAtLength(curve, -3, total, tolerance), 0.0);
  // NaN fails every ordered comparison, so a plain "length <= 0" would let it through; the result
  // must still be the start.
  EXPECT_EQ(parameterAtLength(curve, std::nan(""), total, tolerance), 0.0);
  EXPECT_EQ(parameterAtLength(curve, total, total, tolerance), 1.0);
  EXPECT_EQ(parameterAtLength(curve, total + 5, total, tolerance), 1.0);
  // With a total of zero, a positive length lies past the end and gives 1.
  EXPECT_EQ(parameterAtLength(Cubic{{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0.5, 0, tolerance), 1.0);
}

TEST(RealBezierSuite, MeasuresThroughTheSuiteAndRefusesUnusableTolerances) {
  suites::SuiteRegistry registry;
  suites::registerRealBezierSuite(registry);
  const void* acquired = nullptr;
  ASSERT_EQ(registry.acquire(kAIRealBezierSuite, kAIRealBezierSuiteVersion, &acquired), kNoErr);
  const auto& suite = *static_cast<const AIRealBezierSuite*>(acquired);
  const AIRealPoint p0{0, 0}, p1{0, 0}, p2{100, 0}, p3{100, 0};
  AIRealBezier bezier;
  ASSERT_EQ(suite.SetBezier(&bezier, &p0, &p1, &p2, &p3), kNoErr);
  AIReal length = 0;
  ASSERT_EQ(suite.Length(&bezier, tolerance, &length), kNoErr);
  EXPECT_NEAR(length, 100.0, tolerance);
  AIReal t = 0;
  // With both handles retracted, x is 100(3t² - 2t³), which is 50 at t = 0.5.
  ASSERT_EQ(suite.TAtLength(&bezier, 50, length, tolerance, &t), kNoErr);
  EXPECT_NEAR(t, 0.5, 1e-4);  // symmetric curve: half the length at half the parameter
  // Zero and negative tolerances are refused with an error code, as is a missing target for the
  // curve.
  EXPECT_EQ(suite.Length(&bezier, 0, &length), kBadParameterErr);
  EXPECT_EQ(suite.TAtLength(&bezier, 50, length, -1, &t), kBadParameterErr);
  EXPECT_EQ(suite.SetBezier(nullptr, &p0, &p1, &p2, &p3), kBadParameterErr);
  registry.release(kAIRealBezierSuite, kAIRealBezierSuiteVersion);
}

}  // namespace
}  // namespace lumetra::geometry
