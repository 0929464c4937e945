// The constructor text of motion paths: points, samples at equal distances and segment ends.
#include <gtest/gtest.h>
#include <regex>
#include <string>

#include "export/functions/AnimationFunction.h"
#include "export/functions/FunctionCollection.h"
#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "tests/unit/functions/FakeArt.h"
#include "tests/unit/functions/ModeScope.h"

namespace CanvasExport {
namespace {

using testing::cornerPath;
using testing::curvePath;
using testing::FakeArt;

// The document's top-left corner is the artwork origin unless a case says otherwise.
constexpr AIRealRect originBounds{0, 0, 500, -500};

// Each case builds a small tree of fake art under `layer`, has `function` write its constructor
// text and compares single tables of that text, or the state left in `function` and `canvas`. The
// tree has to be complete before write(), which walks it from `function.art`. A `points` row is
// one Bézier segment, and a `linear` row is segment index, t within that segment and share of the
// total length. A `segmentT` entry is the share of the total length reached where its segment
// ends. Several cases call write() repeatedly on one `function` and expect nothing of the previous
// art to remain.
class MotionPath : public ::testing::Test {
 protected:
  testing::SuiteScope suites;  // first: the canvas asks the host for its identity matrix
  // The layer's own group, which holds the art of each case.
  FakeArt layer;
  Canvas canvas{"canvas", nullptr};
  AnimationFunction function;

  MotionPath() {
    canvas.contextName = "ctx";
    function.name = "path";
    function.canvas = &canvas;
    function.art = layer.handle();
  }

  // The capture has to exist before writeConstructor() runs, because the text goes to the page
  // stream and is not returned. Segments and step length stay in `function`, so a case can check
  // them after the call.
  std::string write(const AIRealRect& documentBounds = originBounds) {
    PageCapture capture;
    function.writeConstructor(documentBounds);
    return capture.text();
  }

  // The text between "this.<table> = [" and the table's closing "];".
  static std::string table(const std::string& text, const std::string& name) {
    const std::string open = "this." + name + " = [";
    const size_t start = text.find(open);
    // A missing table yields a marker rather than an empty string, so a failed comparison names
    // the table. The rows themselves end in "]" followed by a comma, a space or a line break,
    // which makes the first "];" the end of the table.
    if (start == std::string::npos) return "<no " + name + ">";
    const size_t end = text.find("];", start);
    return text.substr(start + open.size(), end - start - open.size());
  }

  static int sampleCount(const std::string& text) {
    const std::string samples = table(text, "linear");
    // Matches one whole row: an integer and two numbers with one digit before the point and two
    // after it. Rows in another format are not counted.
    const std::regex sample(R"(\[\d+, \d\.\d\d, \d\.\d\d\])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(samples.begin(), samples.end(), sample), std::sregex_iterator()));
  }
};

TEST_F(MotionPath, StraightLineWritesTheWholeConstructor) {
  // Both handles are retracted, so the control points are written at 0.33 and 0.66 of the line: 33
  // and 66 for a length of 100. A step of 50 gives two steps and therefore three samples.
  layer.add(cornerPath({{0, 0}, {100, 0}}));
  function.parseOption("duration", "4");
  EXPECT_EQ(write(),
            "\n\n    function path() {"
            "\n\n      // Control and anchor points"
            "\n      this.points = ["
            "\n                    [ [0.0, 0.0], [33.0, 0.0], [66.0, 0.0], [100.0, 0.0] ]"
            "\n                    ];"
            "\n\n      // Linear motion index"
            "\n      this.linear = ["
            "\n                    [0, 0.00, 0.00], [0, 0.50, 0.50], [0, 1.00, 1.00]"
            "\n                    ];"
            "\n\n      // Segment T boundaries"
            "\n      this.segmentT = [1.00];"
            "\n\n      this.lastValue = -1.0;"
            "\n      this.x = 0;"
            "\n      this.y = 0;"
            "\n      this.orientation = 0.0;"
            "\n      this.pathClock = new clock(4.00, 0.00, 1, false, 0, linear, this.linear.length - 1, 1.00, 0.0000);"
            "\n\n      // Update function"
            "\n      this.update = updatePath;"
            "\n    }");
  EXPECT_EQ(function.linearSegmentLength, 50.0f);
  ASSERT_EQ(function.segments.size(), 1u);
  // The length is measured numerically with a tolerance, so it is compared with EXPECT_NEAR, while
  // the step is a whole number and compared exactly.
  EXPECT_NEAR(function.segments[0].length, 100.0, 0.01);
}

TEST_F(MotionPath, ArtworkPointsAreMovedIntoCanvasCoordinatesAndTheTransformStays) {
  layer.add(cornerPath({{110, 480}, {130, 470}}));
  // Left is 100 and top is 500, so (110, 480) becomes (110 - 100, 500 - 480) = (10, 20), and (130,
  // 470) becomes (30, 30). The controls follow at 10 + 0.33 * 20 = 16.6 and 20 + 0.33 * 10 = 23.3.
  const std::string text = write({100, 500, 300, 400});
  EXPECT_EQ(table(text, "points"),
            "\n                    [ [10.0, 20.0], [16.6, 23.3], [23.2, 26.6], [30.0, 30.0] ]\n                    ");
  // The same mapping as a matrix, x - 100 and 500 - y, must still be in the canvas state after the
  // constructor is written.
  const AIRealMatrix& m = canvas.currentState().internalTransform;
  EXPECT_EQ((std::array{m.a, m.b, m.c, m.d, m.tx, m.ty}), (std::array{1.0, 0.0, 0.0, -1.0, -100.0, 500.0}));
}

TEST_F(MotionPath, ShortestSegmentOfTenIsSampledEveryEightUnits) {
  layer.add(cornerPath({{0, 0}, {10, 0}, {110, 0}}));
  // The shortest segment sets the step for the whole path. 110 / 8 is 13.75, cut to 13 steps, and
  // both ends are sampled. The first segment ends at 10 / 110 = 0.09.
  const std::string text = write();
  EXPECT_EQ(function.linearSegmentLength, 8.0f);
  EXPECT_EQ(sampleCount(text), 14);  // 110 / 8 = 13 steps
  EXPECT_EQ(table(text, "segmentT"), "0.09, 1.00");
}

TEST_F(MotionPath, ShortSegmentsAreSampledWithAStepBelowTheirLengthAndLongOnesEveryFifty) {
  struct Case {
    double shortest;
    float step;
  };
  // The step is a whole number, at least 1 in these cases and never above 50. The limit is reached
  // between the lengths 55.5 and 55.6.
  for (const Case& c : {Case{1.5, 1}, Case{3, 2}, Case{55.5, 49}, Case{55.6, 50}, Case{400, 50}}) {
    SCOPED_TRACE(c.shortest);
    // A fresh layer per case keeps the shorter segments of earlier cases from setting the step.
    FakeArt caseLayer;
    caseLayer.add(cornerPath({{0, 0}, {c.shortest, 0}, {c.shortest, 200}}));
    function.art = caseLayer.handle();
    write();
    EXPECT_EQ(function.linearSegmentLength, c.step);
  }
}

TEST_F(MotionPath, SamplesStandFourToALine) {
  layer.add(cornerPath({{0, 0}, {400, 0}}));  // 8 steps of 50: 9 samples
  // Columns two and three round differently. At 50 of 400 the share is exactly 0.125 and prints as
  // 0.12. With controls at 0.33 and 0.66, t runs slightly ahead of the distance, about 0.126 here,
  // and prints as 0.13.
  EXPECT_EQ(table(write(), "linear"),
            "\n                    [0, 0.00, 0.00], [0, 0.13, 0.12], [0, 0.25, 0.25], [0, 0.38, 0.38], "
            "\n                    [0, 0.50, 0.50], [0, 0.63, 0.62], [0, 0.75, 0.75], [0, 0.88, 0.88], "
            "\n                    [0, 1.00, 1.00]"
            "\n                    ");
}

TEST_F(MotionPath, ClosedTriangleGetsItsClosingSegment) {
  layer.add(cornerPath({{0, 0}, {100, 0}, {0, 100}}, true));
  const std::string text = write();
  EXPECT_EQ(table(text, "points"),
            "\n                    [ [0.0, 0.0], [33.0, 0.0], [66.0, 0.0], [100.0, 0.0] ],"
            "\n                    [ [100.0, 0.0], [67.0, -33.0], [34.0, -66.0], [0.0, -100.0] ],"
            "\n                    [ [0.0, -100.0], [0.0, -67.0], [0.0, -34.0], [0.0, 0.0] ]"
            "\n                    ");
  // The sides are 100, 141.42 and 100, together 341.42. The ends lie at 100 / 341.42 = 0.29 and
  // 241.42 / 341.42 = 0.71.
  EXPECT_EQ(table(text, "segmentT"), "0.29, 0.71, 1.00");
  // Samples run on across the segment ends: the last is the end of the closing segment.
  EXPECT_NE(table(text, "linear").find("[2, 1.00, 1.00]"), std::string::npos);
}

TEST_F(MotionPath, HandlesAreKeptUnlessBothAreRetracted) {
  // A curve whose start handle is retracted and whose end handle is not.
  layer.add(curvePath({{{0, 0}, {0, 0}, {0, 0}}, {{100, 0}, {50, 50}, {100, 0}}}));
  // The first control stays on its anchor instead of moving to 0.33. Only the vertical sign of the
  // other one changes, from (50, 50) to (50, -50).
  EXPECT_EQ(table(write(), "points"),
            "\n                    [ [0.0, 0.0], [0.0, 0.0], [50.0, -50.0], [100.0, 0.0] ]\n                    ");
}

TEST_F(MotionPath, SeparatePathsJoinIntoOneMotionPath) {
  auto& inner = layer.add(testing::group());
  inner.add(cornerPath({{0, 0}, {100, 0}}));
  layer.add(cornerPath({{0, 100}, {100, 100}}));
  const std::string text = write();
  EXPECT_EQ(table(text, "points"),
            "\n                    [ [0.0, 0.0], [33.0, 0.0], [66.0, 0.0], [100.0, 0.0] ],"
            "\n                    [ [0.0, -100.0], [33.0, -100.0], [66.0, -100.0], [100.0, -100.0] ]"
            "\n                    ");
  EXPECT_EQ(table(text, "segmentT"), "0.50, 1.00");
  // The gap between the two paths adds no length, so the total is 200. The sample at 150 lies
  // halfway along segment 1 and at 150 / 200 = 0.75 of the whole.
  EXPECT_NE(table(text, "linear").find("[1, 0.50, 0.75]"), std::string::npos);
}

// A clipping path bounds what a layer shows (the page's edge around a track beyond it): no track.
TEST_F(MotionPath, HiddenArtGuidesClipsAndOtherArtAddNothing) {
  layer.add(cornerPath({{0, 0}, {100, 0}})).attributes = kArtHidden;
  auto& clipGroup = layer.add(testing::group());
  clipGroup.add(cornerPath({{0, 0}, {0, 100}, {100, 100}}, true)).isClip = true;
  auto& hiddenGroup = layer.add(testing::group());
  hiddenGroup.attributes = kArtHidden;
  // This path carries no hidden flag itself; its group's flag alone has to keep it out.
  hiddenGroup.add(cornerPath({{0, 0}, {100, 0}}));
  layer.add(cornerPath({{0, 0}, {100, 0}})).isGuide = true;
  layer.add(std::make_unique<FakeArt>()).type = kRasterArt;
  layer.add(testing::group());  // empty
  layer.add(cornerPath({{0, 50}, {10, 50}}));
  write();
  ASSERT_EQ(function.segments.size(), 1u);
  // Of all the paths here, only the last starts at y = 50, so -50 proves that the right one was
  // kept.
  EXPECT_EQ(function.segments[0].bezier.p0.v, -50.0);
}

TEST_F(MotionPath, CompoundMembersAreAllWrittenOneLevelDeeper) {
  // Without debug mode, rows have the same indent at every depth, so the extra level of the
  // members shows only here. The scope must outlive write().
  testing::DebugModeScope debug(true);
  auto& compound = layer.add(testing::compoundPath());
  auto& first = compound.add(cornerPath({{0, 0}, {100, 0}}));
  first.attributes = kArtPartOfCompound;
  // Members after the first are written without looking at their flags.
  auto& second = compound.add(cornerPath({{0, 100}, {100, 100}}));
  second.attributes = kArtPartOfCompound | kArtHidden;
  second.isGuide = true;
  layer.add(cornerPath({{0, 200}, {100, 200}}));
  // The layer group stands at depth 1, its children at 2 and the compound's members at 3.
  const std::string points = table(write(), "points");
  EXPECT_EQ(points,
            "\n                    [ [0.0, 0.0], [33.0, 0.0], [66.0, 0.0], [100.0, 0.0] ],"
            "\n                    [ [0.0, -100.0], [33.0, -100.0], [66.0, -100.0], [100.0, -100.0] ],"
            "\n                  [ [0.0, -200.0], [33.0, -200.0], [66.0, -200.0], [100.0, -200.0] ]"
            "\n                    ");
}

TEST_F(MotionPath, DebugModeIndentsSamplesByDepthAndKeepsTheClosingLines) {
  testing::DebugModeScope debug(true);
  layer.add(cornerPath({{0, 0}, {400, 0}}));
  const std::string text = write();
  // In debug mode samples are indented by 16 spaces and this path's points by 18, while the
  // closing bracket keeps its 20.
  EXPECT_NE(text.find("\n                [0, 0.00, 0.00], "), std::string::npos);
  EXPECT_NE(text.find("\n                [0, 1.00, 1.00]\n                    ];"), std::string::npos);
  EXPECT_NE(text.find("\n                  [ [0.0, 0.0]"), std::string::npos);  // path at depth 2
  EXPECT_NE(text.find("\n      this.pathClock.timeProvider = debug;"), std::string::npos);
}

// What the page gets when there is nothing to ride on: tables the support script can read, with
// the drawing left where it is.
TEST_F(MotionPath, WithoutUsableSegmentsAStandInPointAtTheOriginIsWritten) {
  layer.add(cornerPath({{40, 40}}));  // one anchor, open: no segment
  layer.add(cornerPath({}));          // no anchor at all
  const std::string text = write();
  EXPECT_EQ(table(text, "points"),
            "\n                    [ [0.0, 0.0], [0.0, 0.0], [0.0, 0.0], [0.0, 0.0] ]\n                    ");
  EXPECT_EQ(table(text, "linear"), "\n                    [0, 0.00, 0.00]\n                    ");
  EXPECT_EQ(table(text, "segmentT"), "1.00");
  EXPECT_TRUE(function.segments.empty());
}

TEST_F(MotionPath, PathsShorterThanOneUnitGetOneSampleAtTheirStart) {
  struct Case {
    const char* name;
    std::unique_ptr<FakeArt> art;
    const char* segmentT;
  };
  // Segment ends are still shares of the total, 0.25 / 0.5 = 0.50, even though there is a single
  // sample. The closed anchor makes one segment of length zero, where a plain division by the
  // total would be 0 / 0; the expected end is 1.00.
  Case cases[] = {
      {"half a unit", cornerPath({{0, 0}, {0.5, 0}}), "1.00"},
      {"two segments of a quarter", cornerPath({{0, 0}, {0.25, 0}, {0.5, 0}}), "0.50, 1.00"},
      {"closed single anchor, length zero", cornerPath({{3, 3}}, true), "1.00"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeArt caseLayer;
    // The art is moved out of the table, which is why the loop takes its cases by non-const
    // reference.
    caseLayer.add(std::move(c.art));
    function.art = caseLayer.handle();
    const std::string text = write();
    EXPECT_EQ(table(text, "linear"), "\n                    [0, 0.00, 0.00]\n                    ");
    EXPECT_EQ(table(text, "segmentT"), c.segmentT);
    EXPECT_EQ(text.find("nan"), std::string::npos);
  }
}

TEST_F(MotionPath, WithoutDirectionThePathClockIsNotWritten) {
  layer.add(cornerPath({{0, 0}, {100, 0}}));
  function.parseOption("direction", "none");
  EXPECT_EQ(write().find("pathClock"), std::string::npos);
}

}  // namespace
}  // namespace CanvasExport
