// Draw function options, frame calls and bodies.
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "export/functions/AnimationFunction.h"
#include "export/functions/DrawFunction.h"
#include "export/functions/Layer.h"
#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "tests/unit/functions/FakeArt.h"
#include "tests/unit/functions/ModeScope.h"

namespace CanvasExport {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// The case of the origin edge case: bounds 100, 500, 300, 400 in a document starting at 0, 600.
constexpr AIRealRect documentBounds{0, 600, 400, 0};

// Holds one draw function with a canvas and a single layer, plus a path that a test may attach.
// The function keeps plain pointers to these members, so they have to live as long as it is used.
class Draw : public ::testing::Test {
 protected:
  // Declared first, so the suite globals are set before the other members are built and are put
  // back after those are destroyed.
  testing::SuiteScope suites;
  Canvas canvas{"canvas", nullptr};
  Layer layer;
  DrawFunction function;
  AnimationFunction path;

  // The bounds run left, top, right, bottom with the vertical axis pointing up, so the art is 200
  // wide and 100 high. Its top lies 600 - 500 = 100 below the document's top, which puts its
  // upper-left corner at 100, 100 on the canvas. The path index of 3 makes it visible that frame
  // calls print this field and not a default of 0.
  Draw() {
    canvas.contextName = "ctx";
    function.name = "ball";
    function.canvas = &canvas;
    function.bounds = {100, 500, 300, 400};
    function.layers.push_back(&layer);
    path.index = 3;
  }

  // Options add up on the fixture's one function, so a second call starts from what the first one
  // left. Tests that loop over cases have to reset the fields they check.
  void apply(const Options& options) {
    for (const auto& [key, value] : options)
      writeOptionComments(function.parseOption(key, value));
  }

  // The capture lives for one call, so repeated calls return separate texts.
  std::string frameCall() {
    PageCapture capture;
    function.writeFrameCall(documentBounds);
    return capture.text();
  }

  std::string clockInit() {
    PageCapture capture;
    function.writeClockInit();
    return capture.text();
  }
};

// The origin is held as fractions of the bounds, with 0, 0 at the upper left and 1, 1 at the lower
// right. Values beyond 1 are accepted, as "0.25,2" shows. A pair needs exactly two numbers; "0.5"
// and "1,2,3" change nothing. "normal" switches the origin off but leaves the fractions, so "c"
// followed by "normal" still holds 0.5, 0.5.
TEST_F(Draw, OriginOptions) {
  struct Case {
    Options options;
    bool hasOrigin;
    double h, v;
  };
  const std::vector<Case> cases{
      {{{"origin", "center"}}, true, 0.5, 0.5},
      {{{"o", "c"}}, true, 0.5, 0.5},
      {{{"o", "0.5,0.5"}}, true, 0.5, 0.5},
      {{{"o", "0.25,2"}}, true, 0.25, 2},
      {{{"o", "upper-left"}}, true, 0, 0},
      {{{"o", "ur"}}, true, 1, 0},
      {{{"o", "lower-right"}}, true, 1, 1},
      {{{"o", "ll"}}, true, 0, 1},
      {{{"o", "0.5"}}, false, 0, 0},
      {{{"o", "1,2,3"}}, false, 0, 0},
      {{{"o", "middle"}}, false, 0, 0},
      {{{"o", "c"}, {"o", "0.5"}}, true, 0.5, 0.5},
      {{{"o", "c"}, {"o", "normal"}}, false, 0.5, 0.5},
      // Not numbers: the origin stays as it was.
      {{{"o", "lr"}, {"o", "n"}, {"o", "x,y"}}, false, 1, 1},
      {{{"o", "centre"}}, true, 0.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.back().second);
    // All cases share one function. Without this reset the "0.5" case would inherit the origin 0,
    // 1 that "ll" set just before it.
    function.hasOrigin = false;
    function.translateH = function.translateV = 0;
    apply(c.options);
    EXPECT_EQ(function.hasOrigin, c.hasOrigin);
    // Exact comparison of doubles works here because 0, 0.25, 0.5, 1 and 2 have exact binary
    // forms.
    EXPECT_EQ(function.translateH, c.h);
    EXPECT_EQ(function.translateV, c.v);
  }
}

// The key's prefix picks the clock, and the clock decides which words it knows: "cw" turns the
// rotation but means nothing to the scale clock, which stays at 0. Neither a bare "direction" nor
// the prefix "rotation-" reaches any of the three clocks.
TEST_F(Draw, ClockPrefixesMapTheirDirectionWords) {
  struct Case {
    std::string key, value;
    int rotate, scale, alpha;
  };
  const std::vector<Case> cases{
      {"rotate-direction", "clockwise", 1, 0, 0}, {"r-dir", "ccw", -1, 0, 0},      {"r-dir", "forward", 1, 0, 0},
      {"scale-direction", "grow", 0, 1, 0},       {"s-dir", "s", 0, -1, 0},        {"s-dir", "cw", 0, 0, 0},
      {"alpha-direction", "fade-in", 0, 0, 1},    {"a-dir", "f-o", 0, 0, -1},      {"a-dir", "b", 0, 0, -1},
      {"direction", "forward", 0, 0, 0},          {"rotation-dir", "cw", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + ":" + c.value);
    // A new function per case starts with all directions at 0. Parsing these options needs neither
    // a canvas nor layers.
    DrawFunction draw;
    draw.parseOption(c.key, c.value);
    // Comparing the three directions together also catches a word that lands on the wrong clock.
    EXPECT_EQ((std::array{draw.rotateClock.direction, draw.scaleClock.direction, draw.alphaClock.direction}),
              (std::array{c.rotate, c.scale, c.alpha}));
  }
}

// What follows the prefix is read as the clock's own key, so "r-duration" and "s-dur" both end up
// as a duration, on different clocks. Long and short prefixes can be mixed with long and short
// keys.
TEST_F(Draw, ClockKeysLoseTheirPrefix) {
  apply({{"r-duration", "2"},
         {"rotate-iter", "3"},
         {"s-dur", "7"},
         {"a-delay", "1"},
         {"rotate-fast-forward", "path-finished"}});
  EXPECT_EQ(function.rotateClock.duration, 2.0f);
  EXPECT_EQ(function.rotateClock.iterations, 3u);
  EXPECT_EQ(function.scaleClock.duration, 7.0f);
  EXPECT_EQ(function.alphaClock.delay, 1.0f);
  // This has to be an ASSERT, since the next line would index an empty vector if the trigger were
  // missing.
  ASSERT_EQ(function.rotateClock.triggers.size(), 1u);
  EXPECT_EQ(function.rotateClock.triggers[0].triggeredFunction, "fastForward");
}

// The extension after the last dot gives way to .png, so "a.b.c" becomes "a.b.png". "yes" is no
// switch here but a file name, an empty value keeps the earlier name, and "n" clears it.
TEST_F(Draw, RasterizeCropAndFollowOrientationOptions) {
  apply({{"rasterize", "logo.jpg"}});
  EXPECT_EQ(function.rasterizeFileName, "logo.png");
  apply({{"rast", "yes"}});
  EXPECT_EQ(function.rasterizeFileName, "yes.png");
  apply({{"rast", ""}});
  EXPECT_EQ(function.rasterizeFileName, "yes.png");
  apply({{"rast", "a.b.c"}});
  EXPECT_EQ(function.rasterizeFileName, "a.b.png");
  apply({{"rast", "n"}});
  EXPECT_EQ(function.rasterizeFileName, "");

  apply({{"crop", "yes"}});
  EXPECT_TRUE(function.crop);
  // The crop flag is copied to the function's layers as well, so the layers must already be
  // attached when the option is read. An unclear word such as "perhaps" leaves both flags alone.
  EXPECT_TRUE(layer.crop);
  apply({{"c", "perhaps"}});
  EXPECT_TRUE(layer.crop);
  apply({{"c", "n"}});
  EXPECT_FALSE(function.crop);
  EXPECT_FALSE(layer.crop);

  apply({{"follow-orientation", "90"}});
  EXPECT_TRUE(function.hasFollowOrientation);
  EXPECT_EQ(function.followOrientationDegrees, 90.0);
  // "yes" means following with no extra turn, so it replaces the earlier 90 degrees with 0 instead
  // of keeping them.
  apply({{"f-o", "yes"}});
  EXPECT_EQ(function.followOrientationDegrees, 0.0);
  apply({{"f-o", "n"}});
  EXPECT_FALSE(function.hasFollowOrientation);
}

// A bare "a" names the animation, while "a-" is the prefix of the alpha clock. "s-x" and "a-x" get
// the prefix line alone, because the clock behind it does not know "x". The origin is shown with
// one decimal, where 0.25 and 0.75 are exact ties and come out as 0.2 and 0.8.
TEST_F(Draw, DebugModeCommentsEveryRowThatMatches) {
  testing::DebugModeScope debug(true);
  PageCapture capture;
  apply({{"o", "0.25,0.75"},
         {"a", "MyPath"},
         {"r-dir", "cw"},
         {"s-x", "1"},
         {"a-x", "1"},
         {"f-o", "45"},
         {"rast", "pic.gif"},
         {"c", "maybe"},
         {"colour", "red"}});
  EXPECT_EQ(capture.text(),
            "\n//     Found origin parameter"
            "\n//     translateH = 0.2, translateV = 0.8"
            "\n//     Found animation parameter"
            "\n//     Animation function name = myPath"
            "\n//     Found rotation parameters"
            "\n//     Found animation direction parameter"
            "\n//     Found scale parameters"
            "\n//     Found alpha parameters"
            "\n//     Found follow orientation parameter"
            "\n//     Follow orientation = 45.00 degrees"
            "\n//     Found rasterize parameter"
            "\n//     Rasterize file name = pic.png"
            "\n//     Found crop parameter");
}

// A scale offset of 0 is written as 0.0001, while the alpha clock keeps its offset as given. The
// rotation clock has no direction and so is missing from the text.
TEST_F(Draw, ClockInitRaisesAZeroScaleOffset) {
  apply({{"scale-direction", "grow"}, {"a-dir", "fade-out"}, {"a-offset", "0.5"}});
  EXPECT_EQ(clockInit(),
            "\n      ball.scaleClock = new clock(5.00, 0.00, 1, false, 0, linear, 1.0, 1.00, 0.0001);"
            "\n      ball.alphaClock = new clock(5.00, 0.00, -1, false, 0, linear, 1.0, 1.00, 0.5000);");
  // Set on the field directly: a negative scale offset is raised to 0.0001 as well, not just zero.
  function.scaleClock.offset = -2;
  EXPECT_NE(clockInit().find("1.0, 1.00, 0.0001);"), std::string::npos);
}

// Statements come in the order translate, rotate, scale, alpha, draw, enclosed in save and restore
// so that nothing leaks into the next call. With the origin "c" the translation is 100 + 0.5 * 200
// = 200 across and 100 + 0.5 * 100 = 150 down. On a path, the path's current point takes the place
// of that translation.
TEST_F(Draw, FrameCalls) {
  struct Case {
    std::string name;
    Options options;
    bool isOnPath;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"nothing", {}, false, "\n\n      ball(ctx);"},
      {"origin only",
       {{"o", "ul"}},
       false,
       "\n\n      ctx.save();\n      ctx.translate(100.0, 100.0);\n      ball(ctx);\n      ctx.restore();"},
      {"origin and all clocks",
       {{"o", "c"}, {"r-dir", "cw"}, {"s-dir", "g"}, {"a-dir", "f-i"}},
       false,
       "\n\n      ctx.save();\n      ctx.translate(200.0, 150.0);\n      ctx.rotate(ball.rotateClock.value);"
       "\n      ctx.scale(ball.scaleClock.value, ball.scaleClock.value);\n      ctx.globalAlpha = "
       "ball.alphaClock.value;"
       "\n      ball(ctx);\n      ctx.restore();"},
      {"on a path the origin is not translated to",
       {{"o", "c"}},
       true,
       "\n\n      ctx.save();\n      ctx.translate(animations[3].x, animations[3].y);\n      ball(ctx);\n      "
       "ctx.restore();"},
      {"on a path, turning with it",
       {{"f-o", "90"}, {"a-dir", "b"}},
       true,
       "\n\n      ctx.save();\n      ctx.translate(animations[3].x, animations[3].y);"
       "\n      ctx.rotate(ball.followOrientation + animations[3].orientation);"
       "\n      ctx.globalAlpha = ball.alphaClock.value;\n      ball(ctx);\n      ctx.restore();"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function is shared by the cases, so the switches that add statements are cleared first.
    // Otherwise the clocks set in "origin and all clocks" would still rotate and scale the path
    // cases.
    function.hasOrigin = false;
    function.hasFollowOrientation = false;
    for (AnimationClock* clock : {&function.rotateClock, &function.scaleClock, &function.alphaClock})
      clock->direction = 0;
    apply(c.options);
    function.animation = c.isOnPath ? &path : nullptr;
    EXPECT_EQ(frameCall(), c.expected);
  }
}

// The marker is a square of 5 units that starts at -2, -2 and so covers the point 0, 0. It saves
// and restores the context itself, which keeps its blue fill from colouring later art.
TEST_F(Draw, DebugFrameCallsMarkTheOrigin) {
  testing::DebugModeScope debug(true);
  const std::string marker =
      "\n      ctx.save();\n      ctx.fillStyle = \"rgb(0, 0, 255)\";\n      ctx.fillRect(-2.0, -2.0, 5, 5);"
      "\n      ctx.restore();";
  EXPECT_EQ(frameCall(), "\n\n      ball(ctx);" + marker);
  function.parseOption("r-dir", "cw");
  // The marker comes after the art but before the outer restore, so it is moved and turned
  // together with the function it marks.
  EXPECT_EQ(frameCall(), "\n\n      ctx.save();\n      ctx.rotate(ball.rotateClock.value);\n      ball(ctx);" + marker +
                             "\n      ctx.restore();");
}

TEST_F(Draw, BodyDeclaresWhatTheArtNeedsAndDrawsRelativeToTheOrigin) {
  function.usesAlpha = function.usesPattern = true;
  function.parseOption("o", "ul");
  PageCapture capture;
  // Besides writing the text, writeBody leaves the canvas with the transform for this function.
  // The check on the corner further down depends on that, so it has to come after this call.
  function.writeBody(documentBounds);
  const std::string text = capture.text();
  EXPECT_TRUE(
      text.starts_with("\n\n    function ball(ctx) {\n\n      var alpha = ctx.globalAlpha;\n      var pattern;"));
  EXPECT_TRUE(text.ends_with("\n    }"));
  // The upper-left corner of the bounds (100, 500) is drawn at 0, 0.
  AIRealPoint corner{100, 500};
  canvas.transformPoint(corner);
  EXPECT_EQ(corner.h, 0.0);
  EXPECT_EQ(corner.v, 0.0);
}

// Without an origin the art keeps its place on the canvas: the corner 100, 500 maps to 100, 600 -
// 500 = 100. With no layers and no alpha or pattern in use, the body is just the heading and the
// closing brace.
TEST_F(Draw, PlainBodyHasNoDeclarations) {
  function.layers.clear();
  PageCapture capture;
  function.writeBody(documentBounds);
  EXPECT_EQ(capture.text(), "\n\n    function ball(ctx) {\n    }");
  AIRealPoint corner{100, 500};
  canvas.transformPoint(corner);
  EXPECT_EQ((std::array{corner.h, corner.v}), (std::array{100.0, 100.0}));
}

}  // namespace
}  // namespace CanvasExport
