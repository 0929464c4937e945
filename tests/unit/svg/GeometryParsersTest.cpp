/*
 * Checks the readers that turn transform lists, transform origins and view boxes into matrices and
 * points, and the matrix arithmetic beneath them. The SVG and CSS transform syntaxes have separate
 * parsers with different rules on units and separators. Malformed input gives an empty optional,
 * so each test checks for a value before reading it.
 */
#include <gtest/gtest.h>

#include "app/svg/geometry/Transform.h"
#include "app/svg/geometry/ViewBox.h"

namespace lumetra::svg {
namespace {

// The tolerance absorbs rounding from sines and cosines: the cosine of 90 degrees comes out near
// 6e-17, not 0.
void expectMatrix(const Matrix& actual, const Matrix& expected) {
  EXPECT_NEAR(actual.a, expected.a, 1e-9);
  EXPECT_NEAR(actual.b, expected.b, 1e-9);
  EXPECT_NEAR(actual.c, expected.c, 1e-9);
  EXPECT_NEAR(actual.d, expected.d, 1e-9);
  EXPECT_NEAR(actual.e, expected.e, 1e-9);
  EXPECT_NEAR(actual.f, expected.f, 1e-9);
}

TEST(SvgTransform, ComposesTheListLeftToRight) {
  struct Case {
    const char* text;
    Matrix expected;
  };
  // A matrix maps x to a*x + c*y + e and y to b*x + d*y + f. The rightmost function acts on a
  // point first, so in "scale(2) translate(10,20)" the offset is doubled to (20, 40), while the
  // reverse order leaves it at (10, 20). In "translate(1-2)" the minus sign starts a second
  // number. An empty list is valid and gives the identity.
  const Case cases[] = {
      {"translate(10)", {1, 0, 0, 1, 10, 0}},
      {"translate(10,20) scale(2)", {2, 0, 0, 2, 10, 20}},
      {"scale(2) translate(10,20)", {2, 0, 0, 2, 20, 40}},
      {"scale(2,3)", {2, 0, 0, 3, 0, 0}},
      {"rotate(90)", {0, 1, -1, 0, 0, 0}},
      // Rotating about (10, 0) keeps that point fixed.
      {"rotate(180 10 0)", {-1, 0, 0, -1, 20, 0}},
      {"skewX(45)", {1, 0, 1, 1, 0, 0}},
      {"skewY(45)", {1, 1, 0, 1, 0, 0}},
      {"matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
      {" translate( 1 , 2 ) , scale( 3 ) ", {3, 0, 0, 3, 1, 2}},
      {"translate(1-2)", {1, 0, 0, 1, 1, -2}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = parseTransform(c.text);
    ASSERT_TRUE(m);
    expectMatrix(*m, c.expected);
  }
}

TEST(SvgTransform, RejectsTheWholeListOnAnyError) {
  // A good start does not save the list: "translate(1) bogus(2)" gives nothing rather than the
  // translation. Each 1e308 is a finite number, but their product overflows, so the composed
  // result has to be checked too.
  for (const char* text : {"translate(1,2", "rotate(1 2)", "matrix(1 2 3)", "scale()", "translate(1) bogus(2)",
                           "scale(1e308) scale(1e308)", "translate(nan)", "translate (1) x", "skewX(1, 2)"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseTransform(text));
  }
}

TEST(CssTransform, TakesUnitsAndAxisFunctions) {
  struct Case {
    const char* text;
    std::optional<Matrix> expected;
  };
  // A length without a unit counts as pixels, and 0.25turn is the same quarter circle as 90deg.
  const Case cases[] = {
      {"scale(2)", Matrix{2, 0, 0, 2, 0, 0}},
      {"translate(10px, 20px) rotate(90deg)", Matrix{0, 1, -1, 0, 10, 20}},
      {"rotate(0.25turn)", Matrix{0, 1, -1, 0, 0, 0}},
      {"rotate(3.14159265358979rad)", Matrix{-1, 0, 0, -1, 0, 0}},
      {"translateX(5) translateY(7px) scaleY(3)", Matrix{1, 0, 0, 3, 5, 7}},
      {"skew(45deg)", Matrix{1, 0, 1, 1, 0, 0}},
      {"none", Matrix{}},
      // CSS separates arguments with commas, takes no centre for rotate, and knows no em here.
      {"translate(10 20)", std::nullopt},
      {"rotate(90deg, 10, 10)", std::nullopt},
      {"translate(1em)", std::nullopt},
      {"spin(2)", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = parseCssTransform(c.text);
    // Comparing presence first means that both optionals hold a value when they are dereferenced
    // below.
    ASSERT_EQ(m.has_value(), c.expected.has_value());
    if (m) expectMatrix(*m, *c.expected);
  }
}

TEST(TransformOrigin, KeywordsLengthsAndPercentagesOfTheBox) {
  struct Case {
    const char* text;
    std::optional<Point> expected;  // in a 200 by 100 box
  };
  // A single value leaves the other axis at the centre: "top" gives (100, 0) and "10px" gives (10,
  // 50). Keywords may come in either order, but two for the same axis are refused. In "25% 30px 0"
  // the x is a quarter of 200, and the third value has no effect on the point.
  const Case cases[] = {
      {"center", Point{100, 50}},        {"50% 50%", Point{100, 50}}, {"right bottom", Point{200, 100}},
      {"bottom right", Point{200, 100}}, {"top", Point{100, 0}},      {"left", Point{0, 50}},
      {"10px", Point{10, 50}},           {"10 20", Point{10, 20}},    {"25% 30px 0", Point{50, 30}},
      {"left right", std::nullopt},      {"10em", std::nullopt},      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto origin = parseTransformOrigin(c.text, 200, 100);
    ASSERT_EQ(origin.has_value(), c.expected.has_value());
    if (origin) {
      EXPECT_DOUBLE_EQ(origin->x, c.expected->x);
      EXPECT_DOUBLE_EQ(origin->y, c.expected->y);
    }
  }
}

TEST(SvgMatrix, InverseUndoesTheMatrix) {
  const Matrix m{2, 1, -1, 3, 5, -7};
  ASSERT_TRUE(m.isInvertible());
  // The determinant is 2*3 - 1*(-1) = 7, so an inverse exists; a scale of 0 along one axis makes
  // it 0.
  expectMatrix(m * m.inverse(), Matrix{});
  EXPECT_FALSE(Matrix::scaling(0, 1).isInvertible());
  // Turning keeps an equal scale equal, whereas a skew stretches directions differently.
  EXPECT_TRUE((Matrix::rotation(30) * Matrix::scaling(2, 2)).isUniformScale());
  EXPECT_FALSE(Matrix::scaling(2, 1).isUniformScale());
  EXPECT_FALSE(Matrix::skewX(20).isUniformScale());
}

TEST(SvgViewBox, ParsesFourNumbersWithPositiveSize) {
  const auto box = parseViewBox("0,0 100 50");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width, 100);
  EXPECT_EQ(box->height, 50);
  // A zero width is refused as well as a negative one, since no finite scale could fit it to a
  // viewport.
  for (const char* text : {"0 0 100", "0 0 0 10", "0 0 -1 10", "0 0 10 10 10", "a b c d"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseViewBox(text));
  }
}

TEST(SvgViewBox, AspectRatioPlacesTheBoxInTheViewport) {
  // The offset is the free space shared out by the alignment, less the scaled box origin. For
  // xMidYMid the box becomes 200 by 100, which leaves 50 above it, and 50 - 20*2 = 10. With slice
  // it becomes 400 wide, so half the excess of 200 is cut at the left: -100 - 10*4 = -140. "none"
  // scales each axis by itself, and "defer" changes nothing.
  const ViewBox box{10, 20, 100, 50};
  struct Case {
    const char* ratio;
    Matrix expected;
  };
  // A 200 × 200 viewport: meet scales by 2, slice by 4.
  const Case cases[] = {
      {"xMidYMid", {2, 0, 0, 2, -20, 50 - 40}},   {"xMinYMin meet", {2, 0, 0, 2, -20, -40}},
      {"xMaxYMax", {2, 0, 0, 2, -20, 100 - 40}},  {"xMidYMid slice", {4, 0, 0, 4, -100 - 40, -80}},
      {"xMinYMax slice", {4, 0, 0, 4, -40, -80}}, {"none", {2, 0, 0, 4, -20, -80}},
      {"defer xMinYMin", {2, 0, 0, 2, -20, -40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const auto ratio = parseAspectRatio(c.ratio);
    ASSERT_TRUE(ratio);
    expectMatrix(viewBoxTransform(box, *ratio, 200, 200), c.expected);
  }
  EXPECT_FALSE(parseAspectRatio("xMidYMid stretch"));
  EXPECT_FALSE(parseAspectRatio("middle"));
}

}  // namespace
}  // namespace lumetra::svg
