// A picture of art as the page draws it: its PNG file at one pixel per unit and, on a page that
// fits dense screens, the same picture at twice the pixels, which the page draws instead on a
// screen of more than one pixel per unit.
#pragma once
#include <optional>
#include <string>

#include "export/art/PngFile.h"
#include "export/page/Canvas.h"
#include "export/page/ImageCollection.h"

namespace CanvasExport {

struct Picture {
  WrittenPng png;
  Image* image = nullptr;
  const Image* dense = nullptr;  // none on the specified page, or when the budget has no pixels left
  // The size it is drawn at: the size it would have had at one pixel per unit.
  double width() const { return png.size.width / png.resolution; }
  double height() const { return png.size.height / png.resolution; }
};

// The whole canvas pixels that the art's bounds touch, and the same area in artwork coordinates: a
// picture rendered on them and drawn at a whole position is smoothed once, by the renderer, not a
// second time by the canvas. None where the canvas maps the artwork by more than a translation and
// flips (symbol art is placed by the host), or where the picture has more pixels than points.
struct PixelGrid {
  AIRealRect onCanvas;
  AIRealRect inArtwork;
};
// bounds are the art's bounds on the canvas.
std::optional<PixelGrid> pixelGridOf(const Canvas& canvas, AIArtHandle art, const AIRealRect& bounds);

// Writes fileName in the page's folder (and fileName with "-2x" before ".png" for the dense
// twin), and adds their images, named after the art.
Picture writePicture(Canvas& canvas, AIArtHandle art, const std::string& fileName, const AIRealRect& area = {});
// The drawImage call that draws the picture with its top left corner at x, y.
void writeDrawPicture(const Picture& picture, const Canvas& canvas, double x, double y);

}  // namespace CanvasExport
