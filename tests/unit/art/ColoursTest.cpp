// Colour text, fill styles through the mirror, gradients with their stops and pattern fills.
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Copies the listed components to the front of the colour's values and leaves the rest at the
// model's defaults: Gray passes one number, Process four. std::copy checks no bound, so a list
// must not be longer than the values array.
model::Colour colour(model::Colour::Kind kind, std::initializer_list<double> values) {
  model::Colour c;
  c.kind = kind;
  std::copy(values.begin(), values.end(), c.values);
  return c;
}

// Exports without the debug argument and keeps just the text that drawBody cuts out of the page.
// Tests that also look at the canvases, the scripts or the functions around the drawing make their
// own TestHost instead. The document is a parameter, so it outlives the host that was built on it.
std::string fillStatementsOf(model::Document document) {
  TestHost host(document);
  return drawBody(host.exportPage());
}

TEST(Colours, PlainColoursAreTruncatedComponentsInTheirFullColour) {
  struct Case {
    const char* what;
    model::Colour fill;
    std::string text;
  };
  // Refers to the custom colour by its index, 0, which is the entry the loop adds to each
  // document. The tint of 0.4 is there to be ignored: mixed with white it would give lighter
  // numbers than the 51, 102, 153 that 0.2, 0.4 and 0.6 come to.
  model::Colour spot;
  spot.kind = model::Colour::Kind::Custom;
  spot.customColour = 0;
  spot.tint = 0.4;
  const Case cases[] = {
      {"rgb", model::Colour::rgb(1, 0.5, 0), "\"rgb(255, 127, 0)\""},
      {"0.999 truncates to 254", model::Colour::rgb(0.999, 0.001, 0.5), "\"rgb(254, 0, 127)\""},
      {"gray is ink: a quarter ink is three quarters light", colour(model::Colour::Kind::Gray, {0.25}),
       "\"rgb(191, 191, 191)\""},
      {"full gray ink is black", colour(model::Colour::Kind::Gray, {1}), "\"rgb(0, 0, 0)\""},
      {"spot colour ignores its tint", spot, "\"rgb(51, 102, 153)\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets a fresh document, so no fill style is left over from the case before. The
    // custom colour goes into all of them, though the spot case alone refers to it.
    auto document = documentOf(artList(named(rectanglePath(10, 90, 40, 60, c.fill), "Fill")));
    model::CustomColour custom;
    custom.kind = model::CustomColour::Kind::Rgb;
    custom.values[0] = 0.2;
    custom.values[1] = 0.4;
    custom.values[2] = 0.6;
    document.customColours.push_back(custom);
    // The two statements are matched as one string, so the test also fails if anything is written
    // between setting the style and filling.
    EXPECT_THAT(fillStatementsOf(std::move(document)),
                HasSubstr(line("ctx.fillStyle = " + c.text + ";") + line("ctx.fill();")));
  }
}

// Checks ranges rather than exact numbers, because the result depends on the colour profile in
// use. The four components are all zero for no ink, and the last one alone is 1 for full black.
TEST(Colours, ProcessColourGoesThroughTheColourConversion) {
  auto document = documentOf(
      artList(named(rectanglePath(10, 90, 40, 60, colour(model::Colour::Kind::Process, {0, 0, 0, 0})), "Paper"),
              named(rectanglePath(10, 90, 40, 60, colour(model::Colour::Kind::Process, {0, 0, 0, 1})), "Ink")));
  const std::string body = fillStatementsOf(std::move(document));
  // No ink is (near) paper white and full black ink dark, whatever the profile makes of them.
  const auto firstComponent = [&](const std::string& name) {
    // Cuts out one object's statements, from its name comment to its fill, so that the other
    // object's colour cannot be read by mistake.
    const std::string text = between(body, "// art/" + name, "ctx.fill();");
    // The searched text is 21 characters long, so at + 21 is the first digit of the red component,
    // and stoi stops at the comma behind it. Without such a statement the result is -1, which no
    // expectation below accepts.
    const size_t at = text.find("ctx.fillStyle = \"rgb(");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + 21));
  };
  EXPECT_GE(firstComponent("Paper"), 250);
  // This lower bound is needed beside the upper one: a missing fill style gives -1, which would
  // pass as dark if only the limit of 80 were tested.
  EXPECT_GE(firstComponent("Ink"), 0);
  EXPECT_LT(firstComponent("Ink"), 80);
}

// The second rectangle has the colour that is already in force, so its fill style is left out and
// the text occurs once. Gradients are not shortened like this; see
// EveryFillWritesTheWholeGradientAgain.
TEST(Colours, SamePlainColourTwiceWritesOneFillStyle) {
  auto document = documentOf(artList(rectanglePath(50, 90, 80, 60, model::Colour::rgb(0, 0, 1)),
                                     rectanglePath(10, 90, 40, 60, model::Colour::rgb(0, 0, 1))));
  EXPECT_EQ(occurrences(fillStatementsOf(std::move(document)), "rgb(0, 0, 255)"), 1u);
}

// Makes a fill with gradient 0 of the document, so it belongs in a document from gradientDocument.
// The placement is written through at once, which relies on a new Colour having one. Origin and
// length are in artwork units; for a linear gradient they give the start and the distance to the
// end, for a radial one the centre and the radius.
model::Colour gradientFill(model::Point origin, double angle, double length, model::Matrix matrix = {}) {
  model::Colour fill;
  fill.kind = model::Colour::Kind::Gradient;
  fill.gradient = 0;
  fill.placement->origin = origin;
  fill.placement->angle = angle;
  fill.placement->length = length;
  fill.placement->matrix = matrix;
  return fill;
}

// Adds the gradient that index 0 in gradientFill stands for. Stops are brace lists of offset in
// percent, mid point in percent of the way to the next stop, colour and opacity, in that order.
model::Document gradientDocument(std::vector<ArtPtr> art, int type, std::vector<model::GradientStop> stops) {
  auto document = documentOf(std::move(art));
  model::Gradient gradient;
  gradient.type = type;
  gradient.stops = std::move(stops);
  document.gradients.push_back(gradient);
  return document;
}

// Components of exactly 0 and 1 become 0 and 255, so truncation plays no part where these two are
// expected. Only a mixture of them, such as 127, shows it.
const model::Colour red = model::Colour::rgb(1, 0, 0);
const model::Colour blue = model::Colour::rgb(0, 0, 1);

// From (0, 50) at angle 0 over a length of 100 the gradient ends at (100, 50). On this page canvas
// y is 100 minus artwork y, so 50 stays 50 and the points are written straight in canvas
// coordinates. Stop offsets 0 and 100 percent become 0.00 and 1.00.
TEST(Gradients, AxisAlignedLinearGradientHasConvertedPointsAndNoTransform) {
  auto document = gradientDocument(artList(named(rectanglePath(0, 100, 100, 0, gradientFill({0, 50}, 0, 100)), "G")),
                                   model::Gradient::Linear, {{0, 50, red, 1}, {100, 50, blue, 1}});
  const std::string g = between(fillStatementsOf(std::move(document)), "// art/G", "\n    }");
  EXPECT_THAT(
      g, HasSubstr(line("ctx.closePath();") + line("gradient = ctx.createLinearGradient(0.0, 50.0, 100.0, 50.0);") +
                   line("gradient.addColorStop(0.00, \"rgb(255, 0, 0)\");") +
                   line("gradient.addColorStop(1.00, \"rgb(0, 0, 255)\");") + line("ctx.fillStyle = gradient;") +
                   line("ctx.fill();")));
  // With an identity matrix the converted points are enough. A transform here would map them a
  // second time.
  EXPECT_THAT(g, Not(HasSubstr("transform")));
}

// A rotation by 30 degrees with a shift of 10 to the right. The gradient's points stay as the
// model has them, and the canvas transform does the turning.
TEST(Gradients, RotatedLinearGradientIsDrawnInGradientSpaceUnderItsOwnTransform) {
  // sin 30 degrees is 0.5 and cos 30 degrees is 0.866 to three decimals, the two numbers in the
  // expected transform. Mirroring y (y becomes 100 - y) negates the second and fourth matrix
  // entries and turns the last one from 0 into 100.
  const double s = std::sin(M_PI / 6), c = std::cos(M_PI / 6);
  auto document = gradientDocument(
      artList(named(rectanglePath(0, 100, 100, 0, gradientFill({0, 50}, 0, 100, {c, s, -s, c, 10, 0})), "G")),
      model::Gradient::Linear, {{0, 50, red, 1}, {100, 50, blue, 1}});
  // The order matters to the canvas: a path point is transformed when it is added, a fill style
  // when it is painted. The path must therefore be closed before the transform, or the rectangle
  // would turn along with its gradient. The save keeps the transform from reaching later objects.
  const std::string g = between(fillStatementsOf(std::move(document)), "// art/G", "\n    }");
  // The gradient matrix, then the page's mirrored mapping: (c, -s, -s, -c, 10, 100).
  EXPECT_THAT(g, HasSubstr(line("ctx.closePath();") + line("ctx.save();") +
                           line("ctx.transform(0.866, -0.500, -0.500, -0.866, 10.0, 100.0);") +
                           line("gradient = ctx.createLinearGradient(0.0, 50.0, 100.0, 50.0);")));
}

// The original page strokes with whatever style is in force; the modern one with the gradient,
// which a following plain stroke replaces again.
TEST(Gradients, ModernPageStrokesWithTheGradient) {
  // Builds the same two lines for either page format, so the format is the single difference
  // between the results. The last object of a list is drawn first, hence Ramp comes before Plain
  // in the output, and the text between their comments holds Ramp's statements.
  auto strokes = [](model::PageFormat format) {
    model::Stroke ramp;
    ramp.width = 2;
    ramp.colour = gradientFill({0, 50}, 0, 100);
    // Copied from the ramp so that the line widths agree and nothing but the stroke colour changes
    // from one line to the next.
    model::Stroke plain = ramp;
    plain.colour = red;
    auto document = gradientDocument(artList(named(strokedLine(plain), "Plain"), named(strokedLine(ramp), "Ramp")),
                                     model::Gradient::Linear, {{0, 50, red, 1}, {100, 50, blue, 1}});
    document.pageFormat = format;
    return fillStatementsOf(std::move(document));
  };
  // The word must not occur at all: the specified page neither creates a gradient for the stroke
  // nor sets one as the style.
  EXPECT_THAT(between(strokes(model::PageFormat::Specified), "// art/Ramp", "// art/Plain"),
              Not(HasSubstr("gradient")));
  const std::string modern = strokes(model::PageFormat::Modern);
  EXPECT_THAT(between(modern, "// art/Ramp", "// art/Plain"),
              HasSubstr(line("gradient = ctx.createLinearGradient(0.000, 50.000, 100.000, 50.000);") +
                        line("gradient.addColorStop(0.00, \"rgb(255, 0, 0)\");") +
                        line("gradient.addColorStop(1.00, \"rgb(0, 0, 255)\");") + line("ctx.strokeStyle = gradient;") +
                        line("ctx.stroke();")));
  // The gradient is in force when Plain is reached, so red has to be written out again; without
  // this statement Plain would be stroked with the ramp.
  EXPECT_THAT(between(modern, "// art/Plain", "stroke();"), HasSubstr(line("ctx.strokeStyle = \"rgb(255, 0, 0)\";")));
}

// A mid point of 50 is what the canvas does by itself between two stops, so no stop is needed for
// it. Any other value is written as a third stop with the average of both neighbours.
TEST(Gradients, MidPointOtherThanFiftyAddsTheMidwayColourStop) {
  struct Case {
    double midPoint;
    std::string stops;
  };
  // For mid point 25 the extra stop lies at 0 + 100 * 0.25 = 25 percent. Its colour is halfway
  // between red and blue, 127.5 cut to 127, and its opacity halfway between 1 and 0.5, which is
  // 0.75. Opacity below 1 switches the text from rgb to rgba.
  const Case cases[] = {
      {50, line("gradient.addColorStop(0.00, \"rgb(255, 0, 0)\");") +
               line("gradient.addColorStop(1.00, \"rgba(0, 0, 255, 0.50)\");")},
      {25, line("gradient.addColorStop(0.00, \"rgb(255, 0, 0)\");") +
               line("gradient.addColorStop(0.25, \"rgba(127, 0, 127, 0.75)\");") +
               line("gradient.addColorStop(1.00, \"rgba(0, 0, 255, 0.50)\");")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.midPoint);
    // The last stop's mid point never adds a stop.
    auto document = gradientDocument(artList(named(rectanglePath(0, 100, 100, 0, gradientFill({0, 50}, 0, 100)), "G")),
                                     model::Gradient::Linear, {{0, c.midPoint, red, 1}, {100, 10, blue, 0.5}});
    // Ending the expected text with the fill style makes a surplus stop fail the test, wherever it
    // stands after the first one.
    EXPECT_THAT(fillStatementsOf(std::move(document)), HasSubstr(c.stops + line("ctx.fillStyle = gradient;")));
  }
}

// The offset is measured between the two neighbours, not over the whole gradient: from 60 to 100
// with mid point 75 it is 60 + 40 * 0.75 = 90 percent. Both opacities are 1, so their average is
// too and the short rgb form is used.
TEST(Gradients, MidwayStopBetweenOpaqueStopsIsRgbAtTheMidPointOffset) {
  auto document = gradientDocument(artList(named(rectanglePath(0, 100, 100, 0, gradientFill({0, 50}, 0, 100)), "G")),
                                   model::Gradient::Linear, {{20, 50, red, 1}, {60, 75, blue, 1}, {100, 50, red, 1}});
  EXPECT_THAT(fillStatementsOf(std::move(document)),
              HasSubstr(line("gradient.addColorStop(0.60, \"rgb(0, 0, 255)\");") +
                        line("gradient.addColorStop(0.90, \"rgb(127, 0, 127)\");") +
                        line("gradient.addColorStop(1.00, \"rgb(255, 0, 0)\");")));
}

// The highlight length is a fraction of the radius: 0.5 of 40 is 20, and at 90 degrees this leads
// from the centre (50, 50) to artwork (50, 70), which is canvas (50, 30). Length 0 leaves the
// start at the centre, whatever the angle.
TEST(Gradients, RadialGradientStartsAtItsHighlightWithRadiusZero) {
  struct Case {
    double highlightLength;
    std::string create;
  };
  // Highlight angle 90 points up in artwork coordinates, and so upwards on the page too.
  const Case cases[] = {
      {0.5, "gradient = ctx.createRadialGradient(50.0, 30.0, 0.0, 50.0, 50.0, 40.0);"},
      {0, "gradient = ctx.createRadialGradient(50.0, 50.0, 0.0, 50.0, 50.0, 40.0);"},
  };
  for (const Case& c : cases) {
    model::Colour fill = gradientFill({50, 50}, 0, 40);
    fill.placement->highlightAngle = 90;
    fill.placement->highlightLength = c.highlightLength;
    auto document = gradientDocument(artList(named(rectanglePath(0, 100, 100, 0, fill), "R")), model::Gradient::Radial,
                                     {{0, 50, red, 1}, {100, 50, blue, 1}});
    EXPECT_THAT(fillStatementsOf(std::move(document)), HasSubstr(line(c.create)));
  }
}

// Both rectangles have equal gradients, yet creation and style are expected twice. The fill style
// is a variable that each creation assigns anew, so equal text does not mean that the style in
// force is the same one.
TEST(Gradients, EveryFillWritesTheWholeGradientAgain) {
  auto document = gradientDocument(artList(rectanglePath(50, 90, 80, 60, gradientFill({0, 50}, 0, 100)),
                                           rectanglePath(10, 90, 40, 60, gradientFill({0, 50}, 0, 100))),
                                   model::Gradient::Linear, {{0, 50, red, 1}, {100, 50, blue, 1}});
  const std::string body = fillStatementsOf(std::move(document));
  EXPECT_EQ(occurrences(body, "createLinearGradient"), 2u);
  EXPECT_EQ(occurrences(body, "ctx.fillStyle = gradient;"), 2u);
  // The drawing function declares the variable before the fills assign it; otherwise the
  // assignments would create a global.
  EXPECT_THAT(body, HasSubstr("\n      var gradient;"));
}

// The definition is an index into the document's definitions, from 0, whereas canvas ids such as
// pattern1 count from 1 in drawing order of the patterns. The transform places the tiles in
// artwork coordinates.
model::Colour patternFill(int definition, model::Matrix transform = {}) {
  model::Colour fill;
  fill.kind = model::Colour::Kind::Pattern;
  fill.pattern = definition;
  fill.patternTransform = transform;
  return fill;
}

// One square from (0, 0) to (10, 10) in artwork units. These bounds give the tile its size, which
// is why the canvases below are 10 by 10.
model::Definition patternDefinition(const std::string& name, model::Colour tileColour) {
  model::Definition pattern;
  pattern.name = name;
  pattern.art->children.push_back(rectanglePath(0, 10, 10, 0, tileColour));
  return pattern;
}

// Drawing runs from the end of the list: First, Second, Again. The third object returns to the
// first pattern, which shows that a tile canvas is shared by number and that no further canvas is
// made for a repeated use.
TEST(Patterns, FillsUseTheTileCanvasOfTheirNumberEveryTime) {
  auto document = documentOf(artList(named(rectanglePath(60, 90, 90, 60, patternFill(0)), "Again"),
                                     named(rectanglePath(10, 40, 40, 10, patternFill(1)), "Second"),
                                     named(rectanglePath(10, 90, 40, 60, patternFill(0)), "First")));
  document.definitions.push_back(patternDefinition("Dots", red));
  document.definitions.push_back(patternDefinition("Stripes", blue));
  TestHost host(document);
  const std::string page = host.exportPage();
  const std::string body = drawBody(page);
  // The pattern transform is placed by the page's own mapping: its bottom-left tile corner at
  // artwork (0, 0), that is canvas (0, 100), the tile kept upright.
  const std::string firstFill =
      line("ctx.save();") + line("pattern = ctx.createPattern(document.getElementById(\"pattern1\"), \"repeat\");") +
      line("ctx.transform(1.000, 0.000, 0.000, -1.000, 0.0, 100.0);") + line("ctx.fillStyle = pattern;") +
      line("ctx.fill();");
  // The transform follows the path but precedes the fill, so it moves and turns the tiles and not
  // the rectangle. The blank line that ends the searched text separates one object from the next.
  EXPECT_THAT(between(body, "// art/First", "\n\n"), HasSubstr(firstFill));
  EXPECT_THAT(between(body, "// art/Second", "\n\n"), HasSubstr("document.getElementById(\"pattern2\")"));
  EXPECT_THAT(between(body, "// art/Again", "\n    }"), HasSubstr("document.getElementById(\"pattern1\")"));
  EXPECT_THAT(page, HasSubstr("\n\n      drawPatterns();"));
  EXPECT_THAT(page,
              HasSubstr("<canvas id=\"pattern1\" style=\"display: none\" width=\"10\" height=\"10\"></canvas>"
                        "\n   <canvas id=\"pattern2\" style=\"display: none\" width=\"10\" height=\"10\"></canvas>"));
  // The second context draws the second definition, blue, so tile numbers and definitions are
  // matched correctly.
  EXPECT_THAT(between(page, "function drawPatterns() {", "\n    }"), HasSubstr("ctx2.fillStyle = \"rgb(0, 0, 255)\";"));
}

// The page's mirroring changes the transform (2, 0, 0, 2, 5, 7) in two places: the vertical scale
// becomes -2 and the vertical shift 100 - 7 = 93. Scale and shift to the right pass through
// unchanged.
TEST(Patterns, PatternTransformMovesTheTiles) {
  auto document = documentOf(artList(named(rectanglePath(10, 90, 40, 60, patternFill(0, {2, 0, 0, 2, 5, 7})), "P")));
  document.definitions.push_back(patternDefinition("Dots", red));
  TestHost host(document);
  EXPECT_THAT(drawBody(host.exportPage()), HasSubstr(line("ctx.transform(2.000, 0.000, 0.000, -2.000, 5.0, 93.0);")));
}

// The modern page: no level of its own for the fill, and a tile canvas drawn in units with the
// pixels of its largest use (twice as large here) times the screen's, which the pattern's
// transform maps back to units.
TEST(Patterns, ModernPagePlacesTheTilesWithThePatternsOwnTransform) {
  // The two uses differ in scale, 2 and 1. Q is drawn first with the smaller one, so the tile's
  // density cannot simply be taken from the first use.
  auto document = documentOf(artList(named(rectanglePath(10, 90, 40, 60, patternFill(0, {2, 0, 0, 2, 5, 7})), "P"),
                                     named(rectanglePath(50, 90, 80, 60, patternFill(0, {1, 0, 0, 1, 0, 0})), "Q")));
  document.definitions.push_back(patternDefinition("Dots", red));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(between(drawBody(page), "// art/P", "\n\n"),
              HasSubstr(line("ctx.closePath();") +
                        line("pattern = ctx.createPattern(document.getElementById(\"pattern1\"), \"repeat\");") +
                        line("pattern.setTransform(tileTransform(document.getElementById(\"pattern1\"), 10.000, "
                             "10.000, [2.000000, 0.000000, 0.000000, -2.000000, 5.000, 93.000]));") +
                        line("ctx.fillStyle = pattern;") + line("ctx.fill();")));
  // The transform sits on the pattern, so the drawing needs no transform of its own and no save to
  // undo it.
  EXPECT_THAT(drawBody(page), Not(HasSubstr("ctx.transform(")));
  EXPECT_THAT(page, HasSubstr("<canvas id=\"pattern1\" style=\"display: none\" width=\"10\" height=\"10\"></canvas>"));
  const std::string tiles = between(page, "function drawPatterns() {", "\n    }");
  // The last argument is the larger of the two scales, 2. It raises the number of pixels only; the
  // path below still ends at (10, 10), because the tile is drawn in units.
  EXPECT_THAT(tiles, HasSubstr(line("fitTile(pattern1, ctx1, 10.000, 10.000, 2.000);") + line("ctx1.beginPath();")));
  EXPECT_THAT(tiles, HasSubstr(line("ctx1.lineTo(10.000, 10.000);")));
  // Drawn again at a new density, before the drawing that uses them.
  EXPECT_THAT(page, HasSubstr("fitToScreen(canvas, ctx, function () {\n\n      drawPatterns();\n\n      draw(ctx);"));
  EXPECT_THAT(page, HasSubstr("function tileTransform(tile, width, height, matrix) {"));
}

// An animated page's tiles are drawn when it fits the canvas to the screen, and again at a new
// density, before its next frame.
TEST(Patterns, ModernAnimatedPageDrawsItsTilesWhenItFitsTheScreen) {
  // The animation settings are part of the layer's name, so this is enough to get a page with
  // frames instead of a single drawing.
  model::Document document = documentWithLayers({"Wheel (r-direction: cw; r-duration: 4);"});
  document.layers.front().group->children.push_back(rectanglePath(10, 90, 40, 60, patternFill(0)));
  document.definitions.push_back(patternDefinition("Dots", red));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  const std::string init = between(host.exportPage(), "function init() {", "\n    }");
  EXPECT_THAT(init, HasSubstr(line("fitToScreen(canvas, ctx, drawPatterns);")));
  // One mention means that the function is handed over as a callback and not called beside it,
  // which would draw the tiles twice at the start.
  EXPECT_EQ(occurrences(init, "drawPatterns"), 1u);
}

// Tiles are drawn in the order their patterns are listed, so a pattern used inside another one is
// listed, and drawn, before the tiles that use it.
TEST(Patterns, PatternInsideAPatternIsDrawnBeforeTheTilesThatUseIt) {
  // Outer is definition 0 and Inner definition 1, the reverse of the order they must be drawn in.
  // Following the definitions' order would therefore fail: Inner has to become pattern1 and Outer
  // pattern2.
  auto document = documentOf(artList(named(rectanglePath(10, 90, 40, 60, patternFill(0)), "P")));
  document.definitions.push_back(patternDefinition("Outer", patternFill(1)));
  document.definitions.push_back(patternDefinition("Inner", red));
  TestHost host(document);
  const std::string page = host.exportPage();
  const std::string patterns = between(page, "function drawPatterns() {", "\n    }");
  EXPECT_THAT(patterns, HasSubstr(line("ctx1.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx1.fill();")));
  // createPattern takes the canvas as it is at the time of the call. Were the inner tile drawn
  // afterwards, the outer one would be filled from an empty canvas.
  EXPECT_THAT(patterns,
              HasSubstr(line("pattern = ctx2.createPattern(document.getElementById(\"pattern1\"), \"repeat\");")));
  EXPECT_THAT(between(page, "// art/P", "\n\n"), HasSubstr("document.getElementById(\"pattern2\")"));
}

}  // namespace
}  // namespace lumetra::testing::art
