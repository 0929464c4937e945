// Art the canvas cannot express, rendered by the host into a PNG and drawn centred on its bounds.
#pragma once
#include <string>

#include "export/page/Canvas.h"

namespace CanvasExport {

// Renders art into fileName in the page's folder (overwriting a file of that name) and draws it.
// Art without area writes no file and draws nothing.
void rasterizeArt(Canvas& canvas, AIArtHandle art, const std::string& fileName, int depth);
// The same into the first free name image1.png, image2.png, ..., claimed for this export alone.
void rasterizeArtToNewFile(Canvas& canvas, AIArtHandle art, int depth);

}  // namespace CanvasExport
