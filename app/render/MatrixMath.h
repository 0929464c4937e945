// Matrix helpers the model does not need itself.
#pragma once
#include <cmath>

#include "app/model/Geometry.h"

namespace lumetra::render {

inline model::Matrix scaling(double x, double y) {
  return {x, 0, 0, y, 0, 0};
}
inline model::Matrix translation(double x, double y) {
  return {1, 0, 0, 1, x, y};
}

// SVG's user space is y down; artwork space is y up.
inline const model::Matrix yFlip{1, 0, 0, -1, 0, 0};

// The inverse; a singular matrix (nothing it maps is visible) gives the identity.
inline model::Matrix inverted(const model::Matrix& m) {
  const double determinant = m.a * m.d - m.b * m.c;
  if (determinant == 0 || !std::isfinite(determinant)) return {};
  const double a = m.d / determinant, b = -m.b / determinant, c = -m.c / determinant, d = m.a / determinant;
  return {a, b, c, d, -(a * m.tx + c * m.ty), -(b * m.tx + d * m.ty)};
}

}  // namespace lumetra::render
