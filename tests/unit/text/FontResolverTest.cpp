// Fonts chosen the way Chromium chooses them on this system, and text measured on their files.
// The families expected here are what Chromium itself draws with the fonts the install script
// brings (fonts-dejavu-core, fonts-liberation2), as measured in the browser.
#include <filesystem>
#include <gtest/gtest.h>

#include "app/text/FontResolver.h"
#include "app/text/TextMeasure.h"

namespace lumetra::text {
namespace {

// A list that does not parse comes out empty, and the request then resolves to the standard font
// instead of failing.
FontRequest request(std::string_view families, int weight = 400, FontSlant slant = FontSlant::Upright) {
  return {parseFamilyList(families), weight, slant};
}

TEST(FontFamilyList, ParsesCssFamilyLists) {
  struct Case {
    const char* text;
    std::vector<FontFamily> families;
  };
  // The flag marks a generic family, and only an unquoted keyword gets it: 'serif' in quotes is an
  // ordinary name. Keywords are lowered in case, other names keep theirs, and runs of blanks
  // inside a name shrink to one. One mistake empties the whole list, so "Arial," does not even
  // keep Arial.
  const Case cases[] = {
      {"Arial, \"Times New Roman\" ,serif", {{"Arial", false}, {"Times New Roman", false}, {"serif", true}}},
      {"  Sans   Serif ", {{"Sans Serif", false}}},
      {"'serif', SANS-SERIF", {{"serif", false}, {"sans-serif", true}}},
      {"'Quote\\'s'", {{"Quote's", false}}},
      {"Arial,", {}},
      {",Arial", {}},
      {"\"Unended", {}},
      {"'A' B", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseFamilyList(c.text), c.families);
  }
}

TEST(FontStyleName, IsAHostStyleNameThatCssReadsToo) {
  // Only weights 400 and 700 have words; others are written as numbers, as in "300 Italic".
  // "Regular" appears only when there is no slant to name, so 400 with Oblique is just "Oblique".
  EXPECT_EQ(styleName(400, FontSlant::Upright), "Regular");
  EXPECT_EQ(styleName(700, FontSlant::Upright), "Bold");
  EXPECT_EQ(styleName(700, FontSlant::Italic), "Bold Italic");
  EXPECT_EQ(styleName(400, FontSlant::Oblique), "Oblique");
  EXPECT_EQ(styleName(300, FontSlant::Italic), "300 Italic");
  EXPECT_EQ(styleName(900, FontSlant::Upright), "900");
}

TEST(FontResolver, PicksTheFamilyChromiumDrawsWith) {
  struct Case {
    const char* families;
    const char* family;
  };
  // The list is tried in order and the first family that can be served wins. "Helvetica, serif"
  // stops at Helvetica, which Liberation Sans stands in for, and never reaches serif. Names match
  // whatever their case. A generic without a font of its own, such as cursive here, is passed over
  // like a missing family.
  const Case cases[] = {
      {"Arial", "Liberation Sans"},
      {"Helvetica, serif", "Liberation Sans"},
      {"Times, sans-serif", "Liberation Serif"},
      {"'Courier New'", "Liberation Mono"},
      {"sans-serif", "Liberation Sans"},
      {"serif", "Liberation Serif"},
      {"monospace", "DejaVu Sans Mono"},
      {"system-ui", "DejaVu Sans"},
      {"Sans", "DejaVu Sans"},
      {"dejavu serif", "DejaVu Serif"},
      // Not installed, and fontconfig's weak aliases do not count.
      {"Verdana, 'Bitstream Vera Sans', monospace", "DejaVu Sans Mono"},
      {"cursive, fantasy, 'Liberation Mono'", "Liberation Mono"},
      // Nothing in the list: the browser's standard font.
      {"Verdana", "Liberation Serif"},
      {"", "Liberation Serif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.families);
    EXPECT_EQ(resolveFont(request(c.families)).family, c.family);
  }
}

TEST(FontResolver, TakesTheNearestFaceForWeightAndSlant) {
  struct Case {
    const char* families;
    int weight;
    FontSlant slant;
    const char* file;
  };
  // Weight 600 goes to the bold face and 500 to the regular one. Italic and oblique stand in for
  // each other when a family has only one of them: oblique Arial takes the italic file, italic
  // DejaVu Sans the oblique one.
  const Case cases[] = {
      {"Arial", 400, FontSlant::Upright, "LiberationSans-Regular.ttf"},
      {"Arial", 700, FontSlant::Upright, "LiberationSans-Bold.ttf"},
      {"Arial", 600, FontSlant::Italic, "LiberationSans-BoldItalic.ttf"},
      {"Arial", 500, FontSlant::Oblique, "LiberationSans-Italic.ttf"},
      {"'DejaVu Sans'", 400, FontSlant::Italic, "DejaVuSans-Oblique.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.families) + " " + std::to_string(c.weight));
    // Compares the file name alone, so the test does not depend on the directory the fonts are
    // installed in.
    EXPECT_EQ(std::filesystem::path(resolveFont(request(c.families, c.weight, c.slant)).face.path).filename(), c.file);
  }
}

constexpr std::string_view pangram = "The quick brown fox jumps over the lazy dog 0123456789 WAVE";

// Chromium's own measurements of the same text at 20 pixels.
TEST(TextMeasure, AdvancesAgreeWithTheBrowser) {
  EXPECT_NEAR(advanceOf(resolveFont(request("Arial")), 20, pangram), 574.766, 0.01);
  EXPECT_NEAR(advanceOf(resolveFont(request("'DejaVu Sans'")), 20, pangram), 647.197, 0.01);
  EXPECT_NEAR(advanceOf(resolveFont(request("monospace")), 20, pangram), 710.420, 0.01);
  // Twice the size must give twice the advance, with the tolerance doubled too; rounding advances
  // to whole pixels at each size would break this.
  EXPECT_NEAR(advanceOf(resolveFont(request("Arial")), 40, pangram), 2 * 574.766, 0.02);
}

TEST(TextMeasure, CharacterAdvancesAddUpAndFallBackForMissingGlyphs) {
  const ResolvedFont sans = resolveFont(request("Arial"));
  const std::vector<double> advances = characterAdvances(sans, 20, "Wörd");
  // The text is five bytes in UTF-8 but four characters, and there is one advance for each
  // character. The check is fatal because the next line indexes all four.
  ASSERT_EQ(advances.size(), 4u);
  EXPECT_NEAR(advances[0] + advances[1] + advances[2] + advances[3], advanceOf(sans, 20, "Wörd"), 1e-9);
  // Armenian is not in Liberation Sans; the browser draws it in DejaVu Sans, and so is it measured.
  const double armenian = advanceOf(sans, 20, "\xD4\xB1");
  // The two bytes are U+0531. The lower bound matters because the comparison below would also hold
  // if both measurements came out as zero.
  EXPECT_GT(armenian, 5);
  EXPECT_NEAR(armenian, advanceOf(resolveFont(request("'DejaVu Sans'")), 20, "\xD4\xB1"), 1e-9);
}

TEST(TextMeasure, VerticalMetricsScaleWithTheSize) {
  // At size 100 the metrics read as percentages of the font size: an ascent of 90.5 here is 18.1
  // at 20 pixels. The descent is a positive distance below the baseline, so code that needs a
  // coordinate has to negate it.
  const VerticalMetrics metrics = verticalMetrics(resolveFont(request("Arial")), 100);
  EXPECT_NEAR(metrics.ascent, 90.5, 0.1);
  EXPECT_NEAR(metrics.descent, 21.2, 0.1);
}

}  // namespace
}  // namespace lumetra::text
