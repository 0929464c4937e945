/*
 * Builds the script text that places bitmaps on the canvas, along with their alt text and bounds.
 * imageElement and pictureChoice return expressions rather than statements, and such an expression
 * is what the scaled writeDrawImage takes as its source.
 */
#include "export/art/ImageDrawing.h"

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

std::string imageElement(const Image& image) {
  return "document.getElementById(\"" + image.id + "\")";
}

std::string pictureChoice(const Image& plain, const Image& dense) {
  return "picture(\"" + plain.id + "\", \"" + dense.id + "\")";
}

// Without a width and height, drawImage uses the image's natural size.
void writeDrawImage(const Image& image, const Canvas& canvas, double x, double y) {
  pageStream << "\n"
             << indent(0) << canvas.contextName << ".drawImage(" << imageElement(image) << ", " << fixed(x, 1) << ", "
             << fixed(y, 1) << ");";
}

void writeDrawImage(const std::string& source, const Canvas& canvas, double x, double y, double width, double height) {
  pageStream << "\n"
             << indent(0) << canvas.contextName << ".drawImage(" << source << ", " << coordinate(x) << ", "
             << coordinate(y) << ", " << coordinate(width) << ", " << coordinate(height) << ");";
}

void writeDrawImage(const Image& image, const Canvas& canvas, double x, double y, double width, double height) {
  writeDrawImage(imageElement(image), canvas, x, y, width, height);
}

void writeDebugFrame(const Canvas& canvas, const AIRealRect& rect) {
  if (!debugMode) return;
  // The save and restore pair undoes the red stroke and its width in the browser, so the values
  // recorded in the canvas state still hold and later strokes can go on skipping settings that
  // have not changed.
  const std::string lead = "\n" + indent(0) + canvas.contextName;
  pageStream << lead << ".save();" << lead << ".lineWidth = 1.0;" << lead << ".strokeStyle = \"rgb(255, 0, 0)\";"
             << lead << ".strokeRect(" << fixed(rect.left, 1) << ", " << fixed(rect.top, 1) << ", "
             << fixed(rect.right - rect.left, 1) << ", " << fixed(rect.bottom - rect.top, 1) << ");" << lead
             << ".restore();";
}

std::string altText(AIArtHandle art) {
  ai::UnicodeString name;
  AIBoolean isDefaultName = false;
  sAIArt->GetArtName(art, name, &isDefaultName);
  std::string text = name.as_Platform();
  // The suffix is removed while the name still has its punctuation, before the clean-up reduces it
  // to letters, digits and spaces.
  stripCallSuffix(text);
  cleanName(text, false);
  return text;
}

AIRealRect canvasBounds(const Canvas& canvas, AIArtHandle art) {
  AIRealRect bounds;
  sAIArt->GetArtBounds(art, &bounds);
  canvas.transformRect(bounds);
  return bounds;
}

}  // namespace CanvasExport
