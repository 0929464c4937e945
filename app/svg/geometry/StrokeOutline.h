#pragma once
// The area a stroke covers, as a fill: for strokes the host cannot draw with one pen width, as
// under a non-uniform scale or a skew, where SVG's pen is stretched with the drawing.

#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct Pen {
  double width = 1;
  int cap = 0;   // 0 butt, 1 round, 2 square
  int join = 0;  // 0 miter, 1 round, 2 bevel
  double miterLimit = 4;
};

// Whether a pen of this width, drawn under m, varies in width by a visible amount around a path
// (more than a tenth of a pixel): one pen width cannot stand for it then.
bool isPenDistorted(const Matrix& m, double width);

// The stroke's area in the outline's own space, as closed polygons that all turn the same way, so
// that their union fills under the nonzero rule. Curves are flattened finely enough that, once
// mapped through `toDevice`, the outline is within a twentieth of a pixel of the true one (the
// page rounds its coordinates to a tenth).
PathGeometry strokeOutline(const PathGeometry& geometry, const Pen& pen, const Matrix& toDevice);

}  // namespace lumetra::svg
