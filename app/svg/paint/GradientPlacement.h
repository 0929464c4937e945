#pragma once
// Where a gradient lies on the page, as origin, angle, length and matrix.

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

struct GradientPlacement {
  Point origin;
  double angle = 0, length = 0;                    // degrees; gradient-space units
  double highlightAngle = 0, highlightLength = 0;  // radial focus: degrees, fraction of the length
  Matrix matrix;                                   // gradient space to artwork coordinates
};

// Re-expresses a placement given in a gradient space mapped to artwork by `toArtwork`, so
// that the page can write it faithfully: its coordinates are written with one decimal, and
// any matrix but a plain mirror becomes a canvas transform that would also scale the
// object's stroke. Linear gradients, and radial ones under a similarity, go to artwork
// coordinates with an identity matrix; other radial ones keep a matrix of unit mean scale.
GradientPlacement placeOnArtwork(const GradientPlacement& inGradientSpace, bool isRadial, const Matrix& toArtwork);

// Whether the page draws a fill of this matrix under a transform of its own.
bool needsCanvasTransform(const Matrix& gradientMatrix);

}  // namespace lumetra::svg
