// SVG text imported as host text frames: what lands in lines and runs, where, in which font.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "app/svg/document/SvgImporter.h"
#include "app/text/FontResolver.h"
#include "app/text/TextMeasure.h"

namespace lumetra::svg {
namespace {

struct Imported {
  model::Document document;
  Diagnostics diagnostics;
  std::vector<const model::Art*> frames;  // text frames, depth first, front first

  bool warned(std::string_view text) const {
    for (const auto& warning : diagnostics.warnings())
      if (warning.message.find(text) != std::string::npos) return true;
    return false;
  }
  const model::TextFrame& frame(size_t i = 0) const {
    static const model::TextFrame none;
    if (i >= frames.size()) {
      ADD_FAILURE() << "no text frame " << i;
      return none;
    }
    return *frames[i]->text;
  }
  // The runs' characters, line by line: "ab|c" is a line of the runs "ab" and "c".
  std::vector<std::string> lines(size_t i = 0) const {
    std::vector<std::string> out;
    for (const auto& line : frame(i).lines) {
      std::string text;
      for (const auto& run : line.runs)
        text += (text.empty() ? "" : "|") + run.characters;
      out.push_back(text);
    }
    return out;
  }
  const model::GlyphRun& run(size_t line, size_t run, size_t i = 0) const {
    return frame(i).lines.at(line).runs.at(run);
  }
};

void collect(const model::Art& art, std::vector<const model::Art*>& frames) {
  if (art.kind == model::ArtKind::TextFrame) frames.push_back(&art);
  for (const auto& child : art.children)
    collect(*child, frames);
}

Imported importText(const std::string& body) {
  Imported imported;
  imported.document =
      importSvgText("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\">" + body + "</svg>",
                    "text.svg", imported.diagnostics);
  for (const auto& layer : imported.document.layers)
    collect(*layer.group, imported.frames);
  return imported;
}

text::ResolvedFont font(const char* families, int weight = 400) {
  return text::resolveFont({text::parseFamilyList(families), weight, text::FontSlant::Upright});
}

TEST(SvgTextImport, WhiteSpaceCollapsesAsTheBrowserCollapsesIt) {
  struct Case {
    const char* body;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"<text>  Hello \n\t  world  </text>", {"Hello world"}},
      // The blank between two tspans is text; one of two blanks in a row goes.
      {"<text><tspan>a</tspan> <tspan> b</tspan></text>", {"a| |b"}},
      {"<text xml:space=\"preserve\"> a\n b </text>", {" a  b "}},
      {"<text style=\"white-space: pre\">x  y</text>", {"x  y"}},
      {"<text>   </text>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const Imported imported = importText(c.body);
    if (c.lines.empty()) {
      EXPECT_TRUE(imported.frames.empty());
    } else {
      EXPECT_EQ(imported.lines(), c.lines);
    }
  }
}

// A run of one style goes on in the same line; a position of its own starts a new line, so the
// page never joins it to what comes before.
TEST(SvgTextImport, PositionsStartLinesAndStylesStartRuns) {
  struct Case {
    const char* body;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"<text x=\"10\" y=\"20\">one <tspan>two</tspan></text>", {"one |two"}},
      {"<text x=\"10\" y=\"20\">one <tspan font-weight=\"bold\">two</tspan></text>", {"one |two"}},
      {"<text><tspan x=\"10\" y=\"20\">first</tspan><tspan x=\"10\" y=\"40\">second</tspan></text>",
       {"first", "second"}},
      {"<text x=\"10\" y=\"20\">ab<tspan dx=\"5\">cd</tspan></text>", {"ab", "cd"}},
      {"<text x=\"10 30\" y=\"20\">abc</text>", {"a", "bc"}},
      {"<text x=\"10\" y=\"20\" rotate=\"0 0 20\">abc</text>", {"ab", "c"}},
      {"<text x=\"10\" y=\"20\" letter-spacing=\"2\">abc</text>", {"a", "b", "c"}},
      // Hidden text takes its room; text not displayed takes none.
      {"<text x=\"10\" y=\"20\">a<tspan visibility=\"hidden\">b</tspan>c</text>", {"a", "c"}},
      {"<text x=\"10\" y=\"20\">a<tspan display=\"none\">b</tspan>c</text>", {"ac"}},
      // Shifted off the baseline, and back.
      {"<text x=\"10\" y=\"20\">a<tspan baseline-shift=\"3\">b</tspan>c</text>", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(importText(c.body).lines(), c.lines);
  }
}

// A kerning pair split by a span of another colour stays kerned; one split by a span in another
// size is shaped apart.
TEST(SvgTextImport, SpansInOneFontAreShapedTogether) {
  const Imported imported = importText(
      "<text x='10' y='20' font-family='Liberation Serif' font-size='40'>A<tspan fill='red'>V</tspan></text>"
      "<text x='10' y='80' font-family='Liberation Serif' font-size='40'>A<tspan font-size='30'>V</tspan></text>");
  const double kerned = text::characterAdvances(font("Liberation Serif"), 40, "AV").front();
  const double alone = text::advanceOf(font("Liberation Serif"), 40, "A");
  ASSERT_LT(kerned, alone - 1);
  // Front first: the second text is frame 0. The canvas draws runs apart, so the kerned V is
  // placed on its own.
  ASSERT_EQ(imported.lines(1), (std::vector<std::string>{"A", "V"}));
  EXPECT_NEAR(imported.run(1, 0, 1).origin.x, 10 + kerned, 1e-9);
  ASSERT_EQ(imported.lines(0), (std::vector<std::string>{"A|V"}));
  EXPECT_NEAR(imported.run(0, 1, 0).origin.x, 10 + alone, 1e-9);
}

TEST(SvgTextImport, RunOriginsAreMeasuredWithTheBrowsersFont) {
  const Imported imported = importText(
      "<text x=\"10\" y=\"20\" font-family=\"Arial\" font-size=\"20\">Width <tspan fill=\"red\">here</tspan>"
      "<tspan visibility=\"hidden\">gap</tspan>after</text>");
  ASSERT_EQ(imported.lines(), (std::vector<std::string>{"Width |here", "after"}));
  EXPECT_EQ(imported.run(0, 0).origin, (model::Point{10, -20}));
  const double width = text::advanceOf(font("Arial"), 20, "Width ");
  EXPECT_NEAR(imported.run(0, 1).origin.x, 10 + width, 1e-9);
  EXPECT_NEAR(imported.run(1, 0).origin.x, 10 + text::advanceOf(font("Arial"), 20, "Width heregap"), 1e-9);
  EXPECT_EQ(imported.run(1, 0).origin.y, -20);
  EXPECT_EQ(imported.frame().matrix, model::Matrix{});
}

// The page's canvas shapes word by word and so loses kerning between a word and a blank; the
// browser's SVG text keeps it. Where that moves the next word, the word starts a drawing of its own.
TEST(SvgTextImport, AWordThatKerningAtABlankMovesIsDrawnOnItsOwn) {
  const text::ResolvedFont serif = font("Liberation Serif");
  ASSERT_LT(text::advanceOf(serif, 22, "A "), text::advanceOf(serif, 22, "A") + text::advanceOf(serif, 22, " "))
      << "the face kerns A with a blank";
  struct Case {
    const char* family;
    const char* words;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Liberation Serif", "A quarter turn", {"A", " quarter turn"}},
      {"Liberation Serif", "quarter turn", {"quarter turn"}},  // nothing kerned at the blank
      {"Liberation Serif", "AVA", {"AVA"}},                    // kerning inside a word the canvas keeps
      // The blank after letters of a fallback face is drawn in that face, by the canvas too.
      {"Liberation Sans",
       "\xD5\x80\xD5\xA1\xD5\xB5\xD5\xA5\xD6\x80\xD5\xA5\xD5\xB6 fallback",
       {"\xD5\x80\xD5\xA1\xD5\xB5\xD5\xA5\xD6\x80\xD5\xA5\xD5\xB6 fallback"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    const Imported imported = importText(std::string("<text x=\"10\" y=\"20\" font-family=\"") + c.family +
                                         "\" font-size=\"22\">" + c.words + "</text>");
    ASSERT_EQ(imported.lines(), c.lines);
    if (c.lines.size() == 2) {
      // The blank starts where the kerned A ends.
      const double kernedA = text::advanceOf(serif, 22, "A ") - text::advanceOf(serif, 22, " ");
      EXPECT_NEAR(imported.run(1, 0).origin.x, 10 + kernedA, 1e-9);
    }
  }
}

TEST(SvgTextImport, AnchorsShiftEachChunkByItsWidth) {
  const double width = text::advanceOf(font("Arial"), 16, "Centre");
  struct Case {
    const char* anchor;
    double x;
  };
  for (const Case& c : {Case{"start", 200}, Case{"middle", 200 - width / 2}, Case{"end", 200 - width}}) {
    SCOPED_TRACE(c.anchor);
    const Imported imported = importText(std::string("<text x=\"200\" y=\"50\" font-family=\"Arial\" text-anchor=\"") +
                                         c.anchor + "\">Centre</text>");
    EXPECT_NEAR(imported.run(0, 0).origin.x, c.x, 1e-9);
  }
  // Each chunk on its own: the second line is shorter and sits further right.
  const Imported lines = importText(
      "<text text-anchor=\"end\" font-family=\"Arial\"><tspan x=\"300\" y=\"20\">longer line</tspan>"
      "<tspan x=\"300\" y=\"40\">short</tspan></text>");
  EXPECT_NEAR(lines.run(1, 0).origin.x, 300 - text::advanceOf(font("Arial"), 16, "short"), 1e-9);
}

TEST(SvgTextImport, FontsAreTheFamiliesAndStylesChromiumUses) {
  struct Case {
    const char* attributes;
    const char* family;
    const char* style;
    double size;
  };
  const Case cases[] = {
      {"font-family=\"Helvetica, serif\"", "Liberation Sans", "Regular", 16},
      {"font-family=\"sans-serif\" font-weight=\"bold\" font-style=\"italic\"", "Liberation Sans", "Bold Italic", 16},
      {"font-family=\"monospace\" font-weight=\"300\" font-size=\"2em\"", "DejaVu Sans Mono", "300", 32},
      {"style=\"font: oblique bold 20px/30px 'Times New Roman', serif\"", "Liberation Serif", "Bold Oblique", 20},
      {"", "Liberation Serif", "Regular", 16},
      {"font-family=\"Verdana\" font-weight=\"bolder\"", "Liberation Serif", "Bold", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const Imported imported = importText(std::string("<text x=\"1\" y=\"20\" ") + c.attributes + ">Type</text>");
    const model::GlyphRun& run = imported.run(0, 0);
    EXPECT_EQ(run.fontFamily, c.family);
    EXPECT_EQ(run.fontStyle, c.style);
    EXPECT_EQ(run.fontSize, c.size);
  }
}

// A turn with a uniform scale keeps the letters' shapes: the scale goes into the font size and
// the positions, the turn into the frame. Any other transform stays in the frame.
TEST(SvgTextImport, TransformsScaleTheFontOrStayInTheFrame) {
  struct Case {
    const char* transform;
    double fontSize;
    model::Point origin;
    model::Matrix matrix;
  };
  const Case cases[] = {
      {"scale(2)", 20, {20, -40}, {}},
      {"translate(5 6) rotate(90)", 10, {10, -20}, {0, -1, 1, 0, 5, -6}},
      {"scale(2 1)", 10, {10, -20}, {2, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transform);
    const Imported imported =
        importText(std::string("<text transform=\"") + c.transform + "\" x=\"10\" y=\"20\" font-size=\"10\">T</text>");
    const model::GlyphRun& run = imported.run(0, 0);
    EXPECT_DOUBLE_EQ(run.fontSize, c.fontSize);
    EXPECT_NEAR(run.origin.x, c.origin.x, 1e-9);
    EXPECT_NEAR(run.origin.y, c.origin.y, 1e-9);
    const model::Matrix& m = imported.frame().matrix;
    for (auto [actual, expected] : {std::pair{m.a, c.matrix.a},
                                    {m.b, c.matrix.b},
                                    {m.c, c.matrix.c},
                                    {m.d, c.matrix.d},
                                    {m.tx, c.matrix.tx},
                                    {m.ty, c.matrix.ty}}) {
      EXPECT_NEAR(actual, expected, 1e-12);
    }
  }
}

// A frame is drawn with one opacity; fill and stroke of different opacity become two frames,
// the stroke in front.
TEST(SvgTextImport, OpacitiesSplitIntoFrames) {
  const Imported one = importText("<text x=\"1\" y=\"20\" fill-opacity=\"0.5\" opacity=\"0.5\">a</text>");
  ASSERT_EQ(one.frames.size(), 1u);
  EXPECT_DOUBLE_EQ(one.frames[0]->opacity, 0.25);

  const Imported split =
      importText("<text x=\"1\" y=\"20\" fill=\"red\" fill-opacity=\"0.5\" stroke=\"blue\">ab</text>");
  ASSERT_EQ(split.frames.size(), 2u);
  EXPECT_TRUE(split.run(0, 0, 0).isStroked);
  EXPECT_FALSE(split.run(0, 0, 0).isFilled);
  EXPECT_DOUBLE_EQ(split.frames[0]->opacity, 1);
  EXPECT_TRUE(split.run(0, 0, 1).isFilled);
  EXPECT_FALSE(split.run(0, 0, 1).isStroked);
  EXPECT_DOUBLE_EQ(split.frames[1]->opacity, 0.5);

  const Imported spans = importText("<text x=\"1\" y=\"20\">a<tspan fill-opacity=\"0.3\">b</tspan>c</text>");
  ASSERT_EQ(spans.frames.size(), 2u);
  EXPECT_EQ(spans.lines(0), (std::vector<std::string>{"b"}));
  // A line's runs are drawn one after another, so "c", which does not follow on from "a" in its
  // frame, starts a line of its own where it stands: after the "b" of the other frame.
  EXPECT_EQ(spans.lines(1), (std::vector<std::string>{"a", "c"}));
  EXPECT_GT(spans.run(1, 0, 1).origin.x, spans.run(0, 0, 0).origin.x);

  // A span's opacity, and that of the spans around it, dims its characters only.
  const Imported nested = importText(
      "<text x=\"1\" y=\"20\" opacity=\"0.5\">a<tspan opacity=\"0.4\">b<tspan opacity=\"0.5\" "
      "fill-opacity=\"0.5\">c</tspan></tspan></text>");
  std::map<std::string, double> opacityOf;
  for (size_t i = 0; i < nested.frames.size(); ++i)
    opacityOf[nested.lines(i).at(0)] = nested.frames[i]->opacity;
  EXPECT_EQ(opacityOf, (std::map<std::string, double>{{"a", 0.5}, {"b", 0.2}, {"c", 0.05}}));
}

// Faded letters that are filled and stroked with a wide pen fade as a whole: the text is a
// picture of itself drawn opaque. A thin pen keeps the text frames.
TEST(SvgTextImport, FadedFilledAndStrokedTextIsAPicture) {
  const std::string text = "<text x=\"1\" y=\"40\" font-size=\"40\" fill=\"gold\" stroke=\"purple\" opacity=\"0.5\"";
  const Imported wide = importText(text + " stroke-width=\"4\">Ab</text>");
  const model::Art* picture = nullptr;
  std::function<void(const model::Art&)> find = [&](const model::Art& art) {
    if (!art.effects.empty() && art.effects[0].name == "SVG Opacity") picture = &art;
    for (const auto& child : art.children)
      find(*child);
  };
  for (const auto& layer : wide.document.layers)
    find(*layer.group);
  ASSERT_NE(picture, nullptr);
  EXPECT_DOUBLE_EQ(picture->opacity, 0.5);
  ASSERT_EQ(wide.frames.size(), 1u);
  EXPECT_DOUBLE_EQ(wide.frames[0]->opacity, 1);

  const Imported thin = importText(text + " stroke-width=\"1\">Ab</text>");
  ASSERT_EQ(thin.frames.size(), 1u);
  EXPECT_DOUBLE_EQ(thin.frames[0]->opacity, 0.5);
}

// Text on a path becomes shapes; a span's opacity still dims its letters only.
TEST(SvgTextImport, SpanOpacityDimsTheLettersOfTextOnAPath) {
  const Imported imported = importText(
      "<defs><path id=\"p\" d=\"M10 50 H300\"/></defs><text><textPath href=\"#p\">a<tspan "
      "opacity=\"0.25\">b</tspan></textPath></text>");
  std::vector<double> opacities;
  std::function<void(const model::Art&)> visit = [&](const model::Art& art) {
    if (art.kind == model::ArtKind::TextFrame) {
      opacities.push_back(art.opacity);
      return;
    }
    for (const auto& child : art.children)
      visit(*child);
  };
  for (const auto& layer : imported.document.layers)
    visit(*layer.group);
  std::sort(opacities.begin(), opacities.end());
  ASSERT_EQ(opacities.size(), 2u);
  EXPECT_EQ(opacities.front(), 0.25);
  EXPECT_EQ(opacities.back(), 1);
}

// The baselines' offsets as Chromium reports them for DejaVu Sans at 100 pixels (the top of the
// text's box, less its rounded ascent of 93, gives the alphabetic baseline).
TEST(SvgTextImport, DominantBaselinesMoveTheTextAsTheBrowserDoes) {
  struct Case {
    const char* baseline;
    double offset;
  };
  const Case cases[] = {{"auto", 0},          {"middle", 27.34},        {"central", 34.5},
                        {"hanging", 74.4},    {"text-before-edge", 93}, {"text-after-edge", -24},
                        {"ideographic", -24}, {"mathematical", 46.5},   {"text-top", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baseline);
    const Imported imported = importText(std::string("<text x=\"10\" y=\"100\" font-family=\"DejaVu Sans\" "
                                                     "font-size=\"100\" dominant-baseline=\"") +
                                         c.baseline + "\">H</text>");
    EXPECT_NEAR(-imported.run(0, 0).origin.y, 100 + c.offset, 0.01);
  }
}

// On a text of characters alone, Chromium takes alignment-baseline for the dominant baseline.
// It is not inherited; between the spans of a line it is not drawn and says so.
TEST(SvgTextImport, AlignmentBaselineOfATextMovesItAsItsDominantBaseline) {
  struct Case {
    const char* markup;
    double offset;
    bool isWarned;
  };
  const Case cases[] = {
      {"<text x=\"10\" y=\"100\" alignment-baseline=\"middle\">H</text>", 27.34, false},
      {"<text x=\"10\" y=\"100\" style=\"alignment-baseline:hanging\">H</text>", 74.4, false},
      {"<g alignment-baseline=\"middle\"><text x=\"10\" y=\"100\">H</text></g>", 0, false},
      {"<text x=\"10\" y=\"100\" alignment-baseline=\"middle\">H<tspan>i</tspan></text>", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    const Imported imported =
        importText(std::string("<g font-family=\"DejaVu Sans\" font-size=\"100\">") + c.markup + "</g>");
    EXPECT_NEAR(-imported.run(0, 0).origin.y, 100 + c.offset, 0.01);
    EXPECT_EQ(imported.warned("baseline alignment"), c.isWarned);
  }
}

// Latin letters of vertical text lie sideways: the line is turned a quarter clockwise about its
// start and centred on its central baseline.
TEST(SvgTextImport, VerticalTextIsTheLineTurnedSideways) {
  const Imported imported = importText(
      "<text x=\"100\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"100\" writing-mode=\"tb\">Down</text>");
  const model::Matrix& m = imported.frame().matrix;
  EXPECT_NEAR(m.a, 0, 1e-12);
  EXPECT_NEAR(m.b, -1, 1e-12);
  EXPECT_NEAR(m.c, 1, 1e-12);
  EXPECT_NEAR(m.d, 0, 1e-12);
  // The origin (100, 40 + 34.5) in the turned space, and the start where it was.
  const model::Point origin = imported.run(0, 0).origin;
  EXPECT_NEAR(m.a * origin.x + m.c * origin.y + m.tx, 100 - 34.5, 1e-9);
  EXPECT_NEAR(m.b * origin.x + m.d * origin.y + m.ty, -40, 1e-9);
  EXPECT_FALSE(imported.warned("vertical"));
}

TEST(SvgTextImport, SpacingAndTextLengthMoveTheCharacters) {
  const text::ResolvedFont arial = font("Arial");
  const Imported spaced = importText("<text x=\"0\" y=\"20\" font-family=\"Arial\" letter-spacing=\"0.5em\">ab</text>");
  EXPECT_NEAR(spaced.run(1, 0).origin.x, text::characterAdvances(arial, 16, "ab", {false})[0] + 8, 1e-9);
  // A percentage is of the font size, as an em is.
  const Imported percent = importText("<text x=\"0\" y=\"20\" font-family=\"Arial\" letter-spacing=\"50%\">ab</text>");
  EXPECT_NEAR(percent.run(1, 0).origin.x, spaced.run(1, 0).origin.x, 1e-9);

  const double natural = text::advanceOf(arial, 16, "abcd");
  const Imported stretched = importText(
      "<text x=\"0\" y=\"20\" font-family=\"Arial\" textLength=\"100\" lengthAdjust=\"spacingAndGlyphs\">abcd</text>");
  ASSERT_EQ(stretched.lines(), (std::vector<std::string>{"abcd"}));
  EXPECT_NEAR(stretched.run(0, 0).horizontalScale, 100 / natural, 1e-9);

  // By the room between them: the last character ends at the length.
  const Imported spread = importText("<text x=\"0\" y=\"20\" font-family=\"Arial\" textLength=\"100\">abcd</text>");
  ASSERT_EQ(spread.lines().size(), 4u);
  EXPECT_NEAR(spread.run(3, 0).origin.x + text::characterAdvances(arial, 16, "abcd")[3], 100, 1e-9);

  const Imported turned = importText("<text x=\"0\" y=\"20\" rotate=\"90\">a</text>");
  const model::Matrix& m = turned.run(0, 0).matrix;
  EXPECT_NEAR(m.a, 0, 1e-12);
  EXPECT_NEAR(m.b, -1, 1e-12);
  EXPECT_NEAR(m.c, 1, 1e-12);
}

TEST(SvgTextImport, PaintAndInkComeWithTheRun) {
  const Imported imported = importText(
      "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/><stop "
      "offset=\"1\"/></linearGradient></defs>"
      "<text x=\"10\" y=\"50\" font-family=\"Arial\" font-size=\"40\" fill=\"url(#g)\" stroke=\"#00f\" "
      "stroke-width=\"3\" stroke-linejoin=\"round\">Ink</text>");
  const model::GlyphRun& run = imported.run(0, 0);
  EXPECT_EQ(run.fill.kind, model::Colour::Kind::Gradient);
  EXPECT_TRUE(run.isStroked);
  EXPECT_EQ(run.stroke.kind, model::Colour::Kind::Rgb);
  EXPECT_EQ(run.strokeWidth, 3);
  EXPECT_EQ(run.lineJoin, 1);
  // The glyphs' cells: the advance by the font's ascent and descent; the k's ink reaches a
  // little beyond its cell.
  const text::VerticalMetrics metrics = text::verticalMetrics(font("Arial"), 40);
  EXPECT_DOUBLE_EQ(run.glyphBox.top, metrics.ascent);
  EXPECT_DOUBLE_EQ(run.glyphBox.bottom, -metrics.descent);
  EXPECT_DOUBLE_EQ(run.glyphBox.left, 0);
  const double advance = text::advanceOf(font("Arial"), 40, "Ink");
  EXPECT_GT(run.glyphBox.right, advance);
  EXPECT_LT(run.glyphBox.right, advance + 1);
}

TEST(SvgTextImport, WhatTheHostCannotShowIsWarnedAbout) {
  const Imported imported = importText(
      "<defs><path id=\"p\" d=\"M0 0 L100 0\"/></defs>"
      "<text x=\"1\" y=\"20\">a<textPath href=\"#p\">on a path</textPath></text>"
      "<text x=\"1\" y=\"40\" writing-mode=\"tb\">\xE7\xB8\xA6</text>"
      "<text x=\"1\" y=\"60\" text-decoration=\"underline\">under</text>"
      "<text x=\"1\" y=\"80\"><tspan baseline-shift=\"super\">up</tspan></text>");
  for (const char* warning : {"vertical text", "decoration", "baseline"}) {
    EXPECT_TRUE(imported.warned(warning)) << warning;
  }
  EXPECT_FALSE(imported.warned("path"));
  EXPECT_EQ(imported.frames.size(), 4u);
}

// Each letter on a path is a run of its own, standing on the path's point under its middle and
// turned with the path there; letters past the path's end are left out.
TEST(SvgTextImport, LettersOnAPathAreRunsTurnedWithThePath) {
  const Imported imported = importText(
      "<defs><path id='p' d='M0 0 L100 0 L100 100'/></defs>"
      "<text font-family='DejaVu Sans' font-size='20'><textPath href='#p' startOffset='150'>iiiiiiiiiiii"
      "</textPath></text>");
  const double advance = text::advanceOf(font("DejaVu Sans"), 20, "i");
  // Those whose middle is still on the path's last 50 units.
  const std::size_t onThePath = std::size_t(std::floor(50 / advance - 0.5)) + 1;
  std::vector<const model::GlyphRun*> runs;
  for (const auto& line : imported.frame().lines)
    for (const auto& run : line.runs)
      runs.push_back(&run);
  ASSERT_EQ(runs.size(), onThePath);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(runs[k]->characters, "i");
    // Down the second leg: a quarter turn clockwise, the letter's start half an advance before
    // the point under its middle.
    EXPECT_NEAR(runs[k]->matrix.a, 0, 1e-9);
    EXPECT_NEAR(std::abs(runs[k]->matrix.b), 1, 1e-9);
    EXPECT_NEAR(runs[k]->origin.x, 100, 1e-6);
    EXPECT_NEAR(-runs[k]->origin.y, 50 + double(k) * advance, 1e-6);
  }
}

}  // namespace
}  // namespace lumetra::svg
