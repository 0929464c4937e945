#pragma once
// Plane geometry of the importer: SVG user space, y downwards, until the
// final flip into artwork coordinates.

namespace lumetra::svg {

struct Point {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f), as SVG's matrix() does.
struct Matrix {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  friend bool operator==(const Matrix&, const Matrix&) = default;

  static Matrix translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double degrees);
  static Matrix skewX(double degrees);
  static Matrix skewY(double degrees);

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Point applyVector(Point v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  double determinant() const { return a * d - b * c; }
  bool isInvertible() const;
  Matrix inverse() const;
  bool isFinite() const;
  // The factor by which the matrix scales lengths on average (sqrt of |det|),
  // what SVG uses for stroke widths under non-uniform scales.
  double meanScale() const;
  bool isUniformScale() const;
};

// The result applies `inner` first, then `outer`; SVG writes outer before inner.
Matrix operator*(const Matrix& outer, const Matrix& inner);

}  // namespace lumetra::svg
