/*
 * Renders art to a PNG and, for dense screens, to a finer second one, registers both as images and
 * writes the drawImage call that shows them. A caller may first ask pixelGridOf for an area of
 * whole canvas pixels, which writePicture then takes as its crop. The Picture that comes back
 * carries the sizes and images writeDrawPicture needs. Both files draw on the one picture budget
 * in the document's resources.
 */
#include "export/art/Picture.h"

#include <algorithm>
#include <cmath>

#include "export/art/Effects.h"
#include "export/art/ImageDrawing.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// A name that needs no escaping in the page's src, so that the page names the file as it is.
std::string denseFileName(const std::string& fileName) {
  const std::string extension = ".png";
  // "map.png" becomes "map-2x.png"; the test is case-sensitive, so "map.PNG" becomes
  // "map.PNG-2x.png".
  if (fileName.ends_with(extension)) return fileName.substr(0, fileName.size() - extension.size()) + "-2x" + extension;
  return fileName + "-2x" + extension;
}

Image& addPictureImage(DocumentResources& resources, const std::string& fileName, AIArtHandle art) {
  Image& image = resources.images.addImage(fileName);
  image.isPlaced = false;
  image.alt = altText(art);
  return image;
}

}  // namespace

std::optional<PixelGrid> pixelGridOf(const Canvas& canvas, AIArtHandle art, const AIRealRect& bounds) {
  const State& state = canvas.currentState();
  const AIRealMatrix& m = state.internalTransform;
  if (state.isProcessingSymbol || m.b != 0 || m.c != 0 || std::fabs(m.a) != 1 || std::fabs(m.d) != 1) return {};
  AIRealRect artBounds;
  sAIArt->GetArtBounds(art, &artBounds);
  if (pngScaleFactor(artBounds.right - artBounds.left, artBounds.top - artBounds.bottom) != 1) return {};
  // Rounds outwards, so 10.3 to 20.6 becomes 10 to 21; min and max put the sides in order after a
  // flip.
  const AIRealRect onCanvas{
      std::floor(std::min(bounds.left, bounds.right)), std::floor(std::min(bounds.top, bounds.bottom)),
      std::ceil(std::max(bounds.left, bounds.right)), std::ceil(std::max(bounds.top, bounds.bottom))};
  const double x0 = (onCanvas.left - m.tx) / m.a, x1 = (onCanvas.right - m.tx) / m.a;
  // Undoes the canvas mapping; the divisor is 1 or -1 here. With d = -1 and ty = 100, canvas rows
  // 10 and 30 give artwork 90 and 70, so the top is the larger value.
  const double y0 = (onCanvas.top - m.ty) / m.d, y1 = (onCanvas.bottom - m.ty) / m.d;
  return PixelGrid{onCanvas, {std::min(x0, x1), std::max(y0, y1), std::max(x0, x1), std::min(y0, y1)}};
}

Picture writePicture(Canvas& canvas, AIArtHandle art, const std::string& fileName, const AIRealRect& area) {
  DocumentResources& resources = canvas.resources();
  Picture picture;
  picture.png = writePng(art, resources.folder + fileName, resources.pictures, area);
  picture.image = &addPictureImage(resources, fileName, art);
  // A lit surface has no finer twin: the dense screen enlarges the one picture, as the browser
  // enlarges its lighting.
  if (!pageFormat.fitsScreenDensity() || isLitByFilter(art) || !resources.pictures.takePicture()) return picture;
  const std::string denseName = denseFileName(fileName);
  if (writeDensePng(art, resources.folder + denseName, resources.pictures, picture.png)) {
    // picture.image is used again after this second addImage, so the collection must not move its
    // images as it grows.
    picture.dense = &addPictureImage(resources, denseName, art);
    picture.image->dense = picture.dense;
  }
  return picture;
}

void writeDrawPicture(const Picture& picture, const Canvas& canvas, double x, double y) {
  // The page picks one of two files of different pixel sizes, so the drawn size has to be given.
  if (picture.dense != nullptr) {
    writeDrawImage(pictureChoice(*picture.image, *picture.dense), canvas, x, y, picture.width(), picture.height());
  } else if (picture.png.resolution != 1) {
    writeDrawImage(*picture.image, canvas, x, y, picture.width(), picture.height());
  } else {
    writeDrawImage(*picture.image, canvas, x, y);
  }
}

}  // namespace CanvasExport
