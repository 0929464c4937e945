// Matrices that place something (a gradient, pattern tiles, a symbol) into the space the canvas's
// statements are written in.
#pragma once
#include "export/page/Canvas.h"

namespace CanvasExport {

// m, then the canvas's own mapping; inside a symbol definition the host's matrix conversion takes
// the place of that mapping, as its point conversion does for the points drawn there.
AIRealMatrix toCanvasSpace(const Canvas& canvas, const AIRealMatrix& m);

}  // namespace CanvasExport
