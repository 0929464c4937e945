#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "ImportFixture.h"

namespace lumetra::svg::testing {
namespace {

void expectRgb(const model::Colour& colour, double r, double g, double b) {
  ASSERT_EQ(colour.kind, model::Colour::Kind::Rgb);
  EXPECT_NEAR(colour.values[0], r, 0.002);
  EXPECT_NEAR(colour.values[1], g, 0.002);
  EXPECT_NEAR(colour.values[2], b, 0.002);
}

// The box of every anchor of a path or of a compound path's members, in artwork coordinates.
model::Rect anchorBox(const model::Art& art) {
  model::Rect box;
  auto add = [&](const model::Art& path) {
    for (const model::Point& p : anchors(path)) {
      box.left = std::min(box.left, p.x);
      box.right = std::max(box.right, p.x);
      box.top = std::max(box.top, p.y);
      box.bottom = std::min(box.bottom, p.y);
    }
  };
  if (art.kind == model::ArtKind::CompoundPath)
    for (const auto& member : art.children)
      add(*member);
  else
    add(art);
  return box;
}

TEST(SvgImportStyle, CascadeOfAttributesSheetsAndStyleAttributes) {
  const auto imported = importFixture("cascade-order-and-selectors.svg");
  struct Case {
    const char* name;
    double r, g, b;
  };
  const Case cases[] = {
      {"typed", 0, 0, 1},              // a sheet's type rule beats the fill attribute
      {"classed", 1, 0.647, 0},        // class beats type
      {"hot", 1, 0, 0},                // id beats class
      {"inline", 0, 1, 0},             // the style attribute beats the sheet
      {"inherited", 0.502, 0, 0.502},  // from the group's attribute
      {"current", 0, 0.502, 0.502},    // currentColor is the inherited color
      {"explicitInherit", 0.502, 0, 0.502},
      {"invalidIgnored", 1, 0, 0},  // an invalid declaration leaves the attribute in force
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& art = imported.art(c.name);
    ASSERT_TRUE(art.style.isFilled);
    expectRgb(art.style.fill, c.r, c.g, c.b);
  }
  const auto& important = imported.art("important");
  ASSERT_TRUE(important.style.isStroked);
  expectRgb(important.style.stroke.colour, 0, 0.502, 0);  // !important in the sheet beats style=""
  EXPECT_DOUBLE_EQ(important.style.stroke.width, 3);      // from the universal selector
  EXPECT_TRUE(imported.warned("'g > rect' is not supported"));
}

TEST(SvgImportPaint, FillAndStrokeOpacitiesThatDifferSplitTheShape) {
  const auto imported = importFixture("paint-fill-and-stroke-opacity-split.svg");
  const auto split = imported.all("split");
  ASSERT_EQ(split.size(), 2u);
  // Front to back: the stroke, painted last, comes first.
  EXPECT_TRUE(split[0]->style.isStroked && !split[0]->style.isFilled);
  EXPECT_DOUBLE_EQ(split[0]->opacity, 1);
  EXPECT_TRUE(split[1]->style.isFilled && !split[1]->style.isStroked);
  EXPECT_DOUBLE_EQ(split[1]->opacity, 0.5);

  // Faded as a whole, as SVG fades it: a picture at the shape's opacity of the shape drawn opaque
  // (the page would otherwise show the fill through the inner half of the stroke).
  const auto& same = imported.art("same");
  EXPECT_EQ(same.kind, model::ArtKind::Group);
  ASSERT_EQ(same.effects.size(), 1u);
  EXPECT_EQ(same.effects[0].name, "SVG Opacity");
  EXPECT_DOUBLE_EQ(same.opacity, 0.5);
  ASSERT_FALSE(same.children.empty());
  EXPECT_TRUE(same.children[0]->style.isFilled && same.children[0]->style.isStroked);
  EXPECT_DOUBLE_EQ(same.children[0]->opacity, 1);
  // A pen of a pixel overlaps the fill by half a pixel: an edge, and the shape stays a path.
  const auto& thin = imported.art("thin");
  EXPECT_TRUE(thin.style.isFilled && thin.style.isStroked);
  EXPECT_DOUBLE_EQ(thin.opacity, 0.5);

  const auto strokeFirst = imported.all("strokeFirst");
  ASSERT_EQ(strokeFirst.size(), 2u);
  EXPECT_TRUE(strokeFirst[0]->style.isFilled);  // the fill now paints over the stroke
  EXPECT_TRUE(strokeFirst[1]->style.isStroked);
}

TEST(SvgImportPaint, GroupOpacityIsPushedToTheLeaves) {
  const auto imported = importFixture("paint-fill-and-stroke-opacity-split.svg");
  // Two groups at 0.5 and a colour at alpha 0.5: the page does not multiply nested opacities.
  EXPECT_DOUBLE_EQ(imported.art("nested").opacity, 0.125);
  for (const auto& child : imported.document.layers[0].group->children) {
    if (child->kind == model::ArtKind::Group && child->name.empty()) {
      EXPECT_DOUBLE_EQ(child->opacity, 1);
    }
  }
}

TEST(SvgImportPaint, LinearGradientInBoundingBoxUnitsWithInheritedStops) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  const auto& art = imported.art("bbox");
  const auto& fill = art.style.fill;
  ASSERT_EQ(fill.kind, model::Colour::Kind::Gradient);
  // The fill opacity went into the stops, so the object itself stays opaque.
  EXPECT_DOUBLE_EQ(art.opacity, 1);
  const auto& gradient = imported.document.gradients.at(std::size_t(fill.gradient));
  EXPECT_EQ(gradient.type, model::Gradient::Linear);
  ASSERT_EQ(gradient.stops.size(), 2u);
  EXPECT_DOUBLE_EQ(gradient.stops[0].opacity, 0.5);
  EXPECT_DOUBLE_EQ(gradient.stops[1].opacity, 0.25);
  EXPECT_DOUBLE_EQ(gradient.stops[1].rampPoint, 100);
  // Start and end of the vector, through the matrix, land on the box's top and bottom edges.
  const model::Point start = fill.placement->matrix.apply(fill.placement->origin);
  const double radians = fill.placement->angle * 3.141592653589793 / 180;
  const model::Point end =
      fill.placement->matrix.apply({fill.placement->origin.x + fill.placement->length * std::cos(radians),
                                    fill.placement->origin.y + fill.placement->length * std::sin(radians)});
  EXPECT_NEAR(start.x, 10, 1e-9);
  EXPECT_NEAR(start.y, -20, 1e-9);
  EXPECT_NEAR(end.x, 10, 1e-9);
  EXPECT_NEAR(end.y, -70, 1e-9);
}

TEST(SvgImportPaint, RadialGradientFocusIsTheHighlight) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  const auto& fill = imported.art("radial").style.fill;
  ASSERT_EQ(fill.kind, model::Colour::Kind::Gradient);
  EXPECT_EQ(imported.document.gradients.at(std::size_t(fill.gradient)).type, model::Gradient::Radial);
  EXPECT_DOUBLE_EQ(fill.placement->length, 40);
  EXPECT_DOUBLE_EQ(fill.placement->highlightLength, 0.5);
  EXPECT_DOUBLE_EQ(fill.placement->highlightAngle, 0);
  // Under a similarity the gradient is placed in artwork coordinates, so the page writes no transform.
  EXPECT_EQ(fill.placement->origin, (model::Point{50, -50}));
  EXPECT_EQ(fill.placement->matrix, model::Matrix{});
}

TEST(SvgImportPaint, StretchedRadialGradientKeepsAMatrixAndSplitsOffTheStroke) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  const auto parts = imported.all("squashed");
  ASSERT_EQ(parts.size(), 2u);
  // The page draws the gradient under its matrix; a stroke drawn there would be stretched too.
  EXPECT_TRUE(parts[0]->style.isStroked && !parts[0]->style.isFilled);
  const auto& fill = parts[1]->style.fill;
  ASSERT_EQ(fill.kind, model::Colour::Kind::Gradient);
  const auto& m = fill.placement->matrix;
  EXPECT_NEAR(std::abs(m.a * m.d - m.b * m.c), 1, 1e-9);  // unit mean scale: coordinates stay in pixels
  EXPECT_NEAR(fill.placement->length, std::sqrt(100.0 * 20) * 0.5, 1e-9);
}

TEST(SvgImportPaint, ReflectedGradientRepeatsItsStopsOverThePaintedBox) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  const auto& fill = imported.art("reflect").style.fill;
  const auto& stops = imported.document.gradients.at(std::size_t(fill.gradient)).stops;
  ASSERT_EQ(stops.size(), 4u);
  const double ramps[] = {0, 50, 50, 100};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(stops[i].rampPoint, ramps[i]);
  expectRgb(stops[0].colour, 1, 0, 0);
  expectRgb(stops[1].colour, 0, 0, 1);
  expectRgb(stops[3].colour, 1, 0, 0);  // mirrored back
  // Two periods of half the 100-wide box, in artwork units.
  EXPECT_DOUBLE_EQ(fill.placement->length, 100);
}

// Period k of a focused radial gradient is the circle of k times the radius around the focus
// moved k times the way to the centre; enough of them to cover the box, the focus kept.
TEST(SvgImportPaint, ReflectedFocusedGradientGrowsAwayFromItsFocus) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  const auto& fill = imported.art("focusReflect").style.fill;
  ASSERT_EQ(fill.kind, model::Colour::Kind::Gradient);
  // Centre (50, 50), radius 40, focus (70, 50): the corner (100, 0) lies 2.26 periods out.
  const auto& stops = imported.document.gradients.at(std::size_t(fill.gradient)).stops;
  ASSERT_EQ(stops.size(), 6u);
  expectRgb(stops[2].colour, 0, 0, 1);  // the second period runs back from blue
  EXPECT_NEAR(stops[4].rampPoint, 200.0 / 3, 1e-9);
  EXPECT_NEAR(fill.placement->length, 120, 1e-9);
  EXPECT_NEAR(fill.placement->origin.x, 10, 1e-9);
  EXPECT_NEAR(fill.placement->origin.y, -50, 1e-9);
  EXPECT_NEAR(fill.placement->highlightLength, 0.5, 1e-9);  // the focus stays at (70, 50)
  EXPECT_NEAR(fill.placement->highlightAngle, 0, 1e-9);
}

TEST(SvgImportPaint, GradientsThePageCannotDrawAreReplaced) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg");
  expectRgb(imported.art("solid").style.fill, 0, 1, 0);  // a single stop
  // The page cannot stroke with a gradient: the stroke becomes the area it covers, which the
  // page fills with the gradient.
  const auto& stroked = imported.art("stroked");
  EXPECT_TRUE(stroked.effects.empty());
  EXPECT_TRUE(stroked.style.isFilled && !stroked.style.isStroked);
  EXPECT_EQ(stroked.style.fill.kind, model::Colour::Kind::Gradient);
  // The 1 wide pen around the 10 by 10 square, its mitred corners square.
  const model::Rect box = anchorBox(stroked);
  EXPECT_NEAR(box.left, -0.5, 1e-9);
  EXPECT_NEAR(box.right, 10.5, 1e-9);
  EXPECT_NEAR(box.top, 0.5, 1e-9);
  EXPECT_NEAR(box.bottom, -10.5, 1e-9);
  // A missing server with a fallback paints the fallback, silently.
  expectRgb(imported.art("missing").style.fill, 0, 0.502, 0);
  EXPECT_FALSE(imported.warned("nothing"));
}

// The modern page strokes with a gradient the canvas need not transform.
TEST(SvgImportPaint, ModernPageKeepsGradientStrokesStrokes) {
  const auto imported = importFixture("gradient-linear-bounding-box-and-href.svg", model::PageFormat::Modern);
  const auto& stroked = imported.art("stroked");
  EXPECT_TRUE(stroked.effects.empty());
  EXPECT_TRUE(stroked.style.isStroked && !stroked.style.isFilled);
  EXPECT_EQ(stroked.style.stroke.colour.kind, model::Colour::Kind::Gradient);
  EXPECT_DOUBLE_EQ(stroked.style.stroke.width, 1);
}

// Chromium draws a pen of at most a pixel, measured after the drawing's transform, as a hairline.
// A turn makes a pixel-wide pen a true stroke in the SVG; the modern page, which draws it
// unturned, widens it just past a pixel to draw it true as well. The original page keeps its width.
TEST(SvgImportPaint, ModernPageDrawsTurnedPixelPensAsTrueStrokes) {
  const auto modern = importFixture("stroke-pens-near-a-pixel.svg", model::PageFormat::Modern);
  const auto original = importFixture("stroke-pens-near-a-pixel.svg");
  struct Case {
    const char* name;
    double modernWidth, originalWidth;
  };
  const Case cases[] = {
      {"turned", 1.001, 1}, {"turnedThin", 1.001, 0.99999989},
      {"straight", 1, 1},   {"barelyOver", 1.0000004, 1.0000004},  // either side of a pixel in the browser's arithmetic
      {"scaled", 1, 1},     {"turnedWide", 0.9, 0.9},              // too far below a pixel to pass for one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(modern.art(c.name).style.stroke.width, c.modernWidth, 1e-9);
    EXPECT_NEAR(original.art(c.name).style.stroke.width, c.originalWidth, 1e-9);
  }
}

TEST(SvgImportPaint, HrefLoopBetweenGradientsEndsWithAWarning) {
  const auto imported = importFixture("gradient-href-loop.svg");
  EXPECT_TRUE(imported.warned("href loop"));
}

TEST(SvgImportPaint, PatternsAreTileDefinitionsPaintedAsPictures) {
  const auto imported = importFixture("pattern-tile-definition-and-picture.svg");
  ASSERT_EQ(imported.document.definitions.size(), 1u);
  const auto& tile = *imported.document.definitions[0].art;
  EXPECT_FALSE(imported.document.definitions[0].isSymbol);
  // The art's bounds are the tile, its lower left corner at the origin, content beyond it cut.
  EXPECT_EQ(tile.bounds.left, 0);
  EXPECT_EQ(tile.bounds.bottom, 0);
  EXPECT_EQ(tile.bounds.right, 20);
  EXPECT_EQ(tile.bounds.top, 10);
  // The page cannot place a pattern as the drawing does: the shape becomes a picture.
  const auto& picture = imported.art("tiled");
  ASSERT_EQ(picture.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(picture.opacity, 0.5);
  const auto* shape = firstOfKind(picture, model::ArtKind::Path);
  ASSERT_NE(shape, nullptr);
  const auto& fill = shape->style.fill;
  ASSERT_EQ(fill.kind, model::Colour::Kind::Pattern);
  EXPECT_EQ(fill.pattern, 0);
  // The tile's corner (0, 0) of the definition is the tile's lower left: (5, 15) scaled by 2.
  const model::Point corner = fill.patternTransform->apply({0, 0});
  EXPECT_DOUBLE_EQ(corner.x, 10);
  EXPECT_DOUBLE_EQ(corner.y, -30);
  const model::Point top = fill.patternTransform->apply({0, 10});
  EXPECT_DOUBLE_EQ(top.y, -10);
}

// SVG stretches the pen with the drawing; the host has one pen width per path. A stroke that one
// width cannot stand for becomes the area it covers, filled with the stroke's paint.
TEST(SvgImportPaint, StrokeUnderAStretchBecomesTheAreaItCovers) {
  const auto imported = importFixture("stroke-under-stretch-and-skew.svg");
  const auto stretched = imported.all("stretched");
  ASSERT_EQ(stretched.size(), 2u);
  // Front to back: the stroke's area over the fill.
  const model::Art& area = *stretched[0];
  EXPECT_TRUE(area.style.isFilled && !area.style.isStroked && !area.style.isEvenOdd);
  expectRgb(area.style.fill, 0, 0, 1);
  EXPECT_TRUE(stretched[1]->style.isFilled && !stretched[1]->style.isStroked);
  expectRgb(stretched[1]->style.fill, 1, 0, 0);
  // The rect spans x 4..24 and y 10..20 (artwork y -10..-20): the pen reaches 2 beyond the
  // vertical edges and 0.5 beyond the horizontal ones.
  const model::Rect box = anchorBox(area);
  EXPECT_NEAR(box.left, 2, 1e-9);
  EXPECT_NEAR(box.right, 26, 1e-9);
  EXPECT_NEAR(box.top, -9.5, 1e-9);
  EXPECT_NEAR(box.bottom, -20.5, 1e-9);

  const auto& strokeOnly = imported.art("strokeOnly");
  EXPECT_TRUE(strokeOnly.style.isFilled && !strokeOnly.style.isStroked);
  EXPECT_DOUBLE_EQ(strokeOnly.opacity, 0.5);

  // Skewed by 45 degrees (x' = x + y): the stroke covers the user-space box 99..121 by 9..31,
  // its mitred corners square, so it reaches from 99 + 9 to 121 + 31 across.
  const model::Rect skewed = anchorBox(imported.art("skewed"));
  EXPECT_NEAR(skewed.left, 108, 1e-9);
  EXPECT_NEAR(skewed.right, 152, 1e-9);
  EXPECT_NEAR(skewed.top, -9, 1e-9);
  EXPECT_NEAR(skewed.bottom, -31, 1e-9);
}

// Where one pen width does show what SVG shows, or a dash must stay a dash, the stroke stays one.
TEST(SvgImportPaint, StrokesOnePenCanDrawStayStrokes) {
  const auto imported = importFixture("stroke-under-stretch-and-skew.svg");
  struct Case {
    const char* name;
    double width;
  };
  const Case cases[] = {
      {"turned", 2},      // a turn with a uniform scale doubles the pen
      {"dashed", 2},      // dashes under a stretch keep the mean scale: sqrt(4 * 1)
      {"nonScaling", 1},  // the pen is in root pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* path = firstOfKind(imported.art(c.name), model::ArtKind::Path);
    ASSERT_NE(path, nullptr);
    ASSERT_TRUE(path->style.isStroked);
    EXPECT_NEAR(path->style.stroke.width, c.width, 1e-9);
  }
}

// The page writes stop offsets with two decimals, which places ten periods of a reflected or
// repeated gradient well enough; over more, the render service draws the shape as a picture with
// every period's stops.
TEST(SvgImportPaint, GradientsSpreadOverManyPeriodsArePictures) {
  const auto imported = importFixture("gradient-spread-over-many-periods.svg");
  struct Case {
    const char* name;
    bool isPicture;
    std::size_t stopCount;
  };
  const Case cases[] = {
      {"few", false, 20},
      {"many", true, 100},
      {"manyStroked", true, 100},  // the stroke's area, filled with the gradient
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& art = imported.art(c.name);
    EXPECT_EQ(art.effects.size(), c.isPicture ? 1u : 0u);
    const model::Art* shape = firstOfKind(art, model::ArtKind::CompoundPath);
    if (!shape) shape = firstOfKind(art, model::ArtKind::Path);
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->style.fill.kind, model::Colour::Kind::Gradient);
    const auto& stops = imported.document.gradients.at(std::size_t(shape->style.fill.gradient)).stops;
    ASSERT_EQ(stops.size(), c.stopCount);
    EXPECT_DOUBLE_EQ(stops.back().rampPoint, 100);
  }
}

}  // namespace
}  // namespace lumetra::svg::testing
