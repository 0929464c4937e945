// What every canvas of one export shares: the bitmaps, the pattern and symbol definitions and the
// output folder.
#pragma once
#include <string>

#include "export/page/Canvas.h"
#include "export/page/ImageCollection.h"
#include "export/page/PatternCollection.h"
#include "export/page/PictureBudget.h"

namespace CanvasExport {

struct DocumentResources {
  ImageCollection images;
  PatternCollection patterns;
  std::string folder;  // ends with the path separator
  PictureBudget pictures;
  bool drawsIsolatedLayers = false;  // the page needs its layer functions
  // Hidden canvases that hold radial gradients for text that stretches them into ellipses.
  CanvasCollection gradientTiles;
};

}  // namespace CanvasExport
