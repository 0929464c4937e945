#include "app/svg/geometry/StrokeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetra::svg {

namespace {

// How far, in device pixels, the flattened outline may stray from the true one: the page writes
// coordinates to a tenth of a pixel, and finer pieces only made pages larger.
constexpr double deviceTolerance = 0.1;

struct Vertex {
  Point at;
  bool isCorner;  // where two segments of the path meet (not a point of a flattened curve)
};

Point operator+(Point p, Point q) {
  return {p.x + q.x, p.y + q.y};
}
Point operator-(Point p, Point q) {
  return {p.x - q.x, p.y - q.y};
}
Point operator*(Point p, double k) {
  return {p.x * k, p.y * k};
}
double dot(Point p, Point q) {
  return p.x * q.x + p.y * q.y;
}
double cross(Point p, Point q) {
  return p.x * q.y - p.y * q.x;
}
double length(Point p) {
  return std::hypot(p.x, p.y);
}

void singularValues(const Matrix& m, double& largest, double& smallest) {
  const double energy = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
  const double det = m.determinant();
  const double root = std::sqrt(std::max(0.0, energy * energy - 4 * det * det));
  largest = std::sqrt((energy + root) / 2);
  smallest = std::sqrt(std::max(0.0, (energy - root) / 2));
}

// How far the control polygon turns: at least as far as the curve does.
double turning(Point p0, const CubicSegment& s) {
  const Point legs[] = {s.c1 - p0, s.c2 - s.c1, s.end - s.c2};
  double total = 0;
  const Point* previous = nullptr;
  for (const Point& leg : legs) {
    if (leg.x == 0 && leg.y == 0) continue;
    if (previous) total += std::abs(std::atan2(cross(*previous, leg), dot(*previous, leg)));
    previous = &leg;
  }
  return total;
}

// How far the control points stand off the chord: the curve stays within 3/4 of that.
double flatness(Point p0, const CubicSegment& s) {
  const Point chord = s.end - p0;
  const double l = length(chord);
  if (l == 0) return std::max(length(s.c1 - p0), length(s.c2 - p0));
  return std::max(std::abs(cross(chord, s.c1 - p0)), std::abs(cross(chord, s.c2 - p0))) / l;
}

// Halves the cubic until each piece's chord stays within `tolerance` of it and the pen's edges,
// which turn at each piece, stay within it of the true offset curve (`maxTurn` per piece).
template <typename Emit>
void flattenCubic(Point p0, const CubicSegment& s, double tolerance, double maxTurn, int depth, Emit& emit) {
  const bool isLine = s.c1 == p0 && s.c2 == s.end;
  if (isLine || depth >= 12 || (0.75 * flatness(p0, s) <= tolerance && turning(p0, s) <= maxTurn)) {
    emit(s.end);
    return;
  }
  const Point a = (p0 + s.c1) * 0.5, b = (s.c1 + s.c2) * 0.5, c = (s.c2 + s.end) * 0.5;
  const Point ab = (a + b) * 0.5, bc = (b + c) * 0.5, middle = (ab + bc) * 0.5;
  flattenCubic(p0, CubicSegment{a, ab, middle}, tolerance, maxTurn, depth + 1, emit);
  flattenCubic(middle, CubicSegment{bc, c, s.end}, tolerance, maxTurn, depth + 1, emit);
}

// The subpath as a polyline without repeated points; a closed one does not repeat its start.
std::vector<Vertex> flatten(const Subpath& subpath, double tolerance, double maxTurn) {
  std::vector<Vertex> vertices{{subpath.start, true}};
  auto add = [&](Point p, bool isCorner) {
    if (p == vertices.back().at) {
      vertices.back().isCorner = vertices.back().isCorner || isCorner;
      return;
    }
    vertices.push_back({p, isCorner});
  };
  Point from = subpath.start;
  for (const CubicSegment& s : subpath.segments) {
    auto inner = [&](Point p) { add(p, false); };
    flattenCubic(from, s, tolerance, maxTurn, 0, inner);
    vertices.back().isCorner = true;
    from = s.end;
  }
  if (subpath.isClosed && vertices.size() > 1 && vertices.back().at == vertices.front().at) vertices.pop_back();
  return vertices;
}

class OutlineBuilder {
 public:
  OutlineBuilder(const Pen& pen, double tolerance, double maxTurn)
      : pen_(pen), half_(pen.width / 2), tolerance_(tolerance), maxTurn_(maxTurn) {}

  void subpath(const std::vector<Vertex>& v, bool isClosed) {
    const size_t n = v.size();
    if (n == 1) return zeroLengthCaps(v[0].at);
    // The bands break where the path turns a corner that the pen must go round (and at the
    // ends of an open path); a path that is smooth all round is one ring.
    std::vector<bool> isSharp(n, false);
    for (size_t i = 0; i < n; ++i) {
      const bool isEnd = !isClosed && (i == 0 || i + 1 == n);
      isSharp[i] = isEnd || (v[i].isCorner && turnAngle(v[(i + n - 1) % n].at, v[i].at, v[(i + 1) % n].at) > maxTurn_);
    }
    if (std::find(isSharp.begin(), isSharp.end(), true) == isSharp.end()) {
      std::vector<Point> ring;
      for (const Vertex& vertex : v)
        ring.push_back(vertex.at);
      ring.push_back(v[0].at);
      if (smoothRing(ring)) return;
      // Folded somewhere: a band per segment, so that only the folded ones are cut up.
      for (size_t i = 0; i < n; ++i)
        isSharp[i] = v[i].isCorner;
    }
    const auto first = std::find(isSharp.begin(), isSharp.end(), true);
    const size_t start = static_cast<size_t>(first - isSharp.begin());
    const size_t edges = isClosed ? n : n - 1;
    std::vector<Point> run{v[start].at};
    for (size_t e = 0; e < edges; ++e) {
      const size_t next = (start + e + 1) % n;
      run.push_back(v[next].at);
      if (isSharp[next] || e + 1 == edges) {
        band(run);
        run = {v[next].at};
      }
    }
    for (size_t i = 0; i < n; ++i) {
      const bool isEnd = !isClosed && (i == 0 || i + 1 == n);
      if (isSharp[i] && !isEnd) join(v[(i + n - 1) % n].at, v[i].at, v[(i + 1) % n].at);
    }
    if (!isClosed) {
      cap(v[0].at, v[1].at);
      cap(v[n - 1].at, v[n - 2].at);
    }
  }

  PathGeometry take() { return std::move(outline_); }

 private:
  static Point normalOf(Point from, Point to) {
    const Point d = to - from;
    const double l = length(d);
    return {-d.y / l, d.x / l};
  }

  // Every piece turns the same way, whatever way it was built, so that overlaps add up.
  void polygon(std::vector<Point> points) {
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i)
      area += cross(points[i], points[(i + 1) % points.size()]);
    if (!(std::abs(area) > 0)) return;
    if (area < 0) std::reverse(points.begin(), points.end());
    Subpath piece{points.front(), {}, true};
    for (size_t i = 1; i < points.size(); ++i)
      piece.lineTo(points[i]);
    piece.lineTo(points.front());
    outline_.push_back(std::move(piece));
  }

  // A path smooth all round as one band; false, with nothing drawn, where it folds.
  bool smoothRing(const std::vector<Point>& q) {
    const Sides sides = offsetSides(q, true);
    if (std::find(sides.isFolded.begin(), sides.isFolded.end(), true) != sides.isFolded.end()) return false;
    stretch(sides, 0, q.size() - 1);
    return true;
  }

  // The pen along one segment's polyline: one polygon for each stretch where it does not fold.
  // Where the inner side would fold back (the curve is tighter than the pen), each piece gets
  // its own quad, and bevels close the gaps around it.
  void band(const std::vector<Point>& q) {
    const Sides sides = offsetSides(q, false);
    const size_t pieces = q.size() - 1;
    size_t from = 0;
    for (size_t j = 0; j <= pieces; ++j) {
      if (j < pieces && !sides.isFolded[j]) continue;
      if (j > from) stretch(sides, from, j);
      if (j == pieces) break;
      const Point offset = normalOf(q[j], q[j + 1]) * half_;
      polygon({q[j] + offset, q[j + 1] + offset, q[j + 1] - offset, q[j] - offset});
      if (j > 0) bevel(q[j - 1], q[j], q[j + 1]);
      if (j + 1 < pieces) bevel(q[j], q[j + 1], q[j + 2]);
      from = j + 1;
    }
  }

  struct Sides {
    std::vector<Point> left, right;
    std::vector<bool> isFolded;  // per piece
  };

  // Both sides of the pen along q, offset at each point along the mean of the neighbouring
  // pieces' normals; a piece folds where a side would run backwards along it.
  Sides offsetSides(const std::vector<Point>& q, bool isRing) const {
    const size_t k = q.size();
    Sides sides{std::vector<Point>(k), std::vector<Point>(k), std::vector<bool>(k - 1, false)};
    std::vector<bool> isSharp(k, false);
    for (size_t j = 0; j < k; ++j) {
      const bool isEnd = j == 0 || j + 1 == k;
      Point offset;
      if (isEnd && !isRing) {
        offset = (j == 0 ? normalOf(q[0], q[1]) : normalOf(q[k - 2], q[k - 1])) * half_;
      } else {
        // A ring's first and last points are one: it turns there from its last piece to its first.
        const Point n0 = isEnd ? normalOf(q[k - 2], q[k - 1]) : normalOf(q[j - 1], q[j]);
        const Point n1 = isEnd ? normalOf(q[0], q[1]) : normalOf(q[j], q[j + 1]);
        const double spread = 1 + dot(n0, n1);
        isSharp[j] = spread < 0.5;
        offset = (n0 + n1) * (half_ / std::max(spread, 0.5));
      }
      sides.left[j] = q[j] + offset;
      sides.right[j] = q[j] - offset;
    }
    for (size_t j = 0; j + 1 < k; ++j) {
      const Point along = q[j + 1] - q[j];
      sides.isFolded[j] = isSharp[j] || isSharp[j + 1] || dot(sides.left[j + 1] - sides.left[j], along) <= 0 ||
                          dot(sides.right[j + 1] - sides.right[j], along) <= 0;
    }
    return sides;
  }

  // Points from..to of both sides, one forward and one back.
  void stretch(const Sides& sides, size_t from, size_t to) {
    std::vector<Point> outline(sides.left.begin() + from, sides.left.begin() + to + 1);
    outline.insert(outline.end(), sides.right.rbegin() + (sides.right.size() - 1 - to),
                   sides.right.rbegin() + (sides.right.size() - from));
    polygon(std::move(outline));
  }

  void disc(Point centre) {
    const double ratio = std::clamp(1 - tolerance_ / half_, -1.0, 1.0);
    const int steps = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / std::acos(ratio))), 8, 128);
    std::vector<Point> points;
    for (int i = 0; i < steps; ++i) {
      const double angle = 2 * std::numbers::pi * i / steps;
      points.push_back({centre.x + half_ * std::cos(angle), centre.y + half_ * std::sin(angle)});
    }
    polygon(std::move(points));
  }

  static double turnAngle(Point before, Point p, Point after) {
    return std::atan2(std::abs(cross(p - before, after - p)), dot(p - before, after - p));
  }

  // Which side of the turn at p is the outer one, and the pen's corners there.
  struct Turn {
    Point outer0, outer1, n0, n1;
    double side;
    bool isStraight;
  };
  Turn turnAt(Point before, Point p, Point after) const {
    const Point n0 = normalOf(before, p), n1 = normalOf(p, after);
    const double turn = cross(p - before, after - p);
    const double side = turn > 0 ? -1 : 1;
    return {
        p + n0 * (side * half_), p + n1 * (side * half_), n0, n1, side, turn == 0 && dot(p - before, after - p) > 0};
  }

  // Between the pieces of a curve. Near a cusp the pieces turn further than a bevel can follow
  // within the tolerance: round there.
  void bevel(Point before, Point p, Point after) {
    const Turn t = turnAt(before, p, after);
    if (t.isStraight) return;
    if (turnAngle(before, p, after) > maxTurn_) return disc(p);
    polygon({p, t.outer0, t.outer1});
  }

  // The piece the segments on either side of a corner leave open on the outer side of its turn.
  void join(Point before, Point p, Point after) {
    const Turn t = turnAt(before, p, after);
    if (t.isStraight) return;
    if (pen_.join == 1) return disc(p);
    const Point bisector = t.n0 + t.n1;
    if (pen_.join == 0 && length(bisector) * pen_.miterLimit >= 2) {
      const Point miter = p + bisector * (t.side * half_ / (1 + dot(t.n0, t.n1)));
      return polygon({p, t.outer0, miter, t.outer1});
    }
    polygon({p, t.outer0, t.outer1});
  }

  void cap(Point end, Point inner) {
    if (pen_.cap == 1) return disc(end);
    if (pen_.cap != 2) return;
    const Point n = normalOf(inner, end) * half_;
    const Point beyond{n.y, -n.x};  // half a width along the path's way out
    polygon({end + n, end + n + beyond, end - n + beyond, end - n});
  }

  // A subpath of no length shows its caps only: a round dot or a square along the x axis.
  void zeroLengthCaps(Point p) {
    if (pen_.cap == 1) return disc(p);
    if (pen_.cap == 2)
      polygon({{p.x - half_, p.y - half_},
               {p.x + half_, p.y - half_},
               {p.x + half_, p.y + half_},
               {p.x - half_, p.y + half_}});
  }

  Pen pen_;
  double half_;
  double tolerance_;
  double maxTurn_;
  PathGeometry outline_;
};

}  // namespace

bool isPenDistorted(const Matrix& m, double width) {
  double largest = 0, smallest = 0;
  singularValues(m, largest, smallest);
  return (largest - smallest) * width > 0.1;
}

PathGeometry strokeOutline(const PathGeometry& geometry, const Pen& pen, const Matrix& toDevice) {
  double largest = 0, smallest = 0;
  singularValues(toDevice, largest, smallest);
  if (!(pen.width > 0) || !(largest > 0) || !std::isfinite(largest)) return {};
  const double tolerance = deviceTolerance / largest;
  // A pen edge that turns by an angle a at a point strays by half the width times 1 - cos(a / 2).
  const double maxTurn = std::max(2 * std::acos(std::clamp(1 - 2 * tolerance / pen.width, 0.0, 1.0)), 1e-3);
  OutlineBuilder builder(pen, tolerance, maxTurn);
  for (const Subpath& subpath : geometry)
    builder.subpath(flatten(subpath, tolerance, maxTurn), subpath.isClosed);
  return builder.take();
}

}  // namespace lumetra::svg
