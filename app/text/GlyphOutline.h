// The outlines of shaped glyphs, for text the host cannot keep as text.
#pragma once
#include <vector>

#include "app/text/TextMeasure.h"

namespace lumetra::text {

struct OutlinePoint {
  double x = 0, y = 0;
};

// Straight pieces have their control points on their ends.
struct OutlineCurve {
  OutlinePoint c1, c2, end;
};

struct Contour {
  OutlinePoint start;
  std::vector<OutlineCurve> curves;
};

// The glyph's contours at size, in the units of size, y upwards, the glyph's own origin at (0, 0).
std::vector<Contour> glyphOutline(const ShapedGlyph& glyph, double size);

}  // namespace lumetra::text
