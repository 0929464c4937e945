#include "app/svg/geometry/HairlinePen.h"

#include <algorithm>
#include <cmath>

namespace lumetra::svg {

namespace {

double browserLength(Point v) {
  const double x = std::abs(v.x), y = std::abs(v.y);
  return std::max(x, y) + std::min(x, y) / 2;
}

// The least width above a pixel that three decimals still show.
constexpr double justAboveAPixel = 1.001;
constexpr double nearAPixel = 0.99;
// The browser measures in single precision, after its own products of the transforms: a pen
// this close to a pixel may come out either side of it there, and is left as it is.
constexpr double hairlineLimit = 1 + 1e-5;

}  // namespace

bool isDrawnAsHairline(const Matrix& toDevice, double width) {
  return browserLength(toDevice.applyVector({width, 0})) <= hairlineLimit &&
         browserLength(toDevice.applyVector({0, width})) <= hairlineLimit;
}

double widthDrawnAsInSvg(double pageWidth, const Matrix& toDevice, double width) {
  // Below that width the page writes a pixel or less.
  const bool isPageHairline = pageWidth < justAboveAPixel;
  if (!isPageHairline || pageWidth < nearAPixel || isDrawnAsHairline(toDevice, width)) return pageWidth;
  return justAboveAPixel;
}

}  // namespace lumetra::svg
