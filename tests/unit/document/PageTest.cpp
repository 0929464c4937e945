// Whole pages for documents whose art draws nothing, so the page's own skeleton is what is tested.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

#include "tests/unit/support/TestHost.h"

namespace {
using lumetra::model::Art;
using lumetra::model::ArtKind;
using lumetra::model::Definition;
using lumetra::testing::documentWithLayers;
using lumetra::testing::TestHost;

#if defined(__linux__)
constexpr const char* generatorLine = "\n\n<!-- Created with Lumetra Export Plug-In Version 1.4 (Linux) -->";
#endif
// Four spaces, one per character of the version, and six more before the comment's end.
const std::string creditLine =
    "\n<!-- By Corvantis (https://www.corvantis.example)" + std::string(4 + 3 + 6, ' ') + "-->\n";

// Gives the start of a page up to its title, for tests that compare the page character by
// character. The credit line ends in a line break and the next piece begins with one, which makes
// the blank line before the html element.
std::string pageHead(const std::string& title) {
  return "<!DOCTYPE html>" + std::string(generatorLine) + creditLine +
         "\n<html lang=\"en\">\n <head>\n  <meta charset=\"UTF-8\" />\n  <title>" + title + "</title>";
}

TEST(Page, AnOptionlessDocumentIsAStaticPage) {
  // Neither title has options, so both layers share the single function "draw", which is called
  // once.
  auto model = documentWithLayers({"Top", "Bottom"});
  model.layers[0].group->children.push_back(lumetra::testing::rectanglePath(0, 40, 20, 0));
  model.layers[0].group->children[0]->isHidden = true;  // draws nothing, adds no bounds
  TestHost host(model);
  // The title is the file name without its extension. The whole page is compared, so a support
  // script reference or an animation setting slipping into a static page would fail here. With no
  // visible art the canvas is 0 by 0.
  EXPECT_EQ(host.exportPage(false, "My Art.html"), pageHead("My Art") +
                                                       "\n  <script>"
                                                       "\n\n    function init() {"
                                                       "\n\n      var canvas = document.getElementById(\"canvas\");"
                                                       "\n      var ctx = canvas.getContext(\"2d\");"
                                                       "\n\n      draw(ctx);"
                                                       "\n    }"
                                                       "\n\n    function draw(ctx) {"
                                                       "\n    }"
                                                       "\n  </script>"
                                                       "\n </head>"
                                                       "\n <body onload=\"init()\">"
                                                       "\n   <canvas id=\"canvas\" width=\"0\" height=\"0\"></canvas>"
                                                       "\n </body>"
                                                       "\n</html>");
}

TEST(Page, TheTitleIsEscapedSoAFileNameAddsNoElement) {
  auto model = documentWithLayers({"Layer"});
  TestHost host(model);
  const std::string page = host.exportPage(false, "a&b<c>.html");
  EXPECT_NE(page.find("<title>a&amp;b&lt;c&gt;</title>"), std::string::npos);
}

TEST(Page, DebugModeListsTheArtTreeTopLayerFirstAndTheLayersBottomFirst) {
  auto model = documentWithLayers({"Front", "Back (x: 1);"});
  model.layers[0].group->name = "Front";
  auto path = Art::make(ArtKind::Path);
  // This name would end both the debug comment and a script element if it were written as it
  // stands. The expected text has a space put into each sequence, which keeps the name readable
  // but harmless to the markup.
  path->name = "Star --> </script>";
  path->isHidden = true;
  model.layers[0].group->children.push_back(std::move(path));
  model.layers[1].group->name = "Back";
  TestHost host(model);
  const std::string page = host.exportPage(true);
  const std::string comment =
      "\n\n<!--"
      "\n//kGroupArt (1): Front"
      "\n//  kPathArt (2): Star -- > < /script>"
      "\n//kGroupArt (1): Back"
      "\n\n// Layer visible = 1"
      "\n//   Layer name = Back (x: 1);"
      "\n\n// Layer visible = 1"
      "\n//   Layer name = Front"
      "\n//   Found options = x: 1"
      "\n-->\n";
  EXPECT_NE(page.find(comment), std::string::npos) << page;
  EXPECT_NE(page.find("\n\n<p>This document has been exported in debug mode.</p>"), std::string::npos);
  // Nothing in this document is animated, so the debug page must not offer the hint on scrubbing.
  EXPECT_EQ(page.find("To scrub animations"), std::string::npos);
  EXPECT_NE(page.find("\n  <style type=\"text/css\">"), std::string::npos);
}

// The page is the lowest crop layer's bounds, else the document's artboard, else the extent of
// the art; the art is drawn relative to the page's top left corner either way.
TEST(Page, ThePageIsTheCropLayerElseTheArtboardElseTheArt) {
  // Rectangles are given as left, top, right, bottom with y growing upwards, while the canvas has
  // y growing downwards. A point is therefore drawn at x minus the page's left and at the page's
  // top minus y. The art starts at (10, 40): on the artboard with left 0 and top 50 that is (10,
  // 10), and on the one with left 20 and top 30 it is (-10, -10). Sizes are rounded up, so 10.5 by
  // 4.2 becomes 11 by 5.
  struct Case {
    const char* what;
    std::optional<lumetra::model::Rect> artboard;
    bool hasCropLayer;
    const char* canvas;
    const char* firstPoint;
  };
  const Case cases[] = {
      {"the art's extent", std::nullopt, false, "width=\"20\" height=\"20\"", "moveTo(0.0, 0.0)"},
      {"the artboard, art inside it", lumetra::model::Rect{0, 50, 100, 0}, false, "width=\"100\" height=\"50\"",
       "moveTo(10.0, 10.0)"},
      {"the artboard, art beyond it", lumetra::model::Rect{20, 30, 40, 25}, false, "width=\"20\" height=\"5\"",
       "moveTo(-10.0, -10.0)"},
      {"an artboard of fractional size, rounded up", lumetra::model::Rect{0, 0, 10.5, -4.2}, false,
       "width=\"11\" height=\"5\"", "moveTo(10.0, -40.0)"},
      {"a crop layer over the artboard", lumetra::model::Rect{0, 50, 100, 0}, true, "width=\"15\" height=\"5\"",
       "moveTo(10.0, -10.0)"},
  };
  for (const Case& c : cases) {
    auto model = documentWithLayers({"Art", "Frame (crop: yes);"});
    model.artboard = c.artboard;
    model.layers[0].group->children.push_back(lumetra::testing::rectanglePath(10, 40, 30, 20));
    // The crop layer is the last one and so the bottom one. Cases without a crop take the layer
    // out altogether, so that its crop option is not there to be read.
    if (c.hasCropLayer)
      model.layers[1].group->children.push_back(lumetra::testing::rectanglePath(0, 30, 15, 25));
    else
      model.layers.pop_back();
    TestHost host(model);
    const std::string page = host.exportPage();
    EXPECT_NE(page.find(std::string("<canvas id=\"canvas\" ") + c.canvas + "></canvas>"), std::string::npos) << c.what;
    EXPECT_NE(page.find(c.firstPoint), std::string::npos) << c.what;
  }
}

TEST(Page, AHiddenLayerProducesNothing) {
  auto model = documentWithLayers({"spin(type: a);", "Base"});
  // The hidden layer is titled as an animation on purpose: had it been read, the page would
  // contain the animations code and the support script's reference. The visible "Base" must still
  // be drawn.
  model.layers[0].isVisible = false;
  TestHost host(model);
  const std::string page = host.exportPage();
  EXPECT_EQ(page.find("animations"), std::string::npos);
  EXPECT_EQ(page.find("LumetraAnimation.js"), std::string::npos);
  EXPECT_NE(page.find("\n      draw(ctx);"), std::string::npos);
}

TEST(Page, APatternGetsAHiddenCanvasAndDrawPatternsAfterEveryOtherFunction) {
  auto model = documentWithLayers({"Layer"});
  Definition pattern;
  pattern.name = "Dots";
  model.definitions.push_back(std::move(pattern));
  auto filled = lumetra::testing::rectanglePath(0, 10, 10, 0);
  filled->style.fill.kind = lumetra::model::Colour::Kind::Pattern;
  // This is an index into the model's definitions, counted from 0, while the page numbers its
  // pattern canvases from 1. The definition is not marked as a symbol, which makes it a pattern.
  filled->style.fill.pattern = 0;
  model.layers[0].group->children.push_back(std::move(filled));
  TestHost host(model);
  const std::string page = host.exportPage();
  EXPECT_NE(page.find("\n      var ctx = canvas.getContext(\"2d\");"), std::string::npos);
  EXPECT_NE(page.find("\n\n      drawPatterns();"), std::string::npos);
  const size_t patterns = page.find("\n\n    function drawPatterns() {");
  ASSERT_NE(patterns, std::string::npos);
  // If "draw" were missing, the search would return npos, the largest value, and this comparison
  // would fail as well.
  EXPECT_GT(patterns, page.find("\n\n    function draw(ctx) {"));
  // The search starts at drawPatterns, so these lines cannot be matched in init, which comes
  // earlier. The pattern's context is ctx1, which keeps it apart from the main canvas's ctx.
  EXPECT_NE(page.find("\n      var pattern1 = document.getElementById(\"pattern1\");"
                      "\n      var ctx1 = pattern1.getContext(\"2d\");",
                      patterns),
            std::string::npos);
  // The main canvas takes its size from the 10 by 10 rectangle. The pattern has no art, so its
  // canvas is 0 by 0.
  EXPECT_NE(page.find("\n   <canvas id=\"canvas\" width=\"10\" height=\"10\"></canvas>"
                      "\n   <canvas id=\"pattern1\" style=\"display: none\" width=\"0\" height=\"0\"></canvas>"),
            std::string::npos);
}

TEST(Page, OnlySymbolsGiveSymbolFunctionsAndNoDrawPatterns) {
  auto model = documentWithLayers({"Layer"});
  Definition star;
  // An identifier cannot begin with a digit, so the function's name gets a leading underscore.
  star.name = "4 Star";
  star.isSymbol = true;
  star.art->children.push_back(lumetra::testing::rectanglePath(0, 10, 10, 0));
  // The opacity is what makes the symbol's function save globalAlpha first, which the expected
  // text below relies on.
  star.art->children[0]->opacity = 0.5;
  model.definitions.push_back(std::move(star));
  // Three instances of one symbol must share a single function.
  for (int i = 0; i < 3; ++i) {
    auto instance = Art::make(ArtKind::Symbol);
    instance->symbol = 0;
    model.layers[0].group->children.push_back(std::move(instance));
  }
  TestHost host(model);
  const std::string page = host.exportPage();
  EXPECT_EQ(page.find("drawPatterns"), std::string::npos);
  const size_t function = page.find("\n\n    function _4Star(ctx) {\n\n      var alpha = ctx.globalAlpha;");
  ASSERT_NE(function, std::string::npos) << page;
  // Starts just behind the word "function" of the first match, so that match cannot be found again
  // and a hit would be a second definition.
  EXPECT_EQ(page.find("function _4Star", function + std::string("\n\n    function").size()), std::string::npos);
  EXPECT_NE(page.find("\n      _4Star(ctx);"), std::string::npos);
}

TEST(Page, AnAnimatedExportWritesTheSupportScriptOnceAndNeverOverwritesIt) {
  auto model = documentWithLayers({"Wheel (r-direction: cw);"});
  TestHost host(model);
  const std::string page = host.exportPage();
  EXPECT_NE(page.find("\n  <script src=\"LumetraAnimation.js\"></script>"), std::string::npos);
  EXPECT_NE(page.find("\n    var fps = 60.0;"), std::string::npos);
  const auto script = host.folder() / "LumetraAnimation.js";
  ASSERT_TRUE(std::filesystem::exists(script));
  // The size shows that real script text was written and not just an empty file.
  EXPECT_GT(std::filesystem::file_size(script), 1000u);
  { std::ofstream(script) << "// kept"; }
  // The stream above is a temporary that closes at the end of its statement, so the marker text is
  // on disk before this second export into the same folder.
  host.exportPage();
  std::ifstream kept(script);
  // Comparing the whole content catches both a replaced script and one that was appended to.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "// kept");
}

}  // namespace
