// Text frames as canvas text statements, as golden fragments of the page.
#include <gtest/gtest.h>

#include "tests/unit/support/TestHost.h"
#include "tests/unit/text/TextDocuments.h"

namespace lumetra::testing::text {
namespace {

using model::Colour;

const Colour red = Colour::rgb(1, 0, 0);
const Colour blue = Colour::rgb(0, 0, 1);
const std::string sansFont = line("ctx.font = \"20.0px 'Liberation Sans'\";");

TEST(TextFrame, RunsOfOneStyleAreOneCallAtTheFirstRunsOrigin) {
  EXPECT_EQ(textStatements(textFrame({{glyphRun("Hello, ", {10, 50}), glyphRun("world", {80, 50})}})),
            sansFont + line("ctx.fillText(\"Hello, world\", 10.0, 50.0);"));
}

TEST(TextFrame, AlternatingColoursGiveOneCallPerRunInReadingOrder) {
  EXPECT_EQ(textStatements(textFrame({{withFill(glyphRun("A", {10, 50}), red), withFill(glyphRun("B", {30, 50}), blue),
                                       withFill(glyphRun("C", {50, 50}), red)}})),
            sansFont + line("ctx.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx.fillText(\"A\", 10.0, 50.0);") +
                line("ctx.fillStyle = \"rgb(0, 0, 255)\";") + line("ctx.fillText(\"B\", 30.0, 50.0);") +
                line("ctx.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx.fillText(\"C\", 50.0, 50.0);"));
}

// Each piece of a rotated frame has its own saved level; the colour set inside it is undone with
// it, so the third piece writes red again. The font stays in force from before the first save.
TEST(TextFrame, ARotatedFrameDrawsEachPieceInItsOwnLevelAtTheOrigin) {
  const model::Matrix quarterTurn{0, 1, -1, 0, 100, 20};
  EXPECT_EQ(
      textStatements(textFrame({{withFill(glyphRun("A", {0, 0}), red), withFill(glyphRun("B", {20, 0}), blue),
                                 withFill(glyphRun("C", {40, 0}), red)}},
                               quarterTurn)),
      sansFont + line("ctx.save();") + line("ctx.transform(0.000, -1.000, 1.000, 0.000, 100.0, 80.0);") +
          line("ctx.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx.fillText(\"A\", 0, 0);") + line("ctx.restore();") +
          line("ctx.save();") + line("ctx.transform(0.000, -1.000, 1.000, 0.000, 100.0, 60.0);") +
          line("ctx.fillStyle = \"rgb(0, 0, 255)\";") + line("ctx.fillText(\"B\", 0, 0);") + line("ctx.restore();") +
          line("ctx.save();") + line("ctx.transform(0.000, -1.000, 1.000, 0.000, 100.0, 40.0);") +
          line("ctx.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx.fillText(\"C\", 0, 0);") + line("ctx.restore();"));
}

TEST(TextFrame, ScalesAndRunMatricesMakeThePlacementTransform) {
  struct Case {
    const char* name;
    double horizontalScale, verticalScale;
    model::Matrix runMatrix;
    model::Matrix frameMatrix;
    const char* transform;
  };
  const Case cases[] = {
      {"condensed to half width", 0.5, 1, {}, {}, "0.500, 0.000, 0.000, 1.000, 10.0, 50.0"},
      {"stretched to double height", 1, 2, {}, {}, "1.000, 0.000, 0.000, 2.000, 10.0, 50.0"},
      // A run matrix slanting upright strokes to the right, as a synthetic italic does.
      {"slanted run", 1, 1, {1, 0, 0.25, 1, 0, 0}, {}, "1.000, 0.000, -0.250, 1.000, 10.0, 50.0"},
      {"frame scaled by 1.5", 1, 1, {}, {1.5, 0, 0, 1.5, 0, -45}, "1.500, 0.000, 0.000, 1.500, 15.0, 70.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::GlyphRun run = glyphRun("Shape", {10, 50});
    run.horizontalScale = c.horizontalScale;
    run.verticalScale = c.verticalScale;
    run.matrix = c.runMatrix;
    EXPECT_EQ(textStatements(textFrame({{run}}, c.frameMatrix)),
              sansFont + line("ctx.save();") + line("ctx.transform(" + std::string(c.transform) + ");") +
                  line("ctx.fillText(\"Shape\", 0, 0);") + line("ctx.restore();"));
  }
}

TEST(TextFrame, RegularWritesNoStyleWordAndBoldItalicWritesBoth) {
  EXPECT_EQ(textStatements(textFrame({{withFont(glyphRun("Plain", {10, 70}), "Liberation Serif", "Regular", 12)},
                                      {withFont(glyphRun("Fancy", {10, 40}), "Liberation Serif", "Bold Italic", 12)}})),
            line("ctx.font = \"12.0px 'Liberation Serif'\";") + line("ctx.fillText(\"Plain\", 10.0, 30.0);") +
                line("ctx.font = \"Bold Italic 12.0px 'Liberation Serif'\";") +
                line("ctx.fillText(\"Fancy\", 10.0, 60.0);"));
}

// Lines never join, and the second line's font is the one in force already.
TEST(TextFrame, TheSameFontOnLaterPiecesIsWrittenOnce) {
  EXPECT_EQ(textStatements(textFrame({{glyphRun("one", {10, 70})}, {glyphRun("two", {10, 40})}})),
            sansFont + line("ctx.fillText(\"one\", 10.0, 30.0);") + line("ctx.fillText(\"two\", 10.0, 60.0);"));
}

TEST(TextFrame, FillAndStrokeAreDrawnAsTheRunAsks) {
  model::GlyphRun strokeOnly = glyphRun("Outline", {10, 50});
  strokeOnly.isFilled = false;
  strokeOnly.isStroked = true;
  strokeOnly.stroke = blue;
  strokeOnly.strokeWidth = 2;
  strokeOnly.lineCap = 1;
  strokeOnly.lineJoin = 2;
  const std::string strokeStyle = line("ctx.lineWidth = 2.0;") + line("ctx.strokeStyle = \"rgb(0, 0, 255)\";") +
                                  line("ctx.lineCap = \"round\";") + line("ctx.lineJoin = \"bevel\";");
  EXPECT_EQ(textStatements(textFrame({{strokeOnly}})),
            sansFont + strokeStyle + line("ctx.strokeText(\"Outline\", 10.0, 50.0);"));

  model::GlyphRun both = strokeOnly;
  both.isFilled = true;
  EXPECT_EQ(textStatements(textFrame({{both}})), sansFont + line("ctx.fillText(\"Outline\", 10.0, 50.0);") +
                                                     strokeStyle + line("ctx.strokeText(\"Outline\", 10.0, 50.0);"));

  model::GlyphRun neither = strokeOnly;
  neither.isStroked = false;
  EXPECT_EQ(textStatements(textFrame({{neither}})), sansFont);
}

// What a piece shows decides whether runs join; where a run starts does not.
TEST(TextFrame, RunsJoinExactlyWhenEverythingButTheirPositionAgrees) {
  struct Case {
    const char* name;
    void (*change)(model::GlyphRun&);
    size_t calls;
  };
  const Case cases[] = {
      {"only the origin differs",
       [](model::GlyphRun& r) {
         r.origin = {90, 10};
       },
       1},
      {"the stroke width of an unstroked run", [](model::GlyphRun& r) { r.strokeWidth = 5; }, 1},
      {"the colour record differs but writes the same text",
       [](model::GlyphRun& r) { r.fill = Colour::rgb(0, 0, 0.001); }, 1},
      {"font size", [](model::GlyphRun& r) { r.fontSize = 21; }, 2},
      {"family", [](model::GlyphRun& r) { r.fontFamily = "DejaVu Sans"; }, 2},
      {"style name", [](model::GlyphRun& r) { r.fontStyle = "Bold"; }, 2},
      {"horizontal scale", [](model::GlyphRun& r) { r.horizontalScale = 0.9; }, 2},
      {"run matrix", [](model::GlyphRun& r) { r.matrix = {1, 0, 0.2, 1, 0, 0}; }, 2},
      {"fill colour", [](model::GlyphRun& r) { r.fill = red; }, 2},
      {"unfilled",
       [](model::GlyphRun& r) {
         r.isFilled = false;
         r.isStroked = true;
         r.stroke = Colour::rgb(0, 0, 0);
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::GlyphRun second = glyphRun("b", {30, 50});
    c.change(second);
    const std::string statements = textStatements(textFrame({{glyphRun("a", {10, 50}), second}}));
    size_t calls = 0;
    for (const char* call : {"Text(\"ab\"", "Text(\"a\"", "Text(\"b\""}) {
      for (size_t at = statements.find(call); at != std::string::npos; at = statements.find(call, at + 1))
        ++calls;
    }
    EXPECT_EQ(calls, c.calls) << statements;
    if (c.calls == 1) {
      EXPECT_NE(statements.find("fillText(\"ab\", 10.0, 50.0);"), std::string::npos) << statements;
    }
  }
}

// Document text stays inside its literal whatever it holds, and so does a hostile family name,
// which is a CSS string inside the script string.
TEST(TextFrame, TextAndFamilyNeverEndTheirLiterals) {
  const std::string text = "say \"hi\" \\ now\n</script><!-- \xE2\x80\xA8\tend";
  EXPECT_EQ(
      textStatements(textFrame({{glyphRun(text, {10, 50})}})),
      sansFont + line("ctx.fillText(\"say \\\"hi\\\" \\\\ now\\n<\\/script><\\!-- \\u2028\\tend\", 10.0, 50.0);"));
  EXPECT_EQ(textStatements(textFrame({{withFont(glyphRun("x", {10, 50}), "Evil'); alert(1); //\"\n", "Bold\"", 20)}})),
            line("ctx.font = \"Bold\\\" 20.0px 'Evil\\\\'); alert(1); //\\\"\\\\A '\";") +
                line("ctx.fillText(\"x\", 10.0, 50.0);"));
}

TEST(TextFrame, AFrameWithoutTextWritesNothing) {
  EXPECT_EQ(textStatements(textFrame({})), "");
  EXPECT_EQ(textStatements(textFrame({{glyphRun("", {10, 50})}, {}})), "");
  // Not even the font comments of debug mode.
  EXPECT_EQ(textStatements(textFrame({{glyphRun("", {10, 50})}}), true), "\n    // Art type = kTextFrameArt (12)");
}

// The third run's comments come before the statements of the piece the first two runs make.
TEST(TextFrame, DebugModeWritesEachRunsFontLinesBeforeThePieceBeforeIt) {
  const std::string fontLines = "\n    // Font system name: Liberation Sans\n    // Font style name: Regular";
  EXPECT_EQ(textStatements(
                textFrame({{glyphRun("a", {10, 50}), glyphRun("b", {20, 50}), withFill(glyphRun("c", {30, 50}), red)}}),
                true),
            "\n    // Art type = kTextFrameArt (12)" + fontLines + fontLines + fontLines +
                "\n    ctx.font = \"20.0px 'Liberation Sans'\";\n    ctx.fillText(\"ab\", 10.0, 50.0);"
                "\n    ctx.fillStyle = \"rgb(255, 0, 0)\";\n    ctx.fillText(\"c\", 30.0, 50.0);");
}

// A run without a font has no names: no comments, and an empty family in the font text.
TEST(TextFrame, ARunWithoutAFontHasAnEmptyFamily) {
  model::GlyphRun run = glyphRun("?", {10, 50});
  run.fontFamily.clear();
  EXPECT_EQ(
      textStatements(textFrame({{run}}), true),
      "\n    // Art type = kTextFrameArt (12)\n    ctx.font = \" 20.0px ''\";\n    ctx.fillText(\"?\", 10.0, 50.0);");
}

// Inside a symbol definition the host's conversion maps the text into the symbol function's
// space, y negated, as it does the definition's paths.
TEST(TextFrame, TextInASymbolIsPlacedInTheSymbolsSpace) {
  model::Document document = documentWithLayers({"Layer"});
  model::Definition label;
  label.name = "label";
  label.isSymbol = true;
  label.art->children.push_back(textFrame({{glyphRun("Tag", {10, 50})}}));
  document.definitions.push_back(std::move(label));
  auto instance = model::Art::make(model::ArtKind::Symbol);
  instance->symbol = 0;
  document.layers[0].group->children.push_back(std::move(instance));
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_NE(page.find("function label(ctx) {"), std::string::npos) << page;
  EXPECT_NE(page.find(line("ctx.fillText(\"Tag\", 10.0, -50.0);")), std::string::npos) << page;
}

}  // namespace
}  // namespace lumetra::testing::text

namespace lumetra::testing::text {
namespace {

// A red-to-blue linear gradient 100 units long from (x, y) along the artwork's x axis, or one unit
// long through a gradient matrix.
std::unique_ptr<model::Art> gradientText(const char* characters, model::Point origin, model::Point gradientAt,
                                         const model::Matrix& frameMatrix, const model::Matrix& gradientMatrix,
                                         model::Document& document) {
  model::Gradient gradient;
  gradient.stops = {{0, 50, red, 1}, {100, 50, blue, 1}};
  document.gradients.push_back(gradient);
  Colour fill;
  fill.kind = Colour::Kind::Gradient;
  fill.gradient = 0;
  fill.placement->origin = gradientAt;
  fill.placement->length = gradientMatrix == model::Matrix{} ? 100 : 1;
  fill.placement->matrix = gradientMatrix;
  return textFrame({{withFill(glyphRun(characters, origin), fill)}}, frameMatrix);
}

std::string gradientStatements(const char* characters, model::Point origin, model::Point gradientAt,
                               const model::Matrix& frameMatrix = {}, const model::Matrix& gradientMatrix = {}) {
  model::Document document = documentWithLayers({"Art"});
  auto art = gradientText(characters, origin, gradientAt, frameMatrix, gradientMatrix, document);
  document.layers.front().group->children.push_back(std::move(art));
  TestHost host(document);
  const std::string page = host.exportPage();
  const size_t start = page.find(line("ctx.save();"));
  return page.substr(start, page.find("\n    }", start) - start);
}

const std::string stops = line("gradient.addColorStop(0.00, \"rgb(255, 0, 0)\");") +
                          line("gradient.addColorStop(1.00, \"rgb(0, 0, 255)\");") + line("ctx.fillStyle = gradient;");

// A canvas paints a gradient in the coordinates in force when the text is drawn, so the
// gradient is given in the glyph space of the piece, inside the piece's own level.
TEST(TextFrame, AGradientFillLiesWhereItLiesOnTheArtwork) {
  // The page's top-left corner is the text's estimated top-left corner, (10, 70).
  EXPECT_EQ(gradientStatements("Grad", {10, 50}, {10, 50}),
            line("ctx.save();") + line("ctx.font = \"20.0px 'Liberation Sans'\";") + line("ctx.save();") +
                line("ctx.transform(1.000, 0.000, 0.000, 1.000, 0.0, 20.0);") +
                line("gradient = ctx.createLinearGradient(0.0, 0.0, 100.0, 0.0);") + stops +
                line("ctx.fillText(\"Grad\", 0, 0);") + line("ctx.restore();") + line("ctx.restore();"));
  // Turned a quarter: the artwork's x axis is the glyphs' downward axis, and the gradient is
  // written along it. A transform of the gradient's own would turn the glyphs as well.
  const model::Matrix quarterTurn{0, 1, -1, 0, 100, 20};
  EXPECT_EQ(gradientStatements("Up", {0, 0}, {100, 20}, quarterTurn),
            line("ctx.save();") + line("ctx.font = \"20.0px 'Liberation Sans'\";") + line("ctx.save();") +
                line("ctx.transform(0.000, -1.000, 1.000, 0.000, 20.0, 40.0);") +
                line("gradient = ctx.createLinearGradient(0.0, 0.0, 0.0, 100.0);") + stops +
                line("ctx.fillText(\"Up\", 0, 0);") + line("ctx.restore();") + line("ctx.restore();"));
  // A unit gradient stretched over a 200 by 40 box, as bounding box units make it: still no
  // transform of its own, and the same colours along the same lines.
  EXPECT_EQ(gradientStatements("Box", {10, 50}, {0, 0}, {}, {200, 0, 0, 40, 10, 30}),
            line("ctx.save();") + line("ctx.font = \"20.0px 'Liberation Sans'\";") + line("ctx.save();") +
                line("ctx.transform(1.000, 0.000, 0.000, 1.000, 0.0, 20.0);") +
                line("gradient = ctx.createLinearGradient(0.0, 20.0, 200.0, 20.0);") + stops +
                line("ctx.fillText(\"Box\", 0, 0);") + line("ctx.restore();") + line("ctx.restore();"));
}

}  // namespace
}  // namespace lumetra::testing::text
