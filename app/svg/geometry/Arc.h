#pragma once
// Elliptical arcs of path data as cubic Bézier segments.

#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct ArcParameters {
  double rx = 0, ry = 0, xAxisRotation = 0;  // degrees
  bool isLargeArc = false;
  bool isSweep = false;
};

// Appends to the subpath the arc from its end point to `to`, in pieces of at
// most a quarter turn. Zero radii give a straight line, too-small radii are
// scaled up, as SVG prescribes.
void appendArc(Subpath& subpath, const ArcParameters& arc, Point to);

}  // namespace lumetra::svg
