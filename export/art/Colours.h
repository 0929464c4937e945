// Host colours as canvas colour text, and fill styles: plain colours through the state mirror,
// gradients and patterns written in full every time.
#pragma once
#include <string>

#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// Components 0 to 1, as the host's conversion gives them in single precision.
struct RgbValue {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// Pattern, gradient and none have no colour space of their own; they read as black, which is
// also what a drop shadow without a colour of its own is drawn in.
RgbValue colourToRgb(const AIColor& colour);
// The quoted rgb form, or the rgba form when alpha is not 1.
std::string colourText(const AIColor& colour, double alpha);
// "pattern", "gradient", the colour text with alpha 1, or empty for none.
std::string fillStyleText(const AIColor& colour);
void writeFillStyle(Canvas& canvas, const AIColor& fill, int depth);

// Gray, process, custom and RGB: the kinds written as colour text.
bool isPlainColour(const AIColor& colour);
// Components times 255, truncated toward zero.
int colourByte(double component);

}  // namespace CanvasExport
