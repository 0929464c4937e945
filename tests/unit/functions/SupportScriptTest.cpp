// The layout of the written support script file that the page and its readers rely on, and the
// script files in the tree that the exporter embeds.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "export/functions/DebugScript.h"
#include "export/functions/SupportScript.h"
#include "export/page/ProductInfo.h"

namespace CanvasExport {
namespace {

// The embedded script is checked as plain text: its first and last lines, its characters, the
// spacing of chosen statements and its equality with the file in the source tree. None of it is
// executed. This helper hides the embedded constant of the same name within these tests, so the
// constant is reached through its namespace. It returns a copy as a string, which the other
// helpers and the searches work on.
std::string supportScript() {
  return std::string(CanvasExport::supportScript);
}

std::string treeFile(const std::string& name) {
  // Binary mode keeps line breaks untranslated, as the comparison is byte for byte. A file that
  // cannot be opened gives an empty string, which the caller checks for.
  std::ifstream in(std::string(LUMETRA_SOURCE_DIR) + "/export/functions/scripts/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    all.push_back(line);
  return all;
}

TEST(SupportScript, BeginsWithItsVersionAndEndsWithTheLastTimingFunction) {
  const std::string text = supportScript();
  EXPECT_TRUE(
      text.starts_with("// LumetraAnimation.js Version 1.4\n// Animation support for the Lumetra Export Plug-In\n"
                       "// By Corvantis ("));
  // Nothing may follow the closing brace, not even a line break.
  EXPECT_TRUE(
      text.ends_with("\nfunction clockTick(t) {\n  var steps = 60.0;\n  return Math.floor(t * steps) / steps;\n}"));
  // Only line feeds and printable ASCII are allowed, so a tab or a carriage return fails too.
  // ASSERT stops at the first bad byte instead of reporting each one.
  for (char c : text)
    ASSERT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << "byte " << int(c);
}

TEST(SupportScript, HeaderNamesTheProductsVersionAndMaker) {
  // The header is put together from the product constants here, while the test above spells the
  // version out. A new version therefore has to be changed in the constants, the script and that
  // literal.
  EXPECT_TRUE(supportScript().starts_with(std::string("// LumetraAnimation.js Version ") + versionText +
                                          "\n// Animation support for the Lumetra Export Plug-In\n// By " + makerName +
                                          " (" + makerAddress + ")\n"));
}

TEST(SupportScript, TheEmbeddedScriptsAreTheFilesInTheTreeByteForByte) {
  const struct {
    const char* file;
    std::string_view embedded;
  } scripts[] = {
      {"LumetraAnimation.js", CanvasExport::supportScript},
      {"debug-plot-functions.js", debugPlotFunctionsScript},
      {"debug-clock-functions.js", debugClockFunctionsScript},
  };
  for (const auto& script : scripts) {
    const std::string file = treeFile(script.file);
    EXPECT_FALSE(file.empty()) << script.file;
    EXPECT_EQ(file, script.embedded) << script.file;
    // What follows a script on the page or in its file comes right after its closing brace: an
    // editor's final line break would show up there.
    EXPECT_TRUE(file.ends_with('}')) << script.file;
  }
}

TEST(SupportScript, ClockFieldCommentsStandInColumn53) {
  const std::vector<std::string> all = lines(supportScript());
  int commented = 0;
  bool isInClock = false;
  for (const std::string& line : all) {
    // Every line that starts a function switches the flag on or off. The opening parenthesis in
    // the comparison keeps clockTick from counting as clock.
    if (line.starts_with("function ")) isInClock = line.starts_with("function clock(");
    const size_t assignment = line.find("this.");
    const size_t comment = line.find("//");
    // Only lines with a trailing comment after an assignment count; a comment that comes before
    // "this." is skipped.
    if (!isInClock || assignment == std::string::npos || comment == std::string::npos || comment < assignment) continue;
    // find() counts from zero, so position 52 is column 53.
    EXPECT_EQ(comment, 52u) << line;
    ++commented;
  }
  EXPECT_EQ(commented, 23);  // nine arguments, ten reset fields, four events
}

TEST(SupportScript, StatementsSplitOverLinesKeepTheirLayout) {
  const std::string text = supportScript();
  EXPECT_NE(text.find("\n    var iterationTime = (this.delay * ticksPerSecond) + \n"
                      "                        ((iteration * this.duration) * ticksPerSecond);\n"),
            std::string::npos);
  EXPECT_NE(
      text.find(
          "\n  return Math.pow(u, 3) * (p3 + 3 * (p1 - p2) - p0)\n         + 3 * Math.pow(u, 2) * (p0 - 2 * p1 + p2)"
          "\n         + 3 * u * (p1 - p0) + p0;\n}"),
      std::string::npos);
  // Continued arguments line up behind the opening parenthesis: four spaces plus the 16 characters
  // of "this.x = bezier(" give 20. For "qy = quadratic(" below it is 6 + 15 = 21.
  EXPECT_NE(text.find("\n    this.x = bezier(u,\n                    this.points[segmentIndex][0][0],"),
            std::string::npos);
  EXPECT_NE(text.find("\n      qy = quadratic(u,\n                     this.points[segmentIndex][0][1],"),
            std::string::npos);
  EXPECT_NE(text.find("\n      else {\n        this.start();\n      }"), std::string::npos);
  EXPECT_NE(text.find("\n    if ((tIndex + 1) < (this.linear.length))\n    {\n"), std::string::npos);
}

TEST(SupportScript, TimingFunctionsFollowTheirSectionComments) {
  const std::string text = supportScript();
  const size_t easing = text.find("\n\n// Easing timing functions\n// ");
  // The position is the starting point of the next search, so going on without it would make no
  // sense. Starting there proves that `linear` comes after the section comment.
  ASSERT_NE(easing, std::string::npos);
  EXPECT_NE(text.find("\nfunction linear(t) {\n  return t;\n}\n\nfunction sineEaseIn(t) {", easing), std::string::npos);
  EXPECT_NE(
      text.find("\n}\n\n// Other timing functions\n\nfunction zeroStep(t) {\n  return (t <= 0.0 ? 0.0 : 1.0);\n\n}"),
      std::string::npos);
}

}  // namespace
}  // namespace CanvasExport
