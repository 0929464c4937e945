#pragma once
// Chromium draws a pen no wider than a pixel as a hairline, which covers less than the pen does,
// and judges the width after the drawing's transform: a turned pen can be a true stroke in the SVG
// and a hairline on the page, where the same pen is drawn in page coordinates.

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

// Whether the browser draws a pen of `width` under `toDevice` as a hairline: both axes' pens,
// measured as the longer side plus half the shorter, at most a pixel.
bool isDrawnAsHairline(const Matrix& toDevice, double width);

// The width the modern page draws for a pen of `pageWidth` page units that SVG gives as `width`
// under `toDevice`: a pen within a hundredth of a pixel that the SVG draws true but that the
// page's untransformed canvas, with three decimals, would draw as a hairline is made just wider
// than a pixel.
double widthDrawnAsInSvg(double pageWidth, const Matrix& toDevice, double width);

}  // namespace lumetra::svg
