#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include "app/svg/geometry/PathData.h"

namespace lumetra::svg {
namespace {

// A compact picture of a geometry: "M x,y" per subpath, "L x,y" for straight
// pieces, "C x,y x,y x,y" for curves, "Z" when closed. Coordinates rounded to
// 3 decimals so arcs and quadratics can be spelled out.
std::string describe(const PathGeometry& geometry) {
  auto number = [](double v) {
    char buffer[32];
    const double rounded = std::round(v * 1000) / 1000;
    std::snprintf(buffer, sizeof buffer, "%g", rounded == 0 ? 0.0 : rounded);
    return std::string(buffer);
  };
  auto point = [&](Point p) { return number(p.x) + "," + number(p.y); };
  std::string text;
  for (const auto& subpath : geometry) {
    text += (text.empty() ? "M " : " M ") + point(subpath.start);
    Point previous = subpath.start;
    for (const auto& s : subpath.segments) {
      if (s.c1 == previous && s.c2 == s.end)
        text += " L " + point(s.end);
      else
        text += " C " + point(s.c1) + " " + point(s.c2) + " " + point(s.end);
      previous = s.end;
    }
    if (subpath.isClosed) text += " Z";
  }
  return text;
}

TEST(SvgPathData, EveryCommandAbsoluteAndRelative) {
  struct Case {
    const char* data;
    const char* expected;
  };
  const Case cases[] = {
      {"M10 20 L30 40", "M 10,20 L 30,40"},
      {"m10 20 l30 40", "M 10,20 L 40,60"},
      {"M0 0 H10 V5 h-3 v-2", "M 0,0 L 10,0 L 10,5 L 7,5 L 7,3"},
      {"M0 0 C1 2 3 4 5 6", "M 0,0 C 1,2 3,4 5,6"},
      {"M1 1 c1 2 3 4 5 6", "M 1,1 C 2,3 4,5 6,7"},
      // S reflects the previous second control point about the current point.
      {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M 0,0 C 0,10 10,10 10,0 C 10,-10 20,-10 20,0"},
      // ...but only after C or S; otherwise its first control is the current point.
      {"M0 0 L10 0 S20 10 30 0", "M 0,0 L 10,0 C 10,0 20,10 30,0"},
      // Quadratics become cubics with handles two thirds of the way to the control.
      {"M0 0 Q30 30 60 0", "M 0,0 C 20,20 40,20 60,0"},
      {"M0 0 Q30 30 60 0 T120 0", "M 0,0 C 20,20 40,20 60,0 C 80,-20 100,-20 120,0"},
      {"M0 0 q30 30 60 0 t60 0", "M 0,0 C 20,20 40,20 60,0 C 80,-20 100,-20 120,0"},
      {"M0 0 L10 0 L10 10 Z", "M 0,0 L 10,0 L 10,10 Z"},
      // Repeated coordinates repeat the command; after M they are line-tos.
      {"M0 0 10 0 10 10", "M 0,0 L 10,0 L 10,10"},
      {"m0 0 10 0 0 10", "M 0,0 L 10,0 L 10,10"},
      {"M0,0L1,1,2,2", "M 0,0 L 1,1 L 2,2"},
      {"M.5.5l.5.5", "M 0.5,0.5 L 1,1"},
      // A closed subpath without segments stays (its caps are drawn); a lone moveto does not.
      {"M5 5z", "M 5,5 Z"},
      {"M5 5 z z M8 8 M9 9z", "M 5,5 Z M 9,9 Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const auto result = parsePathData(c.data);
    EXPECT_FALSE(result.errorOffset);
    EXPECT_EQ(describe(result.geometry), c.expected);
  }
}

TEST(SvgPathData, SubpathsAfterCloseStartAtTheClosedSubpathsStart) {
  const auto result = parsePathData("M10 10 h10 v10 z l5 5 m1 1 h1 M50 50 L60 60");
  EXPECT_EQ(describe(result.geometry), "M 10,10 L 20,10 L 20,20 Z M 10,10 L 15,15 M 16,16 L 17,16 M 50,50 L 60,60");
}

TEST(SvgPathData, KeepsWhatPrecedesAnError) {
  struct Case {
    const char* data;
    const char* expected;
    std::size_t offset;
  };
  const Case cases[] = {
      {"M0 0 L10 10 L20", "M 0,0 L 10,10", 12}, {"L10 10", "", 0},
      {"M0 0 L10 10 X 5", "M 0,0 L 10,10", 12}, {"M0 0 L nan 5", "", 5},
      {"M0 0 A 5 5 0 2 0 10 0", "", 5},         {"M0 0 Z 5 5", "M 0,0 Z", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const auto result = parsePathData(c.data);
    ASSERT_TRUE(result.errorOffset);
    EXPECT_EQ(*result.errorOffset, c.offset);
    EXPECT_EQ(describe(result.geometry), c.expected);
  }
}

TEST(SvgPathData, EmptyDataAndLoneMoveTosDrawNothing) {
  for (const char* data : {"", "   ", "M10 10", "M0 0 M5 5"}) {
    SCOPED_TRACE(data);
    const auto result = parsePathData(data);
    EXPECT_FALSE(result.errorOffset);
    EXPECT_TRUE(result.geometry.empty());
  }
}

struct ArcCase {
  const char* data;
  Point centre;
  double rx, ry, rotation;
  std::size_t pieces;
};

// Samples each cubic and checks the points lie on the ellipse; the
// quarter-turn pieces keep the cubic approximation within 0.03% of the radius.
void expectOnEllipse(const Subpath& subpath, const ArcCase& c) {
  const double phi = c.rotation * std::numbers::pi / 180;
  Point previous = subpath.start;
  for (const auto& s : subpath.segments) {
    for (double t = 0; t <= 1.0; t += 0.125) {
      const double u = 1 - t;
      const Point p{u * u * u * previous.x + 3 * u * u * t * s.c1.x + 3 * u * t * t * s.c2.x + t * t * t * s.end.x,
                    u * u * u * previous.y + 3 * u * u * t * s.c1.y + 3 * u * t * t * s.c2.y + t * t * t * s.end.y};
      const double dx = p.x - c.centre.x, dy = p.y - c.centre.y;
      const double x = std::cos(phi) * dx + std::sin(phi) * dy;
      const double y = -std::sin(phi) * dx + std::cos(phi) * dy;
      EXPECT_NEAR(std::hypot(x / c.rx, y / c.ry), 1.0, 3e-4) << "t=" << t;
    }
    previous = s.end;
  }
}

TEST(SvgPathData, ArcsBecomeQuarterTurnCubicsOnTheEllipse) {
  const ArcCase cases[] = {
      // Half circle from (0,0) to (20,0) through the top (sweep 1 in y-down space).
      {"M0 0 A10 10 0 0 1 20 0", {10, 0}, 10, 10, 0, 2},
      {"M0 0 A10 10 0 0 0 20 0", {10, 0}, 10, 10, 0, 2},
      // Small and large arcs of the same ellipse through the same two points.
      {"M10 0 A10 10 0 0 1 0 10", {0, 0}, 10, 10, 0, 1},
      {"M10 0 A10 10 0 1 0 0 10", {0, 0}, 10, 10, 0, 3},
      // Radii too small to reach are scaled up until they just do.
      {"M0 0 A1 1 0 0 1 40 0", {20, 0}, 20, 20, 0, 2},
      // A rotated ellipse, relative form, negative radii taken as positive.
      {"M0 0 a-20 -10 30 1 1 10 5", {0, 0}, 0, 0, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const auto result = parsePathData(c.data);
    ASSERT_FALSE(result.errorOffset);
    ASSERT_EQ(result.geometry.size(), 1u);
    const auto& subpath = result.geometry[0];
    if (c.pieces == 0) {  // only the end point is known for this one
      ASSERT_FALSE(subpath.segments.empty());
      EXPECT_LE(subpath.segments.size(), 4u);
      EXPECT_EQ(subpath.endPoint(), (Point{10, 5}));
      continue;
    }
    EXPECT_EQ(subpath.segments.size(), c.pieces);
    expectOnEllipse(subpath, c);
  }
}

TEST(SvgPathData, ArcSweepFlagChoosesTheSide) {
  // In SVG's y-down space sweep 1 runs clockwise on screen: from (0,0) to (20,0) it passes y < 0.
  const auto clockwise = parsePathData("M0 0 A10 10 0 0 1 20 0").geometry[0];
  const auto counter = parsePathData("M0 0 A10 10 0 0 0 20 0").geometry[0];
  EXPECT_NEAR(clockwise.segments[0].end.y, -10, 1e-9);
  EXPECT_NEAR(counter.segments[0].end.y, 10, 1e-9);
}

TEST(SvgPathData, DegenerateArcs) {
  // Zero radius: a straight line; same end point: nothing at all.
  EXPECT_EQ(describe(parsePathData("M0 0 A0 5 0 0 1 10 0").geometry), "M 0,0 L 10,0");
  EXPECT_TRUE(parsePathData("M5 5 A5 5 0 0 1 5 5").geometry.empty());
  // Flags written without separators.
  const auto packed = parsePathData("M0 0a10 10 0 0010 10");
  EXPECT_FALSE(packed.errorOffset);
  EXPECT_EQ(packed.geometry[0].endPoint(), (Point{10, 10}));
}

TEST(SvgPathGeometry, BoundsFollowTheCurveNotItsHandles) {
  // The handles reach y = 40 but the curve's peak is at y = 30.
  const auto geometry = parsePathData("M0 0 C0 40 100 40 100 0").geometry;
  const Box box = geometryBounds(geometry);
  EXPECT_NEAR(box.left, 0, 1e-9);
  EXPECT_NEAR(box.right, 100, 1e-9);
  EXPECT_NEAR(box.top, 0, 1e-9);
  EXPECT_NEAR(box.bottom, 30, 1e-9);
}

}  // namespace
}  // namespace lumetra::svg
