#include "export/art/RasterArt.h"

#include <cmath>
#include <optional>

#include "export/art/CanvasSpace.h"
#include "export/art/Effects.h"
#include "export/art/ImageDrawing.h"
#include "export/art/Picture.h"
#include "export/art/PngFile.h"
#include "export/page/ExportFiles.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/FilePath.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/ImageSuites.h"

namespace CanvasExport {
namespace {

// The PNG is named after the file the raster was made from, if any.
std::string baseName(const std::string& sourcePath) {
  if (sourcePath.empty()) return "image";
  std::string name = ai::FilePath(ai::UnicodeString(sourcePath)).GetFileNameNoExt().as_Platform();
  return name.empty() ? "image" : name;
}

// The raster's own image file, drawn with the raster's own mapping of its pixels: no picture of
// it is resampled onto a grid of its bounds first.
void drawOwnPixels(Canvas& canvas, AIArtHandle art, const AIRealMatrix& pixelsToCanvas, const std::string& base,
                   const std::string& extension, int depth) {
  DocumentResources& resources = canvas.resources();
  const std::string fileName = claimUniqueFileName(resources.folder, base, extension, "the picture");
  writeThroughHost(resources.folder + fileName,
                   [&](AIDataFilter filter) { return sAIRaster->WriteRasterImage(art, filter); });
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  canvas.setStateDepth(depth + 1);
  pageStream << "\n" << indent(depth + 1) << canvas.contextName << ".transform(";
  writeMatrix(pixelsToCanvas);
  pageStream << ");";
  writeDrawImage(image, canvas, 0, 0);
  canvas.setStateDepth(depth);
  writeDebugFrame(canvas, canvasBounds(canvas, art));
}

// Many pixels to a canvas pixel: the browser averages them where it draws the SVG, and so does the
// render service's picture, where drawImage samples a few. A format the service cannot read is
// drawn from its own pixels all the same.
bool isFarReduced(const AIRealMatrix& m, const std::string& extension) {
  constexpr double farReduced = 0.5;
  const bool isRenderable = extension == ".png" || extension == ".jpg";
  return isRenderable && (std::hypot(m.a, m.b) < farReduced || std::hypot(m.c, m.d) < farReduced);
}

}  // namespace

void drawRasterArt(Canvas& canvas, AIArtHandle art, int depth) {
  ai::UnicodeString source;
  sAIRaster->GetRasterFilePath(art, source);
  if (debugMode)
    pageStream << "\n" << indent(depth) << "// Raster file path from art = " << commentSafe(source.as_Platform());
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  DocumentResources& resources = canvas.resources();
  if (!hasArea(artBounds) || !resources.pictures.takePicture()) return;
  ai::UnicodeString extension;
  sAIRaster->GetRasterImageExtension(art, extension);
  AIRealMatrix pixels;
  check(sAIRaster->GetRasterMatrix(art, &pixels));
  const AIRealMatrix pixelsToCanvas = toCanvasSpace(canvas, pixels);
  if (!extension.empty() && !isFarReduced(pixelsToCanvas, extension.as_Platform())) {
    drawOwnPixels(canvas, art, pixelsToCanvas, baseName(source.as_Platform()), extension.as_Platform(), depth);
    return;
  }
  writeOpacity(canvas, parentOpacity(canvas, depth), depth);
  const std::string fileName =
      claimUniqueFileName(resources.folder, baseName(source.as_Platform()), ".png", "the picture");
  const AIRealRect bounds = canvasBounds(canvas, art);
  // The original page draws the picture from the bounds' top left corner, half a pixel off where
  // a side is not whole (the renderer centres its pixels on the bounds); the modern page renders
  // it on the canvas pixels the bounds touch, where its twin's pixels lie on the dense screen's.
  const std::optional<PixelGrid> grid =
      pageFormat.fitsScreenDensity() ? pixelGridOf(canvas, art, bounds) : std::optional<PixelGrid>{};
  const Picture picture = writePicture(canvas, art, fileName, grid ? grid->inArtwork : AIRealRect{});
  double x = grid ? grid->onCanvas.left : bounds.left;
  double y = grid ? grid->onCanvas.top : bounds.top;
  if (!grid && pageFormat.fitsScreenDensity()) {
    x += (bounds.right - bounds.left - picture.width()) / 2;
    y += (bounds.bottom - bounds.top - picture.height()) / 2;
  }
  writeDrawPicture(picture, canvas, x, y);
  writeDebugFrame(canvas, bounds);
}

}  // namespace CanvasExport
