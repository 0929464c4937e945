/*
 * Checks the parsers that turn SVG attribute text into numbers, lengths and colours. parseNumber,
 * parseLength and parseColour take a whole text and give an empty optional when it does not fit,
 * while Scanner reads value after value from one text and keeps its place between calls. Lengths
 * are parsed first and become pixels only in resolveLength, which needs a context for relative
 * units. The tests are mostly tables of text and expected value, with the text traced so that a
 * failure names its row.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "app/svg/document/Scanner.h"
#include "app/svg/style/Colour.h"
#include "app/svg/style/Length.h"

namespace lumetra::svg {
namespace {

TEST(SvgNumber, FollowsTheSvgGrammarAndRejectsWhatBrowsersReject) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // An empty expected value means the text must be refused. Blanks around a number are allowed,
  // but anything else left over refuses the whole text, as in "1px" or "1.2.3". "1e999" fits the
  // grammar yet is too large for a double, so it is refused rather than read as infinity.
  const Case cases[] = {
      {"12", 12.0}, {"-3.5", -3.5}, {"+.5", 0.5},  {"1e3", 1000.0},   {"1E-2", 0.01}, {"5.", 5.0},
      {" 7 ", 7.0}, {"nan", {}},    {"inf", {}},   {"-infinity", {}}, {"0x10", {}},   {"1e999", {}},
      {"", {}},     {".", {}},      {"1.2.3", {}}, {"--1", {}},       {"1px", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNumber(c.text), c.expected);
  }
}

TEST(SvgNumber, ScannerSplitsNumbersWrittenWithoutSeparators) {
  // Path data writes "-.5.5" for -0.5 followed by 0.5, and "1e2e" keeps its tail.
  Scanner scanner("-.5.5-1e2em");
  // The calls must stay in this order, since each one starts where the last stopped. The second
  // point ends "-.5", the minus sign ends ".5", and in "-1e2em" the first e has digits after it
  // and is an exponent, while the second belongs to the unit.
  EXPECT_EQ(scanner.number(), -0.5);
  EXPECT_EQ(scanner.number(), 0.5);
  EXPECT_EQ(scanner.number(), -100.0);
  EXPECT_EQ(scanner.identifier(), "em");
  EXPECT_TRUE(scanner.atEnd());
}

TEST(SvgNumber, DecimalsReadExactlyAsTheStandardLibraryReadsThem) {
  // Plain decimals take a faster path than from_chars; it must round the same way.
  std::uint64_t state = 12345;
  for (int n = 0; n < 20000; ++n) {
    // Unsigned arithmetic wraps at 64 bits by definition, so the fixed seed gives the same 20000
    // texts on every run and a failure can be repeated.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const int fraction = int((state >> 33) % 12);
    // At most 14 digits, so the digits taken as an integer stay below 2^53 and a double holds them
    // exactly.
    const std::uint64_t digits = (state >> 8) % 100000000000000ull;
    std::string text = std::to_string(digits);
    // Counts the fraction from the right: 3 turns "12345" into "12.345". When there are not more
    // digits than that, the text stays an integer, so a digit always stands before the point.
    if (fraction > 0 && fraction < int(text.size())) text.insert(text.size() - std::size_t(fraction), ".");
    // Multiplier and increment are both odd, so the lowest bit flips at each step and every second
    // text is negative.
    if (state & 1) text = "-" + text;
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    // Compares for equality, without a tolerance, because a difference in the last bit is what the
    // test looks for. The fatal form stops at the first mismatch instead of reporting thousands.
    ASSERT_EQ(parseNumber(text), expected) << text;
  }
  // Many digits: leading zeros do not count towards what fits a double, the rest do.
  for (const char* text : {"0.0000000000000001234", "00000000000000001.5", "-000000000000000000000.25",
                           "1234567890123456789.5", "12345678901234567", "0.12345678901234567", "999999999999999.9",
                           "100000000000000000000000.5", "0.00000000000000000000000001"}) {
    double expected = 0;
    std::from_chars(text, text + std::strlen(text), expected);
    ASSERT_EQ(parseNumber(text), expected) << text;
  }
}

TEST(SvgLength, ResolvesEveryUnitToCssPixels) {
  struct Case {
    const char* text;
    double pixels;
  };
  // The font size is 20 and percentages are taken of 300: 1.5em gives 30, 50% gives 150, and an ex
  // counts as half the font size, so 2ex gives 20.
  const LengthContext context{20.0, 300.0};
  // Absolute units follow from 96 pixels to the inch: 3pt is 3 * 96 / 72 = 4. In "1E1PX" the E is
  // an exponent and the unit is matched whatever its case.
  const Case cases[] = {
      {"10", 10},    {"10px", 10},  {"3pt", 4},  {"1pc", 16},  {"25.4mm", 96}, {"2.54cm", 96},
      {"0.5in", 48}, {"1.5em", 30}, {"2ex", 20}, {"50%", 150}, {"1E1PX", 10},  {"-2px", -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto length = parseLength(c.text);
    ASSERT_TRUE(length);
    EXPECT_NEAR(resolveLength(*length, context), c.pixels, 1e-9);
  }
}

TEST(SvgLength, RejectsUnknownUnitsAndTrailingText) {
  // The unit must touch the number, so "10 px" fails although plain blanks around a number are
  // fine.
  for (const char* text : {"10 px", "10furlongs", "px", "10px 5", "nanpx", ""}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseLength(text));
  }
}

TEST(SvgLength, NormalizedDiagonalIsTheRootMeanSquareOfTheSides) {
  EXPECT_NEAR(normalizedDiagonal(300, 400), std::sqrt((90000.0 + 160000.0) / 2), 1e-9);
}

TEST(SvgColour, ParsesEveryCssForm) {
  struct Case {
    const char* text;
    Rgba expected;
  };
  // Channels run from 0 to 1. Short hex digits are doubled, so the 8 in "#F008" is 0x88; channels
  // out of range are clamped, so 300 gives 1 and -5 gives 0; hues wrap, so -120 is 240, blue. An
  // icc-color after the hex colour is accepted and the hex colour is what counts.
  const Case cases[] = {
      {"red", {1, 0, 0, 1}},
      {"ReBeccaPurple", {0x66 / 255.0, 0x33 / 255.0, 0x99 / 255.0, 1}},
      {"transparent", {0, 0, 0, 0}},
      {"#f00", {1, 0, 0, 1}},
      {"#F008", {1, 0, 0, 0x88 / 255.0}},
      {"#00ff80", {0, 1, 0x80 / 255.0, 1}},
      {"#00ff8040", {0, 1, 0x80 / 255.0, 0x40 / 255.0}},
      {"rgb(255, 0, 51)", {1, 0, 0.2, 1}},
      {"rgb(100%,50%,0%)", {1, 0.5, 0, 1}},
      {"rgba(0,0,255,0.25)", {0, 0, 1, 0.25}},
      {"rgb(0 0 255 / 50%)", {0, 0, 1, 0.5}},
      {"RGB(300, -5, 0)", {1, 0, 0, 1}},
      {"hsl(120, 100%, 50%)", {0, 1, 0, 1}},
      {"hsl(0deg 0% 50%)", {0.5, 0.5, 0.5, 1}},
      {"hsla(240, 100%, 25%, 0.5)", {0, 0, 0.5, 0.5}},
      {"hsl(-120, 100%, 50%)", {0, 0, 1, 1}},
      {"#CD853F icc-color(acmecmyk, 0.11, 0.48, 0.83, 0.00)", {0xcd / 255.0, 0x85 / 255.0, 0x3f / 255.0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto colour = parseColour(c.text);
    ASSERT_TRUE(colour);
    ASSERT_FALSE(colour->isCurrentColour);
    EXPECT_NEAR(colour->rgba.r, c.expected.r, 1e-9);
    EXPECT_NEAR(colour->rgba.g, c.expected.g, 1e-9);
    EXPECT_NEAR(colour->rgba.b, c.expected.b, 1e-9);
    EXPECT_NEAR(colour->rgba.a, c.expected.a, 1e-9);
  }
}

TEST(SvgColour, CurrentColourIsKeptForTheCascadeToResolve) {
  // There is no colour to compare yet: the parser only sets the flag, which ordinary colours in
  // the table above must leave unset.
  const auto colour = parseColour(" currentColor ");
  ASSERT_TRUE(colour);
  EXPECT_TRUE(colour->isCurrentColour);
}

TEST(SvgColour, RejectsMalformedColours) {
  // Hex colours of two or five digits are refused, as are too few or too many arguments, an
  // unclosed bracket and trailing text that is not an icc-color.
  for (const char* text : {"#12", "#12345", "#ggg", "rgb(1,2)", "rgb(1,2,3", "rgb(1,2,3) x", "notacolor", "",
                           "rgb(nan,0,0)", "hsl(1,2%,3%,4,5)"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseColour(text));
  }
}

}  // namespace
}  // namespace lumetra::svg
