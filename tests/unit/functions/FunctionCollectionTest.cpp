// Which layers share a function, unique names, binding to motion paths, trigger resolution and
// the collection's script sections.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "export/functions/FunctionCollection.h"
#include "export/functions/Layer.h"
#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "tests/unit/functions/FakeArt.h"
#include "tests/unit/functions/ModeScope.h"

namespace CanvasExport {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// The constructor lets tests write {"ball"} for a draw layer without options. It must stay
// non-explicit for such nested braces to convert.
struct LayerSpec {
  LayerSpec(std::string functionName, bool isAnimationLayer = false, Options layerOptions = {})
      : name(std::move(functionName)), isAnimation(isAnimationLayer), options(std::move(layerOptions)) {}
  std::string name;
  bool isAnimation;
  Options options;
};

// Builds functions as the document does for each layer, then links and resolves.
class Collection : public ::testing::Test {
 protected:
  // Declared first so that the suite globals outlast the functions and the art that the other
  // members hold.
  testing::SuiteScope suites;
  Canvas canvas{"canvas", nullptr};
  FunctionCollection functions;
  // Owns the layers that draw functions merely point to. Holding them by unique_ptr keeps their
  // addresses fixed while the vector grows.
  std::vector<std::unique_ptr<Layer>> layers;
  testing::FakeArt pathLayer;  // every animation layer rides on this one straight line

  Collection() {
    canvas.contextName = "ctx";
    // Two anchors make an open path with one straight segment, 100 long.
    pathLayer.add(testing::cornerPath({{0, 0}, {100, 0}}));
  }

  // Options are read as each layer is added, but names are looked up after the loop, because a
  // layer may refer to a function that a later layer creates. Linking and resolving inside the
  // loop would miss those.
  void build(const std::vector<LayerSpec>& specs) {
    for (const LayerSpec& spec : specs) {
      Function* function = nullptr;
      if (spec.isAnimation) {
        AnimationFunction& animation = functions.addAnimationFunction(spec.name);
        animation.art = pathLayer.handle();
        function = &animation;
      } else {
        // This may return an existing function instead of a new one, in which case the layer below
        // joins those already there and the options act on the shared function.
        DrawFunction& draw = functions.addDrawFunction(spec.name);
        layers.push_back(std::make_unique<Layer>());
        draw.layers.push_back(layers.back().get());
        function = &draw;
      }
      function->canvas = &canvas;
      for (const auto& [key, value] : spec.options)
        function->parseOption(key, value);
    }
    functions.linkAnimations();
    functions.resolveTriggers();
  }

  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& function : functions.functions)
      all.push_back(function->name);
    return all;
  }

  // A wrong position throws from at(), and an animation function at that position throws from the
  // cast to a reference, so a mistaken index fails the test instead of reading the wrong type.
  DrawFunction& draw(size_t position) { return dynamic_cast<DrawFunction&>(*functions.functions.at(position)); }

  // Opens a capture just for the writer, which keeps apart the texts of several sections written
  // in one test.
  template <class Writer>
  static std::string text(Writer writer) {
    PageCapture capture;
    writer();
    return capture.text();
  }
};

// An animation layer in between does not end the run, so the last "ball" still joins the first two
// and the function has three layers.
TEST_F(Collection, ConsecutiveDrawLayersOfOneNameShareAFunction) {
  build({{"ball"}, {"ball"}, {"path", true}, {"ball"}});
  EXPECT_EQ(names(), (std::vector<std::string>{"ball", "path"}));
  EXPECT_EQ(draw(0).layers.size(), 3u);
  EXPECT_TRUE(functions.hasDrawFunctions);
  EXPECT_TRUE(functions.hasAnimationFunctions);
}

// The third layer comes after "star" and starts "ball1"; the fourth then joins it, although its
// name is "ball". Sharing therefore goes by the requested name, not by the unique one.
TEST_F(Collection, AnotherDrawFunctionInBetweenStartsANumberedOne) {
  build({{"ball"}, {"star"}, {"ball"}, {"ball"}, {"draw"}, {"star"}, {"draw"}});
  EXPECT_EQ(names(), (std::vector<std::string>{"ball", "star", "ball1", "draw", "star1", "draw1"}));
  EXPECT_EQ(draw(2).requestedName, "ball");
  EXPECT_EQ(draw(2).layers.size(), 2u);
  EXPECT_EQ(draw(5).requestedName, "draw");
}

// Unique names are shared by both kinds of function, which is why the draw layer "path" becomes
// "path2". The index counts animations alone: "orbit" stands at position 3 but has index 2.
TEST_F(Collection, AnimationLayersNeverShareAndAreIndexedInOrder) {
  build({{"path", true}, {"path", true}, {"path"}, {"orbit", true}});
  EXPECT_EQ(names(), (std::vector<std::string>{"path", "path1", "path2", "orbit"}));
  EXPECT_EQ(draw(2).requestedName, "path");
  const auto index = [&](size_t i) { return dynamic_cast<AnimationFunction&>(*functions.functions[i]).index; };
  EXPECT_EQ(index(0), 0);
  EXPECT_EQ(index(1), 1);
  EXPECT_EQ(index(3), 2);
  // The order in the script's array has to agree with the indexes, because other sections refer to
  // a path as animations[index].
  EXPECT_TRUE(
      text([&] {
        functions.writeAnimations({0, 0, 100, -100});
      }).starts_with("\n\n    // Animations\n    var animations = [ new path(), new path1(), new orbit() ];\n\n"));
}

// The second "a" would be "a1", but an animation already has that name, so the number goes on to
// 2.
TEST_F(Collection, UniqueNamesSkipEveryNumberInUse) {
  build({{"a"}, {"a1", true}, {"b"}, {"a"}});
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "b", "a2"}));
}

// "MyPath" must bind to "myPath" at position 2 and not to the plain "path" before it. A name that
// matches nothing leaves the pointer null.
TEST_F(Collection, DrawFunctionsAreBoundToTheAnimationTheyName) {
  // Values arrive cleaned ('My Path' as 'MyPath'); 'mypath' finds 'myPath' without regard to case.
  build({{"ball", false, {{"animation", "MyPath"}}},
         {"path", true},
         {"myPath", true},
         {"star", false, {{"a", "nowhere"}}},
         {"moon", false, {{"a", "mypath"}}}});
  EXPECT_EQ(draw(0).animation, functions.functions[2].get());  // found although its layer came later
  EXPECT_EQ(draw(3).animation, nullptr);
  // The name is kept as it was read, while the binding itself lies in the pointer. Code that needs
  // the function's real name has to go through the pointer.
  EXPECT_EQ(draw(4).animationName, "mypath");
  EXPECT_EQ(draw(4).animation, functions.functions[2].get());
}

// A trigger value reads source, clock, event for a draw function and source, event for an
// animation, which has the one clock. A clock word in the wrong place, an unknown clock or an
// unknown source leaves nothing to subscribe to.
TEST_F(Collection, TriggersResolveToTheSourceClock) {
  struct Case {
    std::string name;
    std::vector<LayerSpec> layers;
    std::string expected;  // the trigger section, or "" when nothing is subscribed
  };
  // In the requested-name case the layers become "ball", "star" and "ball1". The source "ball"
  // then resolves to "ball1", the later function of that name, and not to the first one.
  const std::vector<Case> cases{
      {"path finished starts the rotation",
       {{"ball", false, {{"r-direction", "cw"}, {"r-start", "path-finished"}}}, {"path", true}},
       "\n      animations[0].pathClock.finished.subscribe(function() { ball.rotateClock.start(); });"},
      {"rotation iterated starts the path",
       {{"ball", false, {{"r-direction", "cw"}}}, {"path", true, {{"start", "ball-rotate-iterated"}}}},
       "\n      ball.rotateClock.iterated.subscribe(function() { animations[0].pathClock.start(); });"},
      {"short clock words and fast-forward",
       {{"ball", false, {{"a-dir", "f-i"}, {"s-dir", "g"}}},
        {"star", false, {{"r-dir", "cw"}, {"r-fast-forward", "ball-a-stopped"}, {"r-reverse", "ball-s-started"}}}},
       "\n      ball.alphaClock.stopped.subscribe(function() { star.rotateClock.fastForward(); });"
       "\n      ball.scaleClock.started.subscribe(function() { star.rotateClock.reverse(); });"},
      {"a draw function found by its requested name",
       {{"ball", false, {{"r-dir", "cw"}}},
        {"star"},
        {"ball", false, {{"r-dir", "cw"}, {"r-stop", "ball-r-finished"}}}},
       "\n      ball1.rotateClock.finished.subscribe(function() { ball1.rotateClock.stop(); });"},
      {"a clock word on an animation source", {{"path", true, {{"stop", "path-rotate-finished"}}}}, ""},
      {"no clock word on a draw source", {{"ball", false, {{"r-dir", "cw"}, {"r-stop", "ball-finished"}}}}, ""},
      {"an unknown clock word", {{"ball", false, {{"r-dir", "cw"}, {"r-stop", "ball-spin-finished"}}}}, ""},
      {"an unknown source", {{"ball", false, {{"r-dir", "cw"}, {"r-stop", "moon-finished"}}}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new collection for each case keeps names from colliding: the "ball" of the second case
    // would otherwise be numbered and the expected text would not match.
    functions = FunctionCollection();
    build(c.layers);
    const std::string init = text([&] { functions.writeInitSection(); });
    const std::string heading = "\n\n      // Configure animation triggers";
    const size_t section = init.find(heading);
    // The trigger part closes the init section, so all that follows the heading belongs to it. A
    // missing heading counts as no subscriptions.
    EXPECT_EQ(section == std::string::npos ? "" : init.substr(section + heading.size()), c.expected);
    // After resolving, a trigger that found no source no longer counts, so this has to agree with
    // the written section.
    EXPECT_EQ(functions.hasTriggers(), !c.expected.empty());
  }
}

// A value needs two or three pieces and a known event at the end. "path" has one piece,
// "path-ended" no such event, "a-b-c-finished" four pieces and "-" none.
TEST_F(Collection, TriggerValuesWithoutTheirFormAreDiscarded) {
  for (const char* value : {"path", "path-ended", "a-b-c-finished", "-"}) {
    SCOPED_TRACE(value);
    AnimationClock clock("pathClock", "x", 1);
    const OptionReport report = clock.parseOption("start", value);
    EXPECT_TRUE(clock.triggers.empty());
    // Stops here if there is no report, as the next line reads its first entry.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("the trigger is dropped"), std::string::npos);
  }
  // Empty pieces do not count, and events are read without regard to case.
  for (const char* value : {"path--finished-", "path-Finished"}) {
    AnimationClock clock("pathClock", "x", 1);
    EXPECT_TRUE(clock.parseOption("start", value).problems.empty());
    ASSERT_EQ(clock.triggers.size(), 1u) << value;
    // The event is stored in lower case whatever the layer name used, since it is written into the
    // script as a member name, where case matters.
    EXPECT_EQ(clock.triggers[0].sourceEvent, "finished");
  }
}

// The clock word is shown as read, "r", because turning it into a clock happens later. The second
// value has four pieces and is dropped, so its action still shows while the source fields stay
// empty.
TEST_F(Collection, TriggerCommentsShowWhatWasRead) {
  testing::DebugModeScope debug(true);
  AnimationClock clock("pathClock", "x", 1);
  const std::string lines = text([&] {
    writeOptionComments(clock.parseOption("fast-forward", "ball-r-iterated"));
    writeOptionComments(clock.parseOption("stop", "ball-r-s-iterated"));
  });
  EXPECT_EQ(lines,
            "\n//     Found trigger parameter"
            "\n//     triggeredFunction = fastForward\n//     sourceObject = ball\n//     sourceClock = r"
            "\n//     sourceEvent = iterated"
            "\n//     Found trigger parameter"
            "\n//     triggeredFunction = stop\n//     sourceObject = \n//     sourceClock = \n//     sourceEvent = ");
}

// Follows one small document through the sections of the script. The path's clock is created
// inside its own function path(), so the init section sets up the ball's clock alone. On the path,
// the ball is moved to the path's point, and its "center" origin adds no translation to the frame
// call.
TEST_F(Collection, SectionsOfTheBallOnAPathExample) {
  build({{"path", true, {{"type", "animation"}, {"duration", "4"}}},
         {"ball", false, {{"animation", "path"}, {"origin", "center"}, {"r-direction", "cw"}}}});
  const std::string animations = text([&] { functions.writeAnimations({0, 0, 100, -100}); });
  EXPECT_TRUE(
      animations.starts_with("\n\n    // Animations\n    var animations = [ new path() ];\n\n    function path() {"));
  EXPECT_NE(
      animations.find("\n      this.pathClock = new clock(4.00, 0.00, 1, false, 0, linear, this.linear.length - 1, "
                      "1.00, 0.0000);"),
      std::string::npos);
  EXPECT_EQ(text([&] { functions.writeInitSection(); }),
            "\n\n      // Initialize animations"
            "\n      ball.rotateClock = new clock(5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);");
  // Path clocks are reached through the animations array and draw clocks through the function's
  // name, with the paths started first.
  EXPECT_EQ(
      text([&] { functions.writeStartSection(); }),
      "\n\n      // Start animation clocks\n      animations[0].pathClock.start();\n      ball.rotateClock.start();");
  // The clocks are advanced before the paths update, so the paths work with the values of the
  // current frame.
  EXPECT_EQ(text([&] { functions.writeUpdateSection(); }),
            "\n\n      // Update animation clocks"
            "\n      updateAllClocks();"
            "\n\n      // Update animation paths  "
            "\n      var animationCount = animations.length;"
            "\n      for (var i = 0; i < animationCount; i++) {"
            "\n        animations[i].update();"
            "\n      }");
  EXPECT_EQ(text([&] {
              functions.writeFrameCalls({0, 0, 100, -100});
            }),
            "\n\n      ctx.save();"
            "\n      ctx.translate(animations[0].x, animations[0].y);"
            "\n      ctx.rotate(ball.rotateClock.value);"
            "\n      ball(ctx);"
            "\n      ctx.restore();");
}

// The ball rides on a path but has no clock of its own, so the heading for draw animations and the
// updateAllClocks call both stay away. The path still has to be updated. Its trigger also shows
// that a function may name itself as the source.
TEST_F(Collection, PathsWithoutDrawClocksStillUpdateAndHookUp) {
  build({{"path", true, {{"stop", "path-iterated"}}}, {"ball", false, {{"a", "path"}}}});
  EXPECT_FALSE(functions.hasDrawAnimations());
  EXPECT_EQ(text([&] { functions.writeInitSection(); }),
            "\n\n      // Configure animation triggers"
            "\n      animations[0].pathClock.iterated.subscribe(function() { animations[0].pathClock.stop(); });");
  const std::string update = text([&] { functions.writeUpdateSection(); });
  EXPECT_EQ(update.find("updateAllClocks"), std::string::npos);
  EXPECT_NE(update.find("animations[i].update();"), std::string::npos);
}

// The angle is read in degrees and written as a conversion to radians, which the canvas rotation
// expects: 90 gives about 1.57.
TEST_F(Collection, FollowOrientationAloneCountsAsADrawAnimation) {
  build({{"ball", false, {{"f-o", "90"}}}});
  EXPECT_TRUE(functions.hasDrawAnimations());
  EXPECT_EQ(text([&] { functions.writeInitSection(); }),
            "\n\n      // Initialize animations\n      ball.followOrientation = 90.00 * Math.PI / 180.0;");
  // Without a path to ride on, the frame call does not turn by it.
  EXPECT_EQ(text([&] { functions.writeFrameCalls({0, 0, 100, -100}); }), "\n\n      ball(ctx);");
}

// The start section writes its heading even with nothing to start, unlike the other four, whose
// shared capture stays empty.
TEST_F(Collection, NoFunctionsWriteOnlyTheStartComment) {
  EXPECT_EQ(text([&] {
              functions.writeAnimations({0, 0, 0, 0});
              functions.writeInitSection();
              functions.writeUpdateSection();
              functions.writeFrameCalls({0, 0, 0, 0});
            }),
            "");
  EXPECT_EQ(text([&] { functions.writeStartSection(); }), "\n\n      // Start animation clocks");
}

TEST_F(Collection, DebugListOfFunctions) {
  testing::DebugModeScope debug(true);
  build({{"path", true}, {"ball"}, {"ball"}, {"star"}});
  // Takes the text of writeAnimations, which is called here for its measuring. The list is then
  // captured separately, so that text does not get into the comparison.
  PageCapture discard;
  functions.writeAnimations({0, 0, 100, -100});  // measures the path first
  const std::string list = text([&] { functions.writeFunctionList(); });
  EXPECT_EQ(list,
            "\n<p>Animation functions: 1</p>"
            "\n<ul>\n  <li>name: path, index: 0, segments: 1, linear segment length: 50.0</li>\n</ul>"
            "\n<p>Draw functions: 2</p>"
            "\n<ul>\n  <li>name: ball, layers: 2</li>\n  <li>name: star, layers: 1</li>\n</ul>");
  // An empty collection still reports both counts, but writes no list elements.
  functions = FunctionCollection();
  EXPECT_EQ(text([&] { functions.writeFunctionList(); }), "\n<p>Animation functions: 0</p>\n<p>Draw functions: 0</p>");
}

}  // namespace
}  // namespace CanvasExport
