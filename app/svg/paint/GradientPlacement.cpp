/*
 * Carries a gradient's origin, angle and length from gradient space to artwork coordinates. Linear
 * gradients are solved through the inverse matrix, radial ones are moved directly if circles stay
 * circles, and the rest keep a matrix with the mean scale taken out. The matrix passed in must be
 * invertible.
 */
#include "app/svg/paint/GradientPlacement.h"

#include <cmath>
#include <numbers>

namespace lumetra::svg {

namespace {

double degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

Point along(Point origin, double length, double angleDegrees) {
  const double r = angleDegrees * std::numbers::pi / 180;
  return {origin.x + length * std::cos(r), origin.y + length * std::sin(r)};
}

// Circles stay circles when the matrix columns are equally long and perpendicular; mirrors pass
// too. The tolerance grows with the squared lengths, so the test works alike at any scale.
bool isSimilarity(const Matrix& m) {
  const double first = m.a * m.a + m.b * m.b, second = m.c * m.c + m.d * m.d;
  const double dot = m.a * m.c + m.b * m.d;
  const double tolerance = 1e-9 * (first + second);
  return std::abs(first - second) <= tolerance && std::abs(dot) <= tolerance;
}

}  // namespace

// Comparing as float lets a value a rounding error away from 1 still count as 1.
bool needsCanvasTransform(const Matrix& m) {
  return !(std::abs(float(m.a)) == 1.0f && m.b == 0 && m.c == 0 && std::abs(float(m.d)) == 1.0f);
}

GradientPlacement placeOnArtwork(const GradientPlacement& g, bool isRadial, const Matrix& toArtwork) {
  GradientPlacement out;
  if (!isRadial) {
    // An affine image of a linear gradient is a linear gradient: t(q) = n · q + c in
    // artwork space, with n the pulled-back gradient direction.
    const Point start = g.origin;
    const Point end = along(g.origin, g.length, g.angle);
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double squared = dx * dx + dy * dy;
    const Matrix back = toArtwork.inverse();
    const Point n{(back.a * dx + back.b * dy) / squared, (back.c * dx + back.d * dy) / squared};
    const double nSquared = n.x * n.x + n.y * n.y;
    out.origin = toArtwork.apply(start);
    // t rises from 0 to 1 over a distance of 1 / |n|. Doubling x for a vector of length 10 gives n
    // = 0.05 and a length of 20.
    out.length = 1 / std::sqrt(nSquared);
    out.angle = degrees(std::atan2(n.y, n.x));
    return out;
  }
  const double scale = toArtwork.meanScale();
  if (isSimilarity(toArtwork)) {
    const Point centre = toArtwork.apply(g.origin);
    // The focus is mapped as a point and its angle measured afterwards, so rotations and mirrors
    // are both accounted for.
    const Point focus = toArtwork.apply(along(g.origin, g.highlightLength * g.length, g.highlightAngle));
    out.origin = centre;
    out.length = g.length * scale;
    out.highlightLength = g.highlightLength;
    out.highlightAngle = degrees(std::atan2(focus.y - centre.y, focus.x - centre.x));
    return out;
  }
  // A uniform scale moves from the matrix into the coordinates; angles stay.
  out.origin = {g.origin.x * scale, g.origin.y * scale};
  out.length = g.length * scale;
  out.angle = g.angle;
  out.highlightAngle = g.highlightAngle;
  out.highlightLength = g.highlightLength;
  out.matrix = toArtwork * Matrix::scaling(1 / scale, 1 / scale);
  return out;
}

}  // namespace lumetra::svg
