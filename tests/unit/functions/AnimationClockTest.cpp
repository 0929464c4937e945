// Clock options as layer names give them, and the statements a clock writes.
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "export/functions/AnimationClock.h"
#include "export/page/PageStream.h"
#include "tests/unit/functions/ModeScope.h"

namespace CanvasExport {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// Options are applied in the order given, so a later one works on the state an earlier one left.
// The direction of 1 is needed because a clock without a direction writes no init line at all, and
// the range appears in the output as the text given here.
std::string initLine(const Options& options, const std::string& range = "2.0 * Math.PI") {
  AnimationClock clock("rotateClock", range, 1);
  for (const auto& [key, value] : options)
    clock.parseOption(key, value);
  // The capture opens after parsing, so the returned text holds just what writeInit writes.
  PageCapture capture;
  clock.writeInit("ball");
  return capture.text();
}

// Everything after "new clock(" in the init line.
std::string arguments(const Options& options) {
  const std::string line = initLine(options);
  const size_t open = line.find("new clock(");
  return open == std::string::npos ? "<none>" : line.substr(open + 10);
}

// Arguments come out in the order duration, delay, direction, reverses, iterations, timing
// function, range, multiplier, offset. Offset has four decimals, the other fractional numbers two,
// and an iteration count of 0 is what "infinite" and "i" give.
TEST(AnimationClock, OptionsBecomeConstructorArguments) {
  struct Case {
    Options options;
    std::string expected;
  };
  // Rejected values mostly keep what was set before: duration 3 then -1 stays 3.00, and iter 2
  // then "many" stays 2. An unknown timing function differs, since it resets an earlier quadEaseIn
  // to linear. Names match without regard to case, hyphens or underscores, so "Bounce_Ease_IN"
  // gives bounceEaseIn, while keys are case-sensitive and "Duration" is ignored. Counts follow the
  // C prefixes (0x10 is 16, 010 is 8), and 99999999999 is capped at 4294967295, the largest 32-bit
  // unsigned value. 1e39 is beyond the range of a float, so the duration stays 5.00.
  const std::vector<Case> cases{
      {{}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", "2.5"}}, "2.50, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"dur", "2s"}}, "2.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      // No number: the duration stays (a duration of 0 would give the page NaN).
      {{{"duration", "abc"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", "0"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", "3"}, {"duration", "-1"}}, "3.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", ".5e1"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", "0x1A"}}, "26.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      // Words the page could not read as numbers count as none.
      {{{"duration", "inf"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"duration", "1e39"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"delay", "1.005"}, {"del", "-3"}}, "5.00, -3.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"direction", "backward"}}, "5.00, 0.00, -1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"dir", "b"}, {"dir", "sideways"}}, "5.00, 0.00, -1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"reverses", "yes"}}, "5.00, 0.00, 1, true, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"rev", "y"}, {"rev", "maybe"}}, "5.00, 0.00, 1, true, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"rev", "y"}, {"rev", "n"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iterations", "3"}}, "5.00, 0.00, 1, false, 3, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "3"}, {"iter", "infinite"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "3"}, {"iter", "i"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "0x10"}}, "5.00, 0.00, 1, false, 16, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "010"}}, "5.00, 0.00, 1, false, 8, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "7times"}}, "5.00, 0.00, 1, false, 7, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "many"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "99999999999"}}, "5.00, 0.00, 1, false, 4294967295, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"timing-function", "bounceEaseOut"}}, "5.00, 0.00, 1, false, 0, bounceEaseOut, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"t-f", "bounce-ease-out"}}, "5.00, 0.00, 1, false, 0, bounceEaseOut, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"t-f", "quadEaseIn"}, {"t-f", "l"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"t-f", "Bounce_Ease_IN"}}, "5.00, 0.00, 1, false, 0, bounceEaseIn, 2.0 * Math.PI, 1.00, 0.0000);"},
      // A name the support script does not define would stop the page's script (or call another
      // global): linear instead.
      {{{"t-f", "quadEaseIn"}, {"t-f", "3d"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"t-f", "init"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "once"}}, "5.00, 0.00, 1, false, 1, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"iter", "2"}, {"iter", "many"}}, "5.00, 0.00, 1, false, 2, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"t-f", "-"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
      {{{"multiplier", "0.006"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 0.01, 0.0000);"},
      {{{"mult", "-2"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, -2.00, 0.0000);"},
      {{{"offset", "0.12345"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.1235);"},
      {{{"off", "-0.00001"}}, "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, -0.0000);"},
      {{{"durations", "9"}, {"Duration", "9"}, {"type", "a"}},
       "5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);"},
  };
  for (const Case& c : cases) {
    // The last option labels the case, as it is the one that decides the outcome in the multi-step
    // cases. The empty list needs its own label because back() on an empty vector is undefined.
    SCOPED_TRACE(c.options.empty() ? "defaults" : c.options.back().first + ":" + c.options.back().second);
    // The comparison covers the rest of the text up to its end, so an extra statement after the
    // constructor call would fail here too.
    EXPECT_EQ(arguments(c.options), c.expected);
  }
}

TEST(AnimationClock, InitLineNamesItsOwnerAndInDebugModeTheDebugTimeSource) {
  EXPECT_EQ(initLine({}),
            "\n      ball.rotateClock = new clock(5.00, 0.00, 1, false, 0, linear, 2.0 * Math.PI, 1.00, 0.0000);");
  // Debug mode begins after the first expectation, which therefore shows the plain init line
  // without the timeProvider statement. From here on the same kind of clock must write both lines.
  testing::DebugModeScope debug(true);
  AnimationClock clock("alphaClock", "1.0", 1);
  PageCapture capture;
  clock.writeInit("ball");
  EXPECT_EQ(
      capture.text(),
      "\n      ball.alphaClock = new clock(5.00, 0.00, 1, false, 0, linear, 1.0, 1.00, 0.0000);"
      "\n      ball.alphaClock.timeProvider = debug; // Debug animation clock (comment out for normal animation)");
}

// The third constructor argument, which initLine sets to 1, is left out here, so the clock has no
// direction and counts as unused. All four writers go into one capture, so a single comparison
// with the empty string covers them.
TEST(AnimationClock, WithoutDirectionNothingIsWritten) {
  AnimationClock clock("scaleClock", "1.0");
  // The trigger gives writeTriggers something it could write. Without it the empty result would
  // say nothing about the missing direction.
  clock.parseOption("start", "path-finished");
  PageCapture capture;
  clock.writeInit("ball");
  clock.writeStart("ball");
  clock.writeUpdate("ball");
  clock.writeTriggers("ball");
  EXPECT_EQ(capture.text(), "");
  EXPECT_TRUE(clock.hasTriggers());  // still counted, as the page's trigger comment shows
}

// A backward clock gets the same start and update statements as a forward one, because the
// direction travels in the constructor arguments instead.
TEST(AnimationClock, StartAndUpdateStatements) {
  AnimationClock clock("rotateClock", "2.0 * Math.PI", -1);
  PageCapture capture;
  clock.writeStart("ball");
  clock.writeUpdate("ball");
  EXPECT_EQ(capture.text(), "\n      ball.rotateClock.start();\n      ball.rotateClock.update();");
}

// A clock that waits for a start trigger must not also be started with the page, so writeStart
// leaves it out. The other actions presume a running clock and do not hold the start back.
TEST(AnimationClock, OnlyAStartTriggerLeavesTheClockStopped) {
  for (const char* action : {"stop", "toggle", "reverse", "fast-forward", "start"}) {
    SCOPED_TRACE(action);
    // A new clock for each action keeps a trigger from an earlier round from affecting the next
    // one, "start" above all.
    AnimationClock clock("rotateClock", "2.0 * Math.PI", 1);
    clock.parseOption(action, "path-finished");
    PageCapture capture;
    clock.writeStart("ball");
    // Both sides are booleans: the text must be empty exactly when the action is "start". The
    // conversion to std::string makes this a comparison of characters, as == on two char pointers
    // would compare addresses.
    EXPECT_EQ(capture.text().empty(), std::string(action) == "start");
  }
}

// A recognised key gives a "Found" line even when its value is of no use, as with the direction
// "x". A second line follows for values such as numbers and looked-up function names, but not for
// the short words "i" and "l". The unknown key "colour" leaves no trace. The offset shows two
// decimals here against four in the init line.
TEST(AnimationClock, DebugCommentsNameEveryOptionItReads) {
  testing::DebugModeScope debug(true);
  AnimationClock clock("rotateClock", "2.0 * Math.PI");
  // The capture has to be open before the loop, because the comments are written while the options
  // are being read.
  PageCapture capture;
  for (const auto& [key, value] : Options{{"dur", "2.5"},
                                          {"delay", "1"},
                                          {"dir", "x"},
                                          {"rev", "y"},
                                          {"iter", "i"},
                                          {"iter", "0x10"},
                                          {"t-f", "l"},
                                          {"t-f", "sine-Ease-In"},
                                          {"mult", "2"},
                                          {"off", "0.5"},
                                          {"colour", "red"}}) {
    // parseOption hands back a report, and writeOptionComments turns that into page text, so a
    // caller that skips the second step gets the setting without the comment.
    writeOptionComments(clock.parseOption(key, value));
  }
  EXPECT_EQ(capture.text(),
            "\n//     Found animation duration parameter"
            "\n//     duration = 2.50 seconds"
            "\n//     Found animation delay parameter"
            "\n//     delay = 1.00 seconds"
            "\n//     Found animation direction parameter"
            "\n//     Found animation reverses parameter"
            "\n//     Found animation iterations parameter"
            "\n//     Found animation iterations parameter"
            "\n//     iterations = 16"
            "\n//     Found animation timing function parameter"
            "\n//     Found animation timing function parameter"
            "\n//     Timing function name = sineEaseIn"
            "\n//     Found animation multiplier parameter"
            "\n//     multiplier = 2.00"
            "\n//     Found animation offset parameter"
            "\n//     offset = 0.50");
}

}  // namespace
}  // namespace CanvasExport
