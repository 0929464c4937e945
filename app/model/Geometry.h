// Plain geometry of the document model. Artwork coordinates: one unit is one CSS pixel, y grows upwards.
#pragma once
#include <limits>

namespace lumetra::model {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Matrix&) const = default;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The matrix that applies this one first and then next.
  Matrix then(const Matrix& next) const {
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            tx * next.a + ty * next.c + next.tx,
            tx * next.b + ty * next.d + next.ty};
  }
};

// left, top, right, bottom with top >= bottom for real content.
struct Rect {
  double left = std::numeric_limits<float>::max();
  double top = -std::numeric_limits<float>::max();
  double right = -std::numeric_limits<float>::max();
  double bottom = std::numeric_limits<float>::max();

  bool isEmpty() const { return left > right || bottom > top; }
  void include(Point p) {
    if (p.x < left) left = p.x;
    if (p.x > right) right = p.x;
    if (p.y > top) top = p.y;
    if (p.y < bottom) bottom = p.y;
  }
  void include(const Rect& other) {
    if (other.isEmpty()) return;
    include(Point{other.left, other.top});
    include(Point{other.right, other.bottom});
  }
  void inflate(double by) {
    if (isEmpty()) return;
    left -= by;
    right += by;
    top += by;
    bottom -= by;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace lumetra::model
