#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "app/svg/geometry/StrokeOutline.h"

namespace lumetra::svg {
namespace {

// Nonzero winding of the outline's straight pieces around p: what the page's fill covers.
int winding(const PathGeometry& outline, Point p) {
  int total = 0;
  for (const Subpath& piece : outline) {
    Point from = piece.start;
    for (const CubicSegment& s : piece.segments) {
      const Point to = s.end;
      const double side = (to.x - from.x) * (p.y - from.y) - (p.x - from.x) * (to.y - from.y);
      if (from.y <= p.y && to.y > p.y && side > 0) ++total;
      if (from.y > p.y && to.y <= p.y && side < 0) --total;
      from = to;
    }
  }
  return total;
}

double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

Subpath polyline(std::initializer_list<Point> points, bool isClosed) {
  Subpath subpath{*points.begin(), {}, isClosed};
  for (auto it = points.begin() + 1; it != points.end(); ++it)
    subpath.lineTo(*it);
  return subpath;
}

// The path as many short pieces, its closing piece too: what the distance to it is measured on.
std::vector<std::pair<Point, Point>> densePieces(const Subpath& path) {
  std::vector<std::pair<Point, Point>> pieces;
  Point from = path.start;
  auto add = [&](Point to) {
    pieces.push_back({from, to});
    from = to;
  };
  Point start = path.start;
  for (const CubicSegment& s : path.segments) {
    for (int i = 1; i <= 400; ++i)
      add(cubicAt(start, s, i / 400.0));
    start = s.end;
  }
  if (path.isClosed) add(path.start);
  if (pieces.empty()) pieces.push_back({path.start, path.start});
  return pieces;
}

// With round joins and caps a stroke covers exactly the points within half its width of the
// path: every point of a grid clearly inside must be covered, every point clearly outside not.
TEST(StrokeOutline, RoundPenCoversThePointsWithinHalfItsWidth) {
  const double k = 0.5522847498;  // control distance of a quarter circle of radius 1
  struct Case {
    const char* name;
    Subpath path;
    double width;
  };
  const Case cases[] = {
      {"open, turning sharply", polyline({{0, 0}, {10, 0}, {2, 3}}, false), 3},
      {"closed triangle", polyline({{0, 0}, {10, 0}, {5, 8}}, true), 3},
      {"a point", polyline({{4, 4}}, false), 3},
      {"a wide curve", Subpath{{9, 4}, {{{9, 4 + 4 * k}, {5 + 4 * k, 8}, {5, 8}}}, false}, 3},
      // The inner side of a pen wider than the curve is tight would fold back on itself.
      {"a tight curve under a wide pen", Subpath{{6, 4}, {{{6, 4 + k}, {5 + k, 5}, {5, 5}}}, false}, 5},
      {"a hairpin under a wide pen", Subpath{{0, 2}, {{{12, 2}, {12, 4}, {0, 4}}}, false}, 3},
      // Smooth all round: one ring of pen.
      {"a circle",
       Subpath{{9, 4},
               {{{9, 4 + 4 * k}, {5 + 4 * k, 8}, {5, 8}},
                {{5 - 4 * k, 8}, {1, 4 + 4 * k}, {1, 4}},
                {{1, 4 - 4 * k}, {5 - 4 * k, 0}, {5, 0}},
                {{5 + 4 * k, 0}, {9, 4 - 4 * k}, {9, 4}}},
               true},
       3},
      // Crossing itself near a cusp, where the pen's inner side folds over and turns about.
      {"a loop with a cusp", Subpath{{6.25, 9.77}, {{{4.85, 7.3}, {9.15, 0.94}, {4.51, 9.43}}}, false}, 4.88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pen pen{c.width, 1, 1, 4};
    const PathGeometry outline = strokeOutline({c.path}, pen, Matrix{});
    ASSERT_FALSE(outline.empty());
    const auto pieces = densePieces(c.path);
    int checked = 0;
    for (double y = -4; y <= 12; y += 0.25) {
      for (double x = -4; x <= 14; x += 0.25) {
        double distance = std::numeric_limits<double>::infinity();
        for (const auto& [a, b] : pieces)
          distance = std::min(distance, a == b ? std::hypot(x - a.x, y - a.y) : distanceToSegment({x, y}, a, b));
        if (std::abs(distance - c.width / 2) < 0.12) continue;
        EXPECT_EQ(winding(outline, {x, y}) != 0, distance < c.width / 2) << "at " << x << ", " << y;
        ++checked;
      }
    }
    EXPECT_GT(checked, 1000);
  }
}

// A right-angled corner of a path from (0, 0) over (10, 0) to (10, 10), drawn 2 wide: the pen's
// join and cap decide a few points around the corner and the ends.
TEST(StrokeOutline, JoinsAndCapsFollowThePen) {
  const PathGeometry corner{polyline({{0, 0}, {10, 0}, {10, 10}}, false)};
  const PathGeometry spike{polyline({{0, 0}, {10, 0}, {0, 1}}, false)};
  struct Case {
    const char* name;
    const PathGeometry& path;
    Pen pen;
    Point probe;
    bool isCovered;
  };
  const Case cases[] = {
      {"miter fills the outer corner", corner, {2, 0, 0, 4}, {10.9, -0.9}, true},
      {"bevel cuts the outer corner", corner, {2, 0, 2, 4}, {10.9, -0.9}, false},
      {"bevel keeps the corner's inner half", corner, {2, 0, 2, 4}, {10.4, -0.4}, true},
      {"round stays within the radius", corner, {2, 0, 1, 4}, {10.6, -0.6}, true},
      {"round leaves the square's tip", corner, {2, 0, 1, 4}, {10.9, -0.9}, false},
      {"a sharp spike beyond the miter limit is bevelled", spike, {2, 0, 0, 4}, {11.5, 0}, false},
      {"the same spike within a high limit is mitred", spike, {2, 0, 0, 100}, {11.5, 0}, true},
      {"butt caps end at the end", corner, {2, 0, 0, 4}, {-0.5, 0}, false},
      {"square caps reach half a width beyond", corner, {2, 2, 0, 4}, {-0.9, 0.9}, true},
      {"round caps reach half a width beyond", corner, {2, 1, 0, 4}, {-0.9, 0}, true},
      {"round caps are round", corner, {2, 1, 0, 4}, {-0.9, 0.9}, false},
      {"the inside of the stroke", corner, {2, 0, 0, 4}, {5, 0.9}, true},
      {"beside the stroke", corner, {2, 0, 0, 4}, {5, 1.1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(winding(strokeOutline(c.path, c.pen, Matrix{}), c.probe) != 0, c.isCovered);
  }
}

// Curves are cut finely enough for the device: a quarter circle drawn 20 times larger still
// keeps its outline within about a tenth of a pixel of the true offset curve.
TEST(StrokeOutline, CurvesAreFlattenedForTheDeviceScale) {
  const double k = 0.5522847498;  // control distance of a quarter circle of radius 1
  const PathGeometry arc{Subpath{{1, 0}, {{{1, k}, {k, 1}, {0, 1}}}, false}};
  const Pen pen{0.2, 0, 0, 4};
  const double scale = 20;
  const PathGeometry outline = strokeOutline(arc, pen, Matrix::scaling(scale, scale));
  for (double angle = 0.05; angle < 1.5; angle += 0.05) {
    SCOPED_TRACE(angle);
    const double inner = 0.9 + 0.12 / scale, outer = 1.1 - 0.12 / scale;
    EXPECT_NE(winding(outline, {inner * std::cos(angle), inner * std::sin(angle)}), 0);
    EXPECT_NE(winding(outline, {outer * std::cos(angle), outer * std::sin(angle)}), 0);
    EXPECT_EQ(winding(outline, {0.88 * std::cos(angle), 0.88 * std::sin(angle)}), 0);
    EXPECT_EQ(winding(outline, {1.12 * std::cos(angle), 1.12 * std::sin(angle)}), 0);
  }
}

TEST(StrokeOutline, NoWidthNoOutline) {
  EXPECT_TRUE(strokeOutline({polyline({{0, 0}, {10, 0}}, false)}, Pen{0, 0, 0, 4}, Matrix{}).empty());
}

TEST(StrokeOutline, OnePenWidthServesUnlessTheMatrixStretchesItVisibly) {
  struct Case {
    const char* name;
    Matrix m;
    double width;
    bool isDistorted;
  };
  const Case cases[] = {
      {"identity", Matrix{}, 5, false},
      {"uniform scale and turn", Matrix::rotation(30) * Matrix::scaling(3, 3), 5, false},
      {"mirrored", Matrix::scaling(2, -2), 5, false},
      {"stretched", Matrix::scaling(2, 1), 1, true},
      {"skewed", Matrix::skewX(30), 1, true},
      {"stretched by a hair", Matrix::scaling(1.01, 1), 1, false},
      {"the same hair under a wide pen", Matrix::scaling(1.01, 1), 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isPenDistorted(c.m, c.width), c.isDistorted);
  }
}

}  // namespace
}  // namespace lumetra::svg
