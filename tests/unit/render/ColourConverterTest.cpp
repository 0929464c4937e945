// Colour conversion: gray as ink, CMYK through the system profile or the naive formula, RGB
// unchanged, custom colours by their definition with the tint toward white.
#include <cmath>
#include <gtest/gtest.h>

#include "app/render/Colour.h"

namespace lumetra::render {
namespace {

using model::Colour;

// Sets the leading components and leaves the others at their defaults. The list must not be longer
// than Colour::values, because the copy does not check.
Colour colourOf(Colour::Kind kind, std::initializer_list<double> values) {
  Colour colour;
  colour.kind = kind;
  std::copy(values.begin(), values.end(), colour.values);
  return colour;
}

void expectRgb(const std::optional<Rgb>& actual, Rgb expected, double tolerance) {
  // Stops this helper before an empty optional is read. The calling test carries on, so its
  // remaining cases still run.
  ASSERT_TRUE(actual.has_value());
  EXPECT_NEAR(actual->red, expected.red, tolerance);
  EXPECT_NEAR(actual->green, expected.green, tolerance);
  EXPECT_NEAR(actual->blue, expected.blue, tolerance);
}

// Turns 0 to 255 levels into the 0 to 1 range that Rgb uses.
Rgb bytes(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

TEST(ColourConverter, GrayAndRgbNeedNoProfile) {
  const ColourConverter converter("");
  struct Case {
    const char* name;
    Colour colour;
    Rgb expected;
  };
  // A gray value is an amount of ink, so 0.25 becomes a lightness of 0.75. RGB components outside
  // 0 to 1 are clamped to the nearer end.
  const Case cases[] = {
      {"no ink is white", colourOf(Colour::Kind::Gray, {0}), {1, 1, 1}},
      {"a quarter ink", colourOf(Colour::Kind::Gray, {0.25}), {0.75, 0.75, 0.75}},
      {"full ink is black", colourOf(Colour::Kind::Gray, {1}), {0, 0, 0}},
      {"rgb unchanged", colourOf(Colour::Kind::Rgb, {1, 0.5, 0.999}), {1, 0.5, 0.999}},
      {"rgb clamped", colourOf(Colour::Kind::Rgb, {1.5, -0.5, 0.25}), {1, 0, 0.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRgb(converter.toRgb(c.colour, {}), c.expected, 1e-12);
  }
}

TEST(ColourConverter, CmykWithoutAProfileUsesTheNaiveFormula) {
  const ColourConverter converter("/nonexistent/profile.icc");
  EXPECT_FALSE(converter.usesCmykProfile());
  struct Case {
    std::initializer_list<double> cmyk;
    Rgb expected;
  };
  // Each channel is (1 - ink) * (1 - black). In the last case red is 0.8 * 0.5 = 0.4, green 0.6 *
  // 0.5 = 0.3 and blue 0.4 * 0.5 = 0.2.
  for (const Case& c : {Case{{0, 0, 0, 0}, {1, 1, 1}}, Case{{1, 0, 0, 0}, {0, 1, 1}},
                        Case{{0, 0, 0, 0.5}, {0.5, 0.5, 0.5}}, Case{{0.2, 0.4, 0.6, 0.5}, {0.4, 0.3, 0.2}}}) {
    expectRgb(converter.toRgb(colourOf(Colour::Kind::Process, c.cmyk), {}), c.expected, 1e-12);
  }
}

TEST(ColourConverter, ProfileThatIsNotCmykIsNotUsed) {
  // A path with no file gives false as well, so the result does not depend on this profile being
  // installed.
  EXPECT_FALSE(ColourConverter("/usr/share/color/icc/sRGB.icc").usesCmykProfile());
}

TEST(ColourConverter, CmykGoesThroughTheSystemPrintProfile) {
  const ColourConverter& converter = systemColourConverter();
  // Stops the test when the machine has no CMYK profile; the naive formula would miss the colours
  // below and hide the real cause.
  ASSERT_TRUE(converter.usesCmykProfile()) << "no CMYK profile at " << systemCmykProfilePath;
  struct Case {
    const char* name;
    std::initializer_list<double> cmyk;
    Rgb expected;
  };
  // Press colours on screen: paper white stays white, black ink is not quite black, and the
  // inks lose the saturation that the naive formula gives them.
  const Case cases[] = {
      {"paper", {0, 0, 0, 0}, bytes(255, 255, 255)}, {"cyan", {1, 0, 0, 0}, bytes(0, 174, 239)},
      {"magenta", {0, 1, 0, 0}, bytes(236, 0, 140)}, {"yellow", {0, 0, 1, 0}, bytes(255, 242, 0)},
      {"black", {0, 0, 0, 1}, bytes(35, 31, 32)},    {"rich black", {1, 1, 1, 1}, bytes(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each channel may differ by up to three levels of 255, far more than the exact formulas are
    // allowed elsewhere in these tests.
    expectRgb(converter.toRgb(colourOf(Colour::Kind::Process, c.cmyk), {}), c.expected, 3 / 255.0);
  }
}

TEST(ColourConverter, SamplesAreConvertedAsTheHostTakesThem) {
  const ColourConverter converter("");
  // A gray sample is a lightness, unlike the ink amount in a gray Colour: 0.75 stays 0.75 here,
  // while 0.75 of ink would give 0.25.
  const float gray[] = {0.75f};
  const float cmyk[] = {1, 0, 0};  // black missing: no black ink
  const float rgb[] = {0.25f, 0.5f, 2};
  expectRgb(converter.convertSample(SampleSpace::Gray, gray), {0.75, 0.75, 0.75}, 1e-7);
  expectRgb(converter.convertSample(SampleSpace::Cmyk, cmyk), {0, 1, 1}, 1e-7);
  expectRgb(converter.convertSample(SampleSpace::Rgb, rgb), {0.25, 0.5, 1}, 1e-7);
  // A missing component counts as 0, which for a gray sample is black.
  expectRgb(converter.convertSample(SampleSpace::Gray, {}), {0, 0, 0}, 0);
}

TEST(ColourConverter, CustomColourUsesItsDefinitionAndMixesItsTintWithWhite) {
  const ColourConverter converter("");
  // Colours refer to this list by position. The second entry is defined in inks and first goes
  // through the CMYK conversion, which turns full cyan and yellow into pure green.
  const std::vector<model::CustomColour> customs = {
      {"Brand blue", model::CustomColour::Kind::Rgb, {0, 0.2, 1, 0}},
      {"Press green", model::CustomColour::Kind::Process, {1, 0, 1, 0}},
  };
  struct Case {
    const char* name;
    int index;
    double tint;
    Rgb expected;
  };
  // The mix is 1 - tint * (1 - channel). At 40% the blue's channels 0, 0.2 and 1 become 0.6, 1 -
  // 0.4 * 0.8 = 0.68 and 1.
  const Case cases[] = {
      {"rgb at full tint", 0, 1, {0, 0.2, 1}},
      {"rgb at 40%", 0, 0.4, {0.6, 0.68, 1}},
      {"cmyk at full tint", 1, 1, {0, 1, 0}},
      {"cmyk at no tint is white", 1, 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Colour colour;
    colour.kind = Colour::Kind::Custom;
    colour.customColour = c.index;
    colour.tint = c.tint;
    expectRgb(converter.toRgb(colour, customs), c.expected, 1e-12);
  }
}

TEST(ColourConverter, KindsWithoutOneColourGiveNone) {
  const ColourConverter converter("");
  Colour missingCustom;
  missingCustom.kind = Colour::Kind::Custom;
  // The list passed below is empty, so this index points past its end and has to give no colour
  // instead of reading outside the list.
  missingCustom.customColour = 3;
  for (const Colour& colour :
       {colourOf(Colour::Kind::Pattern, {}), colourOf(Colour::Kind::Gradient, {}), Colour::none(), missingCustom}) {
    // An empty result lets a caller tell "no single colour" from black. Patterns and gradients
    // have no one colour to return, and none paints nothing.
    EXPECT_FALSE(converter.toRgb(colour, {}).has_value()) << static_cast<int>(colour.kind);
  }
}

}  // namespace
}  // namespace lumetra::render
