// The host's "AI Real Bezier Suite", answered by the application's own curve measurement.
#include "host/suites/RealBezierSuite.h"

#include "app/geometry/ArcLength.h"
#include "app/geometry/ParameterAtLength.h"
#include "app/suites/AllSuites.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

geometry::Cubic cubicOf(const AIRealBezier& bezier) {
  return {
      {bezier.p0.h, bezier.p0.v}, {bezier.p1.h, bezier.p1.v}, {bezier.p2.h, bezier.p2.v}, {bezier.p3.h, bezier.p3.v}};
}

// A tolerance that is not positive would ask the quadrature for more than it can give.
bool isUsableTolerance(AIReal flatness) {
  return flatness > 0;
}

AIErr setBezier(AIRealBezier* bezier, const AIRealPoint* p0, const AIRealPoint* p1, const AIRealPoint* p2,
                const AIRealPoint* p3) {
  if (!bezier || !p0 || !p1 || !p2 || !p3) return kBadParameterErr;
  *bezier = {*p0, *p1, *p2, *p3};
  return kNoErr;
}

AIErr length(const AIRealBezier* bezier, AIReal flatness, AIReal* result) {
  if (!bezier || !result || !isUsableTolerance(flatness)) return kBadParameterErr;
  *result = geometry::arcLength(cubicOf(*bezier), flatness);
  return kNoErr;
}

AIErr tAtLength(const AIRealBezier* bezier, AIReal length, AIReal totalLength, AIReal flatness, AIReal* t) {
  if (!bezier || !t || !isUsableTolerance(flatness)) return kBadParameterErr;
  *t = geometry::parameterAtLength(cubicOf(*bezier), length, totalLength, flatness);
  return kNoErr;
}

constexpr AIRealBezierSuite realBezierSuite{.SetBezier = setBezier, .Length = length, .TAtLength = tAtLength};

}  // namespace

void registerRealBezierSuite(SuiteRegistry& registry) {
  registry.add(kAIRealBezierSuite, kAIRealBezierSuiteVersion, &realBezierSuite);
}

}  // namespace lumetra::suites
