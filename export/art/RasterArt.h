// Raster art: a bitmap stored in the document, written as a PNG beside the page.
#pragma once
#include "export/page/Canvas.h"

namespace CanvasExport {

void drawRasterArt(Canvas& canvas, AIArtHandle art, int depth);

}  // namespace CanvasExport
