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

// The whole canvas pixels that the art's bounds touch, and the same area in artwork coordinates: a
// picture rendered on them and drawn at a whole position is smoothed once, by the renderer, not a
// second time by the canvas. None where the canvas maps the artwork by more than a translation and
// flips (symbol art is placed by the host), or where the picture has more pixels than points.
struct PixelGrid {
  AIRealRect onCanvas;
  AIRealRect inArtwork;
};

std::optional<PixelGrid> pixelGridOf(const Canvas& canvas, AIArtHandle art, const AIRealRect& bounds) {
  const State& state = canvas.currentState();
  const AIRealMatrix& m = state.internalTransform;
  if (state.isProcessingSymbol || m.b != 0 || m.c != 0 || std::fabs(m.a) != 1 || std::fabs(m.d) != 1) return {};
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  if (pngScaleFactor(artBounds.right - artBounds.left, artBounds.top - artBounds.bottom) != 1) return {};
  const AIRealRect onCanvas{
      std::floor(std::min(bounds.left, bounds.right)), std::floor(std::min(bounds.top, bounds.bottom)),
      std::ceil(std::max(bounds.left, bounds.right)), std::ceil(std::max(bounds.top, bounds.bottom))};
  const double x0 = (onCanvas.left - m.tx) / m.a, x1 = (onCanvas.right - m.tx) / m.a;
  const double y0 = (onCanvas.top - m.ty) / m.d, y1 = (onCanvas.bottom - m.ty) / m.d;
  return PixelGrid{onCanvas, {std::min(x0, x1), std::max(y0, y1), std::max(x0, x1), std::min(y0, y1)}};
}

void drawRendered(Canvas& canvas, AIArtHandle art, const std::string& fileName) {
  const AIRealRect b = canvasBounds(canvas, art);
  const std::optional<PixelGrid> grid = pixelGridOf(canvas, art, b);
  const Picture picture = writePicture(canvas, art, fileName, grid ? grid->inArtwork : AIRealRect{});
  if (debugMode) {
    pageStream << "\n// Actual PNG file dimensions, width = " << picture.png.size.width
               << ", height = " << picture.png.size.height;
  }
  const AIRealRect& area = grid ? grid->onCanvas : b;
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
  if (!hasArtArea(art) || !canvas.resources().pictures.takePicture()) return;
  drawRendered(canvas, art, claimUniqueFileName(canvas.resources().folder, "image", ".png", "the picture"));
}

}  // namespace CanvasExport
