/*
 * Draws art as a picture in two ways that share one routine: it renders the PNG, centres it and
 * writes the draw statement. Both ways first require bounds with an area and then a granted
 * takePicture(), and differ only in where the file name comes from.
 */
#include "export/art/RasterizedArt.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "export/art/ImageDrawing.h"
#include "export/art/Picture.h"
#include "export/art/PngFile.h"
#include "export/page/ExportFiles.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

namespace {

void drawRendered(Canvas& canvas, AIArtHandle art, const std::string& fileName) {
  const AIRealRect b = canvasBounds(canvas, art);
  const std::optional<PixelGrid> grid = pixelGridOf(canvas, art, b);
  // Without a pixel grid an empty rectangle is passed on, and the picture is centred on the plain
  // canvas bounds instead.
  const Picture picture = writePicture(canvas, art, fileName, grid ? grid->inArtwork : AIRealRect{});
  if (debugMode) {
    pageStream << "\n// Actual PNG file dimensions, width = " << picture.png.size.width
               << ", height = " << picture.png.size.height;
  }
  const AIRealRect& area = grid ? grid->onCanvas : b;
  // Half the leftover space goes on each side: an area from 10 to 110 with a picture 96 wide gives
  // 10 + (100 - 96) / 2 = 12. A larger picture overhangs evenly.
  const double x = area.left + (area.right - area.left - picture.width()) / 2;
  const double y = area.top + (area.bottom - area.top - picture.height()) / 2;
  writeDrawPicture(picture, canvas, x, y);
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
  // The name is claimed after both tests, so skipped art uses up no file name.
  if (!hasArtArea(art) || !canvas.resources().pictures.takePicture()) return;
  drawRendered(canvas, art, claimUniqueFileName(canvas.resources().folder, "image", ".png", "the picture"));
}

}  // namespace CanvasExport
