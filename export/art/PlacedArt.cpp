/*
 * Draws a linked image file by writing a transform from the file's pixels to the canvas, then a
 * drawImage centred on the origin. The two belong together: the matrix puts the origin at the
 * middle of the art's canvas bounds, and the image is offset by half its size to match. The
 * transform is written one state depth deeper, and the depth is put back afterwards.
 */
#include "export/art/PlacedArt.h"

#include "export/art/ImageDrawing.h"
#include "export/art/JpegDensity.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/suites/ImageSuites.h"

namespace CanvasExport {
namespace {

// The placed matrix turned to the canvas's downward y axis, centred on the art's canvas bounds,
// scaled from the file's points to its pixels.
AIRealMatrix imageMatrix(AIArtHandle art, const AIRealRect& bounds, const std::string& path) {
  AIRealMatrix m;
  sAIPlaced->GetPlacedMatrix(art, &m);
  m.c = -m.c;
  m.d = -m.d;
  // The centre replaces the translation of the placed matrix. It is already in canvas units, so
  // the scaling below leaves it alone.
  m.tx = (bounds.left + bounds.right) / 2;
  m.ty = (bounds.top + bounds.bottom) / 2;
  // A density of 144 gives 0.5: two file pixels to a point.
  const double scale = 72 / readJpegDensity(path);
  m.a *= scale;
  m.b *= scale;
  m.c *= scale;
  m.d *= scale;
  return m;
}

}  // namespace

void drawPlacedArt(Canvas& canvas, AIArtHandle art, int depth) {
  int16_t type = kAINoPlacedType;
  sAIPlaced->GetPlacedType(art, &type);
  if (debugMode) pageStream << "\n" << indent(depth) << "// Placed art type = " << type;
  if (type == kAINoPlacedType) return;
  ai::UnicodeString filePath;
  sAIPlaced->GetPlacedFilePath(art, filePath);
  const std::string path = filePath.as_Platform();
  if (debugMode) pageStream << "\n" << indent(depth) << "// Placed art file path = " << commentSafe(path);
  Image& image = canvas.resources().images.addImage(path);
  image.isPlaced = true;
  image.alt = altText(art);
  const AIRealRect bounds = canvasBounds(canvas, art);
  writeDebugFrame(canvas, bounds);
  canvas.setStateDepth(depth + 1);
  pageStream << "\n" << indent(depth + 1) << canvas.contextName << ".transform(";
  writeMatrix(imageMatrix(art, bounds, path));
  pageStream << ");";
  AIRasterRecord info;
  sAIPlaced->GetRasterInfo(art, &info);
  const float width = static_cast<float>(info.bounds.right);
  const float height = static_cast<float>(info.bounds.bottom);
  // Right and bottom serve as width and height, which relies on the raster's bounds starting at 0,
  // 0. A 300 by 200 image is drawn at -150, -100.
  writeDrawImage(image, canvas, -(width / 2), -(height / 2));
  canvas.setStateDepth(depth);
}

}  // namespace CanvasExport
