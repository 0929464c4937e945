// Placed art: a linked image file drawn with the placed object's own matrix.
#pragma once
#include "export/page/Canvas.h"

namespace CanvasExport {

void drawPlacedArt(Canvas& canvas, AIArtHandle art, int depth);

}  // namespace CanvasExport
