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
  const WrittenPng png = writePng(art, resources.folder + fileName, resources.pictures);
  if (debugMode) {
    pageStream << "\n// Actual PNG file dimensions, width = " << png.size.width << ", height = " << png.size.height;
  }
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  const AIRealRect b = canvasBounds(canvas, art);
  // A picture rendered at a lower resolution is drawn at the size it would have had.
  const double width = png.size.width / png.resolution;
  const double height = png.size.height / png.resolution;
  const double x = b.left + (b.right - b.left - width) / 2;
  const double y = b.top + (b.bottom - b.top - height) / 2;
  if (png.resolution < 1) {
    writeDrawImage(image, canvas, x, y, width, height);
  } else {
    writeDrawImage(image, canvas, x, y);
  }
  writeDebugFrame(canvas, b);
}

bool hasArtArea(AIArtHandle art) {
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  return hasArea(artBounds);
}

}  // namespace

void rasterizeArt(Canvas& canvas, AIArtHandle art, const std::string& fileName, int /*depth*/) {
  if (hasArtArea(art) && canvas.resources().pictures.takePicture()) drawRendered(canvas, art, fileName);
}

void rasterizeArtToNewFile(Canvas& canvas, AIArtHandle art, int /*depth*/) {
  if (!hasArtArea(art) || !canvas.resources().pictures.takePicture()) return;
  drawRendered(canvas, art, claimUniqueFileName(canvas.resources().folder, "image", ".png", "the picture"));
}

}  // namespace CanvasExport
