/*
 * Maps a matrix with one of two host calls, chosen by the canvas's current state, and works on a
 * copy so m stays unchanged.
 */
#include "export/art/CanvasSpace.h"

#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

AIRealMatrix toCanvasSpace(const Canvas& canvas, const AIRealMatrix& m) {
  AIRealMatrix result = m;
  if (canvas.currentState().isProcessingSymbol) {
    check(sAIHardSoft->AIRealMatrixHarden(&result));
  } else {
    check(sAIRealMath->AIRealMatrixConcat(&m, &canvas.currentState().internalTransform, &result));
  }
  return result;
}

}  // namespace CanvasExport
