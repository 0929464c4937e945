// Gradients and patterns as the model describes them, checked on pixels.
#include "tests/unit/render/RenderFixture.h"

namespace lumetra::render::testing {
namespace {

// Renders squares filled with gradients, patterns and converted colours, and compares single
// pixels with the colour expected at that artwork point. The gradient tests describe a fill with
// this struct, build it through the two helpers after it, and let placeGradientSquare copy the
// values into a real paint and place the square. Pattern paints refer to the document's first
// definition, so the tile has to be added before rendering. Tests of paints that must draw nothing
// put a plain red square beside them, to show that the rest still renders.
struct GradientPaint {
  int type = model::Gradient::Linear;
  model::Point origin;
  double angle = 0;
  double length = 100;
  model::Matrix matrix;
  double midPoint = 50;
  double highlightLength = 0;
};

// The length keeps its default of 100, so an unrotated gradient from the left edge spans the test
// square exactly.
GradientPaint linear(model::Point origin, double angle = 0, model::Matrix matrix = {}) {
  GradientPaint paint;
  paint.origin = origin;
  paint.angle = angle;
  paint.matrix = matrix;
  return paint;
}

// A radial gradient has no length field of its own: the radius travels in length.
GradientPaint radial(model::Point origin, double radius, double highlightLength = 0) {
  GradientPaint paint;
  paint.type = model::Gradient::Radial;
  paint.origin = origin;
  paint.length = radius;
  paint.highlightLength = highlightLength;
  return paint;
}

// A 100 by 100 square filled with a red-to-blue gradient.
const Art& placeGradientSquare(model::Document& document, const GradientPaint& paint) {
  // The midpoint under test goes to the first stop, since it governs the blend from that stop to
  // the next one. The call also appends the gradient to the document and leaves the placement at
  // zero, which the lines below fill in.
  Colour fill = gradientPaint(document, {0, paint.midPoint, rgb(1, 0, 0), 1}, {100, 50, rgb(0, 0, 1), 1}, paint.type);
  fill.placement->origin = paint.origin;
  fill.placement->angle = paint.angle;
  fill.placement->length = paint.length;
  fill.placement->matrix = paint.matrix;
  fill.placement->highlightLength = paint.highlightLength;
  return place(document, rectangle(0, 0, 100, 100, fill));
}

TEST(PaintRendering, GradientEndsHaveTheStopColours) {
  struct Case {
    const char* name;
    GradientPaint paint;
    model::Point redAt, blueAt;
  };
  // In the matrix case a gradient point (x, y) lands on (50 - y, x), so the far end (100, 0) comes
  // out at (50, 100). In the radial case the corner (99, 99) is about 69 from the centre, beyond
  // the radius of 50, so the last colour has to carry on outside the circle.
  const Case cases[] = {
      {"linear along x", linear({0, 50}), {1, 50}, {99, 50}},
      {"linear at 90 degrees goes up", linear({50, 0}, 90), {50, 1}, {50, 99}},
      // Gradient x becomes artwork y, and the origin moves to (50, 0).
      {"linear through a rotating matrix", linear({0, 0}, 0, {0, 1, -1, 0, 50, 0}), {50, 1}, {50, 99}},
      {"linear turned by 180 degrees", linear({100, 50}, 180), {99, 50}, {1, 50}},
      {"radial from the centre", radial({50, 50}, 50), {50, 50}, {99, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::Document document;
    const Art& art = placeGradientSquare(document, c.paint);
    const Rendered out = render(document, art);
    // The samples sit just inside the ends, where the blend has already moved by 1 or 2 percent,
    // up to about 4 of 255. The tolerance of 8 leaves room for that.
    EXPECT_TRUE(isNear(out.atArtwork(c.redAt.x, c.redAt.y), red, 8));
    EXPECT_TRUE(isNear(out.atArtwork(c.blueAt.x, c.blueAt.y), blue, 8));
  }
}

TEST(PaintRendering, MidPointMovesTheHalfwayColour) {
  for (const double midPoint : {50.0, 25.0}) {
    SCOPED_TRACE(midPoint);
    model::Document document;
    GradientPaint paint = linear({0, 50});
    paint.midPoint = midPoint;
    const Art& art = placeGradientSquare(document, paint);
    const Rendered out = render(document, art);
    // The gradient starts at x = 0 and is 100 long, so a midpoint in percent is also the artwork x
    // of the even mix: 25 puts it at x = 25.
    const Rgba halfway = out.atArtwork(midPoint, 50);
    EXPECT_TRUE(isNear(halfway, {128, 0, 128, 255}, 4)) << halfway;
  }
}

TEST(PaintRendering, RadialFocusSitsAtTheHighlight) {
  model::Document document;
  // The highlight half the radius to the right of the centre: the first stop's colour is there.
  const Art& art = placeGradientSquare(document, radial({50, 50}, 50, 0.5));
  const Rendered out = render(document, art);
  // The focus is at 50 + 0.5 * 50 = 75. The wider tolerance allows for the colour changing quickly
  // on the short side toward the circle's edge.
  EXPECT_TRUE(isNear(out.atArtwork(75, 50), red, 12));
  // With the focus at 75 and the circle's left edge at 0, the centre is 25 / 75 or a third of the
  // way along, so blue is near 85. A gradient that ignored the highlight would have almost none
  // here.
  EXPECT_GT(out.atArtwork(50, 50).blue, 40);
}

TEST(PaintRendering, GradientStopOpacityReachesThePixels) {
  model::Document document;
  // Both stops are the same red, so only the alpha can vary along the square.
  Colour fill = gradientPaint(document, {0, 50, rgb(1, 0, 0), 1}, {100, 50, rgb(1, 0, 0), 0});
  // gradientPaint leaves the length at 0; without this line the gradient would have no extent.
  fill.placement->length = 100;
  const Art& art = place(document, rectangle(0, 0, 100, 10, fill));
  const Rendered out = render(document, art);
  EXPECT_GT(out.atArtwork(1, 5).alpha, 245);
  EXPECT_NEAR(out.atArtwork(50, 5).alpha, 128, 4);
  EXPECT_LT(out.atArtwork(99, 5).alpha, 10);
}

TEST(PaintRendering, UnknownGradientOrTypeFillsNothing) {
  // Index 0 exists but has the unknown type 7 given below; index 3 lies past the document's only
  // gradient.
  for (const int index : {0, 3}) {
    SCOPED_TRACE(index);
    model::Document document;
    Colour fill = gradientPaint(document, {0, 50, rgb(1, 0, 0), 1}, {100, 50, rgb(1, 0, 0), 1}, 7);
    fill.gradient = index;
    const Art& art = place(document, groupOf(rectangle(0, 0, 10, 10, fill), rectangle(10, 0, 20, 10)));
    const Rendered out = render(document, art);
    EXPECT_TRUE(isNear(out.atArtwork(5, 5), transparent));
    EXPECT_TRUE(isNear(out.atArtwork(15, 5), red));
  }
}

// A pattern whose 10 by 10 tile holds a red square in its lower left quarter.
model::Definition quarterTile() {
  model::Definition definition;
  definition.name = "quarters";
  definition.art->children.push_back(rectangle(0, 0, 5, 5));
  definition.art->children.push_back(rectangle(0, 0, 10, 10, Colour::none()));  // the tile's extent
  return definition;
}

Colour patternPaint(const model::Matrix& transform) {
  Colour paint;
  paint.kind = Colour::Kind::Pattern;
  // An index into the document's definitions, so the tile has to be the first one pushed.
  paint.pattern = 0;
  paint.patternTransform = transform;
  return paint;
}

TEST(PaintRendering, PatternRepeatsItsTileThroughItsTransform) {
  struct Case {
    const char* name;
    model::Matrix transform;
    std::vector<model::Point> redAt, clearAt;
  };
  // Moved by (5, 5), the tile that starts there is red from 5 to 10, so (7, 7) is painted, while
  // (2, 2) falls in the clear part of the tile before it. Doubled, the tile repeats every 20 units
  // with red in the first 10, so (22, 2) is red and (12, 12) is clear.
  const Case cases[] = {
      {"untransformed", {}, {{2, 2}, {12, 12}, {22, 32}}, {{7, 7}, {2, 7}, {17, 2}}},
      {"moved by half a tile", {1, 0, 0, 1, 5, 5}, {{7, 7}, {17, 27}}, {{2, 2}, {12, 12}}},
      {"doubled", {2, 0, 0, 2, 0, 0}, {{2, 2}, {8, 8}, {22, 2}}, {{12, 12}, {2, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::Document document;
    document.definitions.push_back(quarterTile());
    const Art& art = place(document, rectangle(0, 0, 40, 40, patternPaint(c.transform)));
    const Rendered out = render(document, art);
    for (const model::Point p : c.redAt)
      EXPECT_TRUE(isNear(out.atArtwork(p.x, p.y), red)) << p.x << ", " << p.y;
    for (const model::Point p : c.clearAt) {
      EXPECT_TRUE(isNear(out.atArtwork(p.x, p.y), transparent)) << p.x << ", " << p.y;
    }
  }
}

TEST(PaintRendering, PatternPaintedWithItselfStops) {
  model::Document document;
  model::Definition definition = quarterTile();
  // The front child is the tile's red square. Filling it with pattern 0, the definition it belongs
  // to, closes the loop.
  definition.art->children.front()->style.fill = patternPaint({});
  document.definitions.push_back(std::move(definition));
  const Art& art = place(document, groupOf(rectangle(0, 0, 20, 20, patternPaint({})), rectangle(20, 0, 30, 10)));
  const Rendered out = render(document, art);
  // The inner use of the pattern paints nothing, which leaves the tile empty and the square clear.
  EXPECT_TRUE(isNear(out.atArtwork(2, 2), transparent));
  EXPECT_TRUE(isNear(out.atArtwork(25, 5), red));
}

TEST(PaintRendering, ColourKindsPaintTheirConvertedColour) {
  model::Document document;
  document.customColours.push_back({"Spot", model::CustomColour::Kind::Rgb, {0, 0, 1, 0}});
  Colour gray;
  gray.kind = Colour::Kind::Gray;
  // Gray counts ink, not light: 0.25 leaves 0.75 * 255 = 191 in each channel.
  gray.values[0] = 0.25;
  Colour spot;
  spot.kind = Colour::Kind::Custom;
  spot.customColour = 0;
  // A tint mixes the spot colour with white. Half of pure blue keeps blue at 255 and lifts red and
  // green to 128.
  spot.tint = 0.5;
  const Art& art = place(document, groupOf(rectangle(0, 0, 10, 10, gray), rectangle(10, 0, 20, 10, spot)));
  const Rendered out = render(document, art);
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), {191, 191, 191, 255}, 1));
  EXPECT_TRUE(isNear(out.atArtwork(15, 5), {128, 128, 255, 255}, 1));
}

}  // namespace
}  // namespace lumetra::render::testing
