/*
 * Arithmetic of the importer's affine matrices: building turns and skews from degrees, combining,
 * inverting and classifying them. Callers test isInvertible before they use inverse, which does
 * not check for itself.
 */
#include "app/svg/geometry/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetra::svg {

namespace {
double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}
}  // namespace

Matrix Matrix::rotation(double degrees) {
  const double r = radians(degrees);
  const double cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::skewX(double degrees) {
  return {1, 0, std::tan(radians(degrees)), 1, 0, 0};
}

Matrix Matrix::skewY(double degrees) {
  return {1, std::tan(radians(degrees)), 0, 1, 0, 0};
}

// Nearly flat matrices are refused too: a scale of 1e-7 on both axes has determinant 1e-14.
bool Matrix::isInvertible() const {
  const double det = determinant();
  return std::isfinite(det) && std::abs(det) > 1e-12;
}

// A zero determinant would fill the result with infinities or NaN.
Matrix Matrix::inverse() const {
  const double det = determinant();
  return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

bool Matrix::isFinite() const {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
         std::isfinite(f);
}

double Matrix::meanScale() const {
  return std::sqrt(std::abs(determinant()));
}

// The axes must stay equally long and perpendicular, so turns and mirrorings pass. The dot product
// grows with the square of the scale, so its tolerance takes the length twice.
bool Matrix::isUniformScale() const {
  const double sx = std::hypot(a, b), sy = std::hypot(c, d);
  const double dot = a * c + b * d;
  const double tolerance = 1e-9 * std::max(sx, sy);
  return std::abs(sx - sy) <= tolerance && std::abs(dot) <= tolerance * std::max(sx, sy);
}

Matrix operator*(const Matrix& o, const Matrix& i) {
  return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,       o.a * i.c + o.c * i.d,
          o.b * i.c + o.d * i.d, o.a * i.e + o.c * i.f + o.e, o.b * i.e + o.d * i.f + o.f};
}

}  // namespace lumetra::svg
