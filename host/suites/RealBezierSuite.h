// Measurement of cubic Bezier curves: arc length and the parameter at a given arc length.
#pragma once
#include "host/AITypes.h"

constexpr const char* kAIRealBezierSuite = "AI Real Bezier Suite";
constexpr int32_t kAIRealBezierSuiteVersion = aiSuiteVersion(4);

struct AIRealBezier {
  AIRealPoint p0, p1, p2, p3;
};

struct AIRealBezierSuite {
  AIErr (*SetBezier)(AIRealBezier* bezier, const AIRealPoint* p0, const AIRealPoint* p1, const AIRealPoint* p2,
                     const AIRealPoint* p3);
  // Arc length to within flatness artwork units.
  AIErr (*Length)(const AIRealBezier* bezier, AIReal flatness, AIReal* length);
  // The parameter (0 to 1) at which the arc length from p0 reaches length, to within flatness;
  // totalLength is the curve's whole length as Length gave it.
  AIErr (*TAtLength)(const AIRealBezier* bezier, AIReal length, AIReal totalLength, AIReal flatness, AIReal* t);
};

extern const AIRealBezierSuite* sAIRealBezier;
