#include "export/art/RasterizedArt.h"

#include "export/art/ImageDrawing.h"
#include "export/art/PngFile.h"
#include "export/page/ExportFiles.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

namespace {

void drawRendered(Canvas& canvas, AIArtHandle art, const std::string& fileName) {
  DocumentResources& resources = canvas.resources();
  const std::string fullPath = resources.folder + fileName;
  const PixelSize size = writePng(art, fullPath);
  if (debugMode) {
    pageStream << "\n// Actual PNG file dimensions, width = " << size.width << ", height = " << size.height;
  }
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  const AIRealRect b = canvasBounds(canvas, art);
  const double x = b.left + (b.right - b.left - size.width) / 2;
  const double y = b.top + (b.bottom - b.top - size.height) / 2;
  writeDrawImage(image, canvas, x, y);
  writeDebugFrame(canvas, b);
}

bool hasArtArea(AIArtHandle art) {
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  return hasArea(artBounds);
}

}  // namespace

void rasterizeArt(Canvas& canvas, AIArtHandle art, const std::string& fileName, int /*depth*/) {
  if (hasArtArea(art)) drawRendered(canvas, art, fileName);
}

void rasterizeArtToNewFile(Canvas& canvas, AIArtHandle art, int /*depth*/) {
  if (!hasArtArea(art)) return;
  drawRendered(canvas, art, claimUniqueFileName(canvas.resources().folder, "image", ".png", "the picture"));
}

}  // namespace CanvasExport
