// The host's "AI Real Bezier Suite", answered by the application's own curve measurement.
#pragma once
#include "host/suites/RealBezierSuite.h"

namespace lumetra::suites {

// The suite's function table, to register under kAIRealBezierSuite, kAIRealBezierSuiteVersion.
const AIRealBezierSuite& realBezierSuite();

}  // namespace lumetra::suites
