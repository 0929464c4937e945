// Visual bounds of paths, where one outline follows another with the same points.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <iomanip>
#include <memory>
#include <vector>

#include "app/model/Document.h"
#include "app/model/StrokeReach.h"

namespace lumetra::model {
namespace {

// A curve from (0, 0) to (100, 0) whose handles rise to 40: its top lies at 30 (3/4 of 40).
std::unique_ptr<Art> arch() {
  auto path = Art::make(ArtKind::Path);
  path->segments = {{{0, 0}, {0, 0}, {0, 40}}, {{100, 0}, {100, 40}, {100, 0}}};
  return path;
}

Rect boundsAfter(std::unique_ptr<Art> first, std::unique_ptr<Art> second) {
  Document document;
  Layer layer;
  layer.group = Art::make(ArtKind::Group);
  layer.group->children.push_back(std::move(first));
  layer.group->children.push_back(std::move(second));
  document.layers.push_back(std::move(layer));
  computeBounds(document);
  return document.layers[0].group->children[1]->bounds;
}

// A shape split into its fill and its stroke has one outline twice in a row; the second path's
// bounds must still be its own whenever anything about its outline differs.
TEST(Bounds, PathAfterAnotherHasItsOwnOutlineBounds) {
  struct Case {
    const char* what;
    void (*change)(Art&);
    double top, bottom;  // of the second path
  };
  const Case cases[] = {
      {"the same outline", [](Art&) {}, 30, 0},
      {"closed: the closing curve dips below",
       [](Art& a) {
         a.isClosed = true;
         a.segments[0].in = {0, -40};
         a.segments[1].out = {100, -40};
       },
       30, -30},
      {"a handle raised",
       [](Art& a) {
         a.segments[0].out = {0, 80};
       },
       46.188, 0},
      {"an anchor moved",
       [](Art& a) {
         a.segments[1].anchor = {100, -10};
       },
       28.854, -10},
  };
  for (const Case& c : cases) {
    auto second = arch();
    c.change(*second);
    const Rect bounds = boundsAfter(arch(), std::move(second));
    EXPECT_NEAR(bounds.top, c.top, 1e-3) << c.what;
    EXPECT_NEAR(bounds.bottom, c.bottom, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(bounds.left, 0) << c.what;
  }
}

Rect strokedBounds(std::vector<Point> anchors, bool isClosed, Stroke stroke) {
  auto path = Art::make(ArtKind::Path);
  for (Point p : anchors)
    path->segments.push_back({p, p, p, true});
  path->isClosed = isClosed;
  path->style.isStroked = true;
  path->style.stroke = stroke;
  return boundsAfter(Art::make(ArtKind::Group), std::move(path));
}

Stroke pen(double width, int join, int cap = 0, double miterLimit = 4) {
  Stroke stroke;
  stroke.width = width;
  stroke.join = join;
  stroke.cap = cap;
  stroke.miterLimit = miterLimit;
  return stroke;
}

// A stroke reaches as far as its joins and caps are drawn, no further: a frame of width 2 on the
// edge of a 200 square reaches 1 beyond it; a diamond's corners reach furthest mitered, less
// rounded and least bevelled (or mitered beyond the limit); caps reach past an open end or not.
TEST(Bounds, StrokesReachAsFarAsTheirJoinsAndCapsAreDrawn) {
  const std::vector<Point> square{{0, 200}, {200, 200}, {200, 0}, {0, 0}};
  const std::vector<Point> diamond{{0, 10}, {10, 0}, {0, -10}, {-10, 0}};
  const std::vector<Point> line{{0, 0}, {100, 0}};
  struct Case {
    const char* what;
    std::vector<Point> anchors;
    bool isClosed;
    Stroke stroke;
    Rect expected;
  };
  const double mitered = 10 + std::sqrt(2.0), bevelled = 10 + std::sqrt(0.5);
  const Case cases[] = {
      {"a frame, mitered", square, true, pen(2, 0), {-1, 201, 201, -1}},
      {"a frame, bevelled", square, true, pen(2, 2), {-1, 201, 201, -1}},
      {"a diamond, mitered", diamond, true, pen(2, 0), {-mitered, mitered, mitered, -mitered}},
      {"a diamond, round", diamond, true, pen(2, 1), {-11, 11, 11, -11}},
      {"a diamond, bevelled", diamond, true, pen(2, 2), {-bevelled, bevelled, bevelled, -bevelled}},
      {"a diamond beyond its miter limit",
       diamond,
       true,
       pen(2, 0, 0, 1.2),
       {-bevelled, bevelled, bevelled, -bevelled}},
      {"a line, butt caps", line, false, pen(10, 0, 0), {0, 5, 100, -5}},
      {"a line, round caps", line, false, pen(10, 0, 1), {-5, 5, 105, -5}},
      {"a line, square caps", line, false, pen(10, 0, 2), {-5, 5, 105, -5}},
      {"a lone point, round cap", {{3, 4}}, false, pen(2, 0, 1), {2, 5, 4, 3}},
      {"a lone point, butt cap", {{3, 4}}, false, pen(2, 0, 0), {3, 4, 3, 4}},
  };
  for (const Case& c : cases) {
    const Rect bounds = strokedBounds(c.anchors, c.isClosed, c.stroke);
    EXPECT_NEAR(bounds.left, c.expected.left, 1e-9) << c.what;
    EXPECT_NEAR(bounds.top, c.expected.top, 1e-9) << c.what;
    EXPECT_NEAR(bounds.right, c.expected.right, 1e-9) << c.what;
    EXPECT_NEAR(bounds.bottom, c.expected.bottom, 1e-9) << c.what;
  }
}

// Along curves the stroke's edge is followed closely: a circle of radius 50 stroked 10 wide
// reaches 55 on every side; a compound path strokes each member with its own style.
TEST(Bounds, CurvedAndCompoundStrokesReachHalfTheirWidthBeyondTheOutline) {
  const double k = 50 * 0.5522847498;
  auto circle = Art::make(ArtKind::Path);
  circle->segments = {{{50, 0}, {50, -k}, {50, k}},
                      {{0, 50}, {k, 50}, {-k, 50}},
                      {{-50, 0}, {-50, k}, {-50, -k}},
                      {{0, -50}, {-k, -50}, {k, -50}}};
  circle->isClosed = true;
  circle->style.isStroked = true;
  circle->style.stroke = pen(10, 0);
  const Rect round = boundsAfter(Art::make(ArtKind::Group), std::move(circle));
  for (double edge : {round.right, round.top, -round.left, -round.bottom})
    EXPECT_NEAR(edge, 55, 0.01);

  auto compound = Art::make(ArtKind::CompoundPath);
  compound->style.isStroked = true;
  compound->style.stroke = pen(4, 0, 2);
  auto member = Art::make(ArtKind::Path);
  member->segments = {{{0, 0}, {0, 0}, {0, 0}, true}, {{0, 30}, {0, 30}, {0, 30}, true}};
  compound->children.push_back(std::move(member));
  const Rect capped = boundsAfter(Art::make(ArtKind::Group), std::move(compound));
  EXPECT_DOUBLE_EQ(capped.left, -2);
  EXPECT_DOUBLE_EQ(capped.right, 2);
  EXPECT_DOUBLE_EQ(capped.top, 32);
  EXPECT_DOUBLE_EQ(capped.bottom, -2);
}

// Scribbles: curves and corners back and forth within a 100 square, some spans of no length, so
// that most spans lie well inside the outline's bounds and a few reach its edges.
std::vector<std::vector<Segment>> scribbles() {
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / (1 << 24) * 100;
  };
  // A frame's corner, two spans within it, and a last span whose end a square cap carries past the
  // frame's stroked edge (diagonally, by more than half the width).
  std::vector<std::vector<Segment>> outlines(1);
  for (Point p : std::vector<Point>{{0, 0}, {100, 0}, {100, 100}, {50, 50}, {40, 40}, {69.7, 20}, {99.7, 50}})
    outlines[0].push_back({p, p, p, true});
  for (int i = 0; i < 400; ++i) {
    std::vector<Segment> segments;
    for (int k = 0; k < 3 + i % 7; ++k) {
      const Point anchor{next(), next()};
      if (k % 4 == 3) {
        segments.push_back({anchor, anchor, anchor, true});
        if (i % 3 == 0) segments.push_back({anchor, anchor, anchor, true});
      } else {
        segments.push_back({anchor, {next(), next()}, {next(), next()}, false});
      }
    }
    outlines.push_back(std::move(segments));
  }
  return outlines;
}

// Parts of a stroke that cannot reach beyond the outline's bounds are not measured: the bounds are
// still those of the whole stroke, to the bit, for every join, cap and miter limit.
TEST(Bounds, StrokeBoundsAreThoseOfTheWholeStroke) {
  const Stroke strokes[] = {pen(1.5, 0),     pen(1.5, 1, 1), pen(3, 2, 2), pen(0.5, 0, 0, 10),
                            pen(2, 0, 2, 1), pen(9, 0, 1),   pen(40, 1, 2)};
  for (const std::vector<Segment>& outline : scribbles()) {
    for (const bool isClosed : {false, true}) {
      for (const Stroke& stroke : strokes) {
        const auto outlined = [&outline, isClosed] {
          auto path = Art::make(ArtKind::Path);
          path->segments = outline;
          path->isClosed = isClosed;
          return path;
        };
        auto path = outlined();
        path->style.isStroked = true;
        path->style.stroke = stroke;
        Rect whole = boundsAfter(Art::make(ArtKind::Group), outlined());
        Rect reach;
        includeStrokeReach(reach, stroke, outline, isClosed);
        whole.include(reach);
        const Rect measured = boundsAfter(Art::make(ArtKind::Group), std::move(path));
        EXPECT_EQ(std::memcmp(&measured, &whole, sizeof(Rect)), 0)
            << "outline of " << outline.size() << (isClosed ? " closed" : " open") << ", width " << stroke.width
            << ", join " << stroke.join << ", cap " << stroke.cap << ": " << std::setprecision(17) << measured.left
            << " " << measured.top << " " << measured.right << " " << measured.bottom << " against " << whole.left
            << " " << whole.top << " " << whole.right << " " << whole.bottom;
      }
    }
  }
}

}  // namespace
}  // namespace lumetra::model
