// PNG files of art, rendered by the host into the page's folder, and their pixel size read back.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "export/page/PictureBudget.h"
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
// A file of the page's folder written by the host into a data filter, complete or absent: a write
// that fails throws FileError. readBack, when given, reads the finished file before it takes its
// name (which may happen only at the export's end).
void writeThroughHost(const std::string& fullPath, const std::function<AIErr(AIDataFilter)>& write,
                      const std::function<void(const std::string&)>& readBack = {});
struct WrittenPng {
  PixelSize size;
  // Pixels per pixel of the page at one pixel per unit: 1, unless the picture budget lowered the
  // resolution. A PNG whose resolution is not 1 is drawn scaled by its inverse, at the size it
  // would have had.
  double resolution = 1;
  double scale = 1;    // pixels per unit
  AIRealRect covered;  // the part of the artwork its pixels show
};

// A PNG the host cannot render reads as 0 by 0; one that cannot be written throws FileError,
// and the file is then left as it was.
// Returns the pixel size of what was written (the file may take its name only at the export's end).
// area, when not empty, is the part of the artwork the PNG shows (its crop box), else the art's bounds.
WrittenPng writePng(AIArtHandle art, const std::string& fullPath, PictureBudget& budget, const AIRealRect& area = {});
// The same picture at twice plain's pixels per unit over exactly plain's part of the artwork, so
// that it is drawn where plain is drawn; none when plain is empty or the budget has no finer
// pixels left.
std::optional<WrittenPng> writeDensePng(AIArtHandle art, const std::string& fullPath, PictureBudget& budget,
                                        const WrittenPng& plain);
// 0 by 0 unless the file starts with a PNG signature and an IHDR chunk.
PixelSize readPngSize(const std::string& fullPath);

}  // namespace CanvasExport
