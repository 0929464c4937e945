#include "export/art/RasterArt.h"

#include "export/art/ImageDrawing.h"
#include "export/art/PngFile.h"
#include "export/page/ExportFiles.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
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

}  // namespace

void drawRasterArt(Canvas& canvas, AIArtHandle art, int depth) {
  ai::UnicodeString source;
  sAIRaster->GetRasterFilePath(art, source);
  if (debugMode)
    pageStream << "\n" << indent(depth) << "// Raster file path from art = " << commentSafe(source.as_Platform());
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  if (!hasArea(artBounds)) return;
  DocumentResources& resources = canvas.resources();
  const std::string fileName =
      claimUniqueFileName(resources.folder, baseName(source.as_Platform()), ".png", "the picture");
  writePng(art, resources.folder + fileName);
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  const AIRealRect bounds = canvasBounds(canvas, art);
  writeDrawImage(image, canvas, bounds.left, bounds.top);
  writeDebugFrame(canvas, bounds);
}

}  // namespace CanvasExport
