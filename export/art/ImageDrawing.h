// The statements shared by every bitmap: the drawImage call, the debug outline, the alt text.
#pragma once
#include <string>

#include "export/page/Canvas.h"
#include "export/page/ImageCollection.h"

namespace CanvasExport {

// The script expression of an image's element.
std::string imageElement(const Image& image);
// The script expression of whichever of two images suits the screen's density (the page's
// picture function).
std::string pictureChoice(const Image& plain, const Image& dense);
// Always at the indentation of depth 0, whatever the nesting.
void writeDrawImage(const Image& image, const Canvas& canvas, double x, double y);
// The same, scaled to width by height; source is the script expression of the element.
void writeDrawImage(const std::string& source, const Canvas& canvas, double x, double y, double width, double height);
void writeDrawImage(const Image& image, const Canvas& canvas, double x, double y, double width, double height);
// Debug mode only: a red outline at the art's canvas bounds, outside the state mirror.
void writeDebugFrame(const Canvas& canvas, const AIRealRect& rect);
// The art's name without a call suffix, as letters, digits and spaces.
std::string altText(AIArtHandle art);
// The art's bounds in canvas coordinates.
AIRealRect canvasBounds(const Canvas& canvas, AIArtHandle art);

}  // namespace CanvasExport
