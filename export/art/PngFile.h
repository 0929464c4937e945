// PNG files of art, rendered by the host into the page's folder, and their pixel size read back.
#pragma once
#include <string>

#include "host/AITypes.h"

namespace CanvasExport {

struct PixelSize {
  uint32_t width = 0;
  uint32_t height = 0;
};

// Art without area has no pixels to show and no resolution that fits it: it gets no PNG.
bool hasArea(const AIRealRect& bounds);
// Pixels per point: at least one pixel on the smaller side, at most 65535 on the larger.
double pngScaleFactor(double width, double height);
// Statuses of the host calls are not examined: a PNG that failed reads as 0 by 0.
void writePng(AIArtHandle art, const std::string& fullPath);
// 0 by 0 unless the file starts with a PNG signature and an IHDR chunk.
PixelSize readPngSize(const std::string& fullPath);

}  // namespace CanvasExport
