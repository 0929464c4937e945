// Linear and radial gradients as canvas gradient objects with their colour stops.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// Leaves the depth raised by one when the gradient needs a transform of its own.
void writeGradient(Canvas& canvas, const AIGradientStyle& style, int depth);

// True when the matrix only mirrors and moves, so points can be converted one by one.
bool isAxisAligned(const AIRealMatrix& m);

}  // namespace CanvasExport
