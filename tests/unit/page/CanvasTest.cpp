/*
 * Checks the script and markup that a Canvas writes, and the state it keeps alongside, by
 * comparing captured page text exactly, line breaks and indentation included. Each test gets a
 * fresh canvas from the fixture and creates a PageCapture before the calls whose output it reads.
 * Tests that switch debugMode on set it back themselves, since it is not part of the fixture.
 */
#include <gtest/gtest.h>

#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "tests/unit/support/TestHost.h"

namespace CanvasExport {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  lumetra::model::Document model;
  // Members are built in declaration order, so model must stay above host, which is initialised
  // from it.
  lumetra::testing::TestHost host{model};
  Canvas canvas{"canvas", nullptr};

  void SetUp() override { canvas.contextName = "ctx"; }
};

TEST_F(CanvasTest, StateDepthWritesOneSaveOrRestorePerLevelAndRestoresTheMirror) {
  PageCapture capture;
  canvas.setStateDepth(1);
  // A new canvas is already at depth 1, so nothing is written.
  EXPECT_EQ(capture.text(), "");
  canvas.setStateDepth(2);
  canvas.currentState().fillStyle = "\"rgb(255, 0, 0)\"";
  canvas.setStateDepth(3);
  EXPECT_EQ(canvas.stateDepth(), 3);
  // Going from 3 to 1 writes two restores and drops the red set at depth 2, so the fill style is
  // black again.
  canvas.setStateDepth(1);
  EXPECT_EQ(capture.text(), "\n      ctx.save();\n      ctx.save();\n      ctx.restore();\n      ctx.restore();");
  EXPECT_EQ(canvas.currentState().fillStyle, "\"rgb(0, 0, 0)\"");
}

TEST_F(CanvasTest, DebugModeIndentsASaveOneLevelDeeperThanItsRestore) {
  debugMode = true;
  PageCapture capture;
  canvas.setStateDepth(2);
  canvas.setStateDepth(1);
  debugMode = false;
  EXPECT_EQ(capture.text(), "\n      ctx.save();\n    ctx.restore();");
}

TEST_F(CanvasTest, ElementSizeIsRoundedUpAndHiddenOnlyOutsideDebugMode) {
  canvas.width = 100.2;
  canvas.height = 50.0;
  canvas.isHidden = true;
  {
    // The block ends this capture before the next one starts, so each sees one element. The width
    // 100.2 becomes 101, while 50.0 stays 50.
    PageCapture capture;
    canvas.writeElement();
    EXPECT_EQ(capture.text(),
              "\n   <canvas id=\"canvas\" style=\"display: none\" width=\"101\" height=\"50\"></canvas>");
  }
  debugMode = true;
  PageCapture capture;
  canvas.writeElement();
  debugMode = false;
  EXPECT_EQ(capture.text(), "\n   <canvas id=\"canvas\" width=\"101\" height=\"50\"></canvas>");
}

TEST_F(CanvasTest, BreadcrumbCommentsShowTheTrailBelowTheLayer) {
  PageCapture capture;
  EXPECT_TRUE(canvas.pushBreadcrumb("Stars (r-direction: cw);", 1));
  EXPECT_EQ(capture.text(), "");
  EXPECT_TRUE(canvas.pushBreadcrumb("Star_2 *", 2));
  EXPECT_EQ(capture.text(), "\n\n      // stars/Star2 ");
  canvas.popBreadcrumb();
  canvas.popBreadcrumb();
  EXPECT_TRUE(canvas.breadcrumb.empty());
}

TEST_F(CanvasTest, BreadcrumbStopsAt256Entries) {
  PageCapture capture;
  for (size_t i = 0; i < Canvas::maxBreadcrumb; ++i)
    ASSERT_TRUE(canvas.pushBreadcrumb("n", 1));
  // Earlier pushes may have written comments, so the refused push is checked against the text so
  // far, not against an empty one.
  const std::string before = capture.text();
  EXPECT_FALSE(canvas.pushBreadcrumb("deeper", 300));
  EXPECT_EQ(capture.text(), before);
  EXPECT_EQ(canvas.breadcrumb.size(), Canvas::maxBreadcrumb);
}

TEST_F(CanvasTest, PointsFollowTheInternalTransformOrTheSymbolConversion) {
  // This flips v and shifts both axes: h = 15 - 10 = 5 and v = 100 - 30 = 70. The rectangle's
  // bottom goes from 10 to 90, below its top in value no longer.
  canvas.currentState().internalTransform = {1, 0, 0, -1, -10, 100};
  AIRealPoint point{15, 30};
  canvas.transformPoint(point);
  EXPECT_DOUBLE_EQ(point.h, 5);
  EXPECT_DOUBLE_EQ(point.v, 70);

  AIRealRect rect{0, 50, 20, 10};
  canvas.transformRect(rect);
  EXPECT_DOUBLE_EQ(rect.top, 50);
  EXPECT_DOUBLE_EQ(rect.bottom, 90);

  // The internal transform is still set but no longer applies: h stays 15 and v is just negated.
  canvas.currentState().isProcessingSymbol = true;
  AIRealPoint symbolPoint{15, 30};
  canvas.transformPoint(symbolPoint);
  EXPECT_DOUBLE_EQ(symbolPoint.h, 15);
  EXPECT_DOUBLE_EQ(symbolPoint.v, -30);
}

}  // namespace
}  // namespace CanvasExport
