/*
 * Checks the text helpers behind an exported page: name cleaning, option parsing, indentation,
 * number formatting, file naming and escaping. Most tests pass literal inputs to a helper and
 * compare with literal results. Number output goes to the shared pageStream, so those tests hold a
 * PageCapture while writing and then read its text. The file name tests put real files in a
 * TestHost's folder, because the helpers choose names by what already exists there. The last test
 * compares fixed with std::to_chars over chosen edge values and a repeatable pseudo-random series.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "export/page/ExportFiles.h"
#include "export/page/FileError.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "tests/unit/support/TestHost.h"

namespace CanvasExport {
namespace {

struct NameCase {
  std::string input;
  bool camelCase;
  std::string expected;
};

TEST(CleanName, KeepsLettersDigitsAndSpacesAndCamelCasesWords) {
  // Camel casing lowers the first letter, raises the first letter after a space and leaves other
  // capitals alone, so "ABC def" becomes "aBCDef". Underscores and hyphens vanish without starting
  // a new word: "my-wheel" gives "mywheel". Without camel casing spaces survive, but letters
  // outside ASCII are still dropped.
  const NameCase cases[] = {
      {"  my  big wheel", true, "myBigWheel"},
      {"  my  big wheel", false, "  my  big wheel"},
      {"Layer 1", true, "layer1"},
      {"wheel_2", true, "wheel2"},
      {"my-wheel", true, "mywheel"},
      {"3d box", true, "3dBox"},
      {"ABC def", true, "aBCDef"},
      {"Big Wheel ", true, "bigWheel"},
      {"Ünïcode é", false, "ncode "},
      {"", true, ""},
  };
  for (const auto& c : cases) {
    std::string text = c.input;
    cleanName(text, c.camelCase);
    EXPECT_EQ(text, c.expected) << "'" << c.input << "' camel " << c.camelCase;
  }
}

TEST(OptionText, CleaningLoweringSplittingAndCallSuffix) {
  std::string option = " Ease-In, 2.5 ";
  cleanOptionText(option);
  EXPECT_EQ(option, "Ease-In,2.5");
  // Underscores and colons go along with spaces, while the hyphen, comma and full stop of the
  // first option stay.
  std::string underscores = "a_b:c";
  cleanOptionText(underscores);
  EXPECT_EQ(underscores, "abc");

  std::string mixed = "ÄBC-Def";
  // Lowering touches ASCII letters alone, so the bytes of the Ä pass through unchanged.
  toLowerAscii(mixed);
  EXPECT_EQ(mixed, "Äbc-def");

  // Empty pieces are dropped, so leading, doubled and trailing separators add nothing to the list.
  EXPECT_EQ(split(";a;;b;", ";"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(split("a:b:c", ":"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(split(";;;", ";").empty());
  EXPECT_EQ(split("solo", ";"), (std::vector<std::string>{"solo"}));

  // The cut starts at the opening parenthesis and keeps a space before it, as in "Big ". Text that
  // ends in ");" but has no opening parenthesis stays whole.
  const std::pair<std::string, std::string> suffixes[] = {
      {"spin(x);", "spin"}, {"a);", "a);"}, {"ab);", "ab);"}, {"Big (t: a);", "Big "}};
  for (const auto& [input, expected] : suffixes) {
    std::string text = input;
    stripCallSuffix(text);
    EXPECT_EQ(text, expected) << input;
  }
}

TEST(Indent, SixSpacesOrTwoPerDepthInDebugMode) {
  debugMode = false;
  EXPECT_EQ(indent(0), "      ");
  // Depth 3 gives six spaces in both modes, so depths 0 and 5 are what tell the modes apart.
  EXPECT_EQ(indent(3), "      ");
  debugMode = true;
  EXPECT_EQ(indent(0), "");
  EXPECT_EQ(indent(3), "      ");
  EXPECT_EQ(indent(5), "          ");
  // debugMode is shared by the whole program. Failed EXPECT checks do not leave the test, so this
  // reset still runs and later tests start in normal mode.
  debugMode = false;
}

TEST(Numbers, FixedNotationMatrixAndBounds) {
  PageCapture capture;
  writeMatrix(AIRealMatrix{});
  pageStream << "|";
  // The first four entries get three decimals and the two translations one. A small negative keeps
  // its sign when it rounds to zero, and 1e12 is written out in full, without an exponent.
  writeMatrix(AIRealMatrix{0.12345, -1, 2, 3, -0.04, 1e12});
  // 2.5 and 12.25 are exact in binary, so these are true ties and go to the even digit: 2 and
  // 12.2.
  pageStream << "|" << fixed(2.5, 0) << "|" << fixed(-0.0001, 2) << "|" << fixed(12.25, 1);
  EXPECT_EQ(capture.text(),
            "1.000, 0.000, 0.000, 1.000, 0.0, 0.0|0.123, -1.000, 2.000, 3.000, -0.0, 1000000000000.0|2|-0.00|12.2");

  // Empty bounds must take on the first rectangle exactly. Top is larger than bottom here, so a
  // union keeps the larger top, 50 over 40, and the smaller bottom, 20 over 25.
  AIRealRect target = emptyBounds();
  unionBounds({10, 50, 30, 20}, target);
  EXPECT_DOUBLE_EQ(target.left, 10);
  EXPECT_DOUBLE_EQ(target.top, 50);
  EXPECT_DOUBLE_EQ(target.right, 30);
  EXPECT_DOUBLE_EQ(target.bottom, 20);
  unionBounds({0, 40, 40, 25}, target);
  EXPECT_DOUBLE_EQ(target.left, 0);
  EXPECT_DOUBLE_EQ(target.top, 50);
  EXPECT_DOUBLE_EQ(target.right, 40);
  EXPECT_DOUBLE_EQ(target.bottom, 20);
}

TEST(UniqueFileName, TakesTheFirstFreeNumber) {
  lumetra::model::Document model;
  lumetra::testing::TestHost host(model);
  const std::string folder = host.folder().string() + "/";
  EXPECT_EQ(uniqueFileName(folder, "image", ".png"), "image1.png");
  std::ofstream(folder + "image1.png") << "x";
  std::ofstream(folder + "image3.png") << "x";
  EXPECT_EQ(uniqueFileName(folder, "image", ".png"), "image2.png");
  // Asking creates no file, so the same name comes back until someone writes it.
  EXPECT_EQ(uniqueFileName(folder, "image", ".png"), "image2.png");
}

// A claimed name is a created file, so the next claim, here or in another export, moves on.
TEST(UniqueFileName, AClaimCreatesTheFileSoTheNextClaimMovesOn) {
  lumetra::model::Document model;
  lumetra::testing::TestHost host(model);
  const std::string folder = host.folder().string() + "/";
  std::ofstream(folder + "image1.png") << "x";
  std::ofstream(folder + "image3.png") << "x";
  EXPECT_EQ(claimUniqueFileName(folder, "image", ".png", "the picture"), "image2.png");
  EXPECT_TRUE(std::filesystem::exists(folder + "image2.png"));
  // The claim above created number 2 and number 3 was there from the start, so 4 is the next free
  // one.
  EXPECT_EQ(claimUniqueFileName(folder, "image", ".png", "the picture"), "image4.png");
  // A folder that does not exist is reported at once as a FileError; trying further numbers could
  // not help.
  EXPECT_THROW(claimUniqueFileName(folder + "missing/", "image", ".png", "the picture"), CanvasExport::FileError);
}

TEST(SafeText, CommentsCannotEndAndAttributesCannotBreakOut) {
  // A space is put inside each sequence that could end a comment or open a tag. Line breaks, tabs
  // and the Unicode line and paragraph separators each become one space, because a line end would
  // finish a one-line script comment.
  const std::pair<std::string, std::string> comments[] = {
      {"plain name", "plain name"},
      {"a-->b", "a-- >b"},
      {"x--!>y", "x--! >y"},
      {"</script><b>", "< /script>< b>"},
      {"<!-- hi", "< !-- hi"},
      {"line\nbreak\r\tx", "line break  x"},
      {"sep\u2028ara\u2029tor", "sep ara tor"},
  };
  for (const auto& [input, expected] : comments)
    EXPECT_EQ(commentSafe(input), expected) << input;
  EXPECT_EQ(htmlEscape("a&b<c>\"d'"), "a&amp;b&lt;c&gt;&quot;d&#39;");
  // A script identifier can be neither empty nor start with a digit, so an underscore fills in or
  // goes in front.
  EXPECT_EQ(scriptIdentifier(""), "_");
  EXPECT_EQ(scriptIdentifier("3DBox"), "_3DBox");
  EXPECT_EQ(scriptIdentifier("wheel"), "wheel");
}

}  // namespace
}  // namespace CanvasExport

namespace CanvasExport {
namespace {

// The quick formatting path must agree with the standard one everywhere, ties included.
TEST(Numbers, FixedAgreesWithStandardFormatting) {
  std::vector<double> values = {0.0, -0.0, 0.05, 0.15,  0.25,      0.35,       2.675, -2.675, 1.005,
                                0.5, 1.5,  -0.5, -0.04, 999999.95, 123456.789, 1e-7,  -1e-7,  3.4028234663852886e38,
                                8.5, 0.45};
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same series on each
  // run, so a failure can be repeated.
  unsigned state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245u + 12345u;
    values.push_back((static_cast<double>(state % 2000000) - 1000000) / 1000.0);
    // Steps of 0.05 between -500 and 500 put many values at or next to a tie for one decimal.
    values.push_back((static_cast<double>(state % 20001) - 10000) / 20.0);
    // Two-decimal coordinates moved by a translation, as path data reaches the page: the products
    // land within rounding error of a half, on either side.
    values.push_back((static_cast<double>(state % 200001) - 100000) / 100.0 + 104.7);
    values.push_back((static_cast<double>(state % 2001) - 1000) / 2000.0 * 3.0);
  }
  for (double value : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      char expected[400];
      // The buffer has room for the longest value here, 39 digits before the point and six after.
      // to_chars adds no terminating zero, so the string below is built up to end.ptr.
      const auto end = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed, decimals);
      PageCapture capture;
      pageStream << fixed(value, decimals);
      ASSERT_EQ(capture.text(), std::string(expected, end.ptr)) << value << " with " << decimals;
    }
  }
}

}  // namespace
}  // namespace CanvasExport
