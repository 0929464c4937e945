// The page for current browsers (`--modern`): what it writes differently from the original
// format, and that the original format stays as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string modernPageOf(std::vector<ArtPtr> art, bool debug = false) {
  auto document = documentOf(std::move(art));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  return host.exportPage(debug);
}

std::string modernBodyOf(std::vector<ArtPtr> art) {
  return drawBody(modernPageOf(std::move(art)));
}

ArtPtr blended(std::string name, int mode) {
  auto art = named(rectanglePath(10, 90, 40, 60), std::move(name));
  art->blendMode = mode;
  return art;
}

ArtPtr dashedLine(std::vector<double> dashes, double offset, std::string name) {
  model::Stroke stroke;
  stroke.colour = model::Colour::rgb(0, 0, 0);
  stroke.dashes = std::move(dashes);
  stroke.dashOffset = offset;
  return named(strokedLine(stroke), std::move(name));
}

TEST(ModernPage, CoordinatesSizesAndLineWidthsHaveThreeDecimals) {
  auto path = polyline({{12.3456, 87.6544}, {0.36, 50}});
  path->style.isStroked = true;
  path->style.stroke.width = 0.015;
  path->style.stroke.colour = model::Colour::rgb(0, 0, 0);
  const std::string body = modernBodyOf(artList(named(std::move(path), "P")));
  EXPECT_THAT(body, HasSubstr(line("ctx.moveTo(12.346, 12.346);") + line("ctx.lineTo(0.360, 50.000);")));
  EXPECT_THAT(body, HasSubstr(line("ctx.lineWidth = 0.015;")));
}

TEST(ModernPage, DashesAreSetOnTheContextAndFollowTheStateMirror) {
  // Front first: drawn Solid, then Dashed twice the same, then Other; all in one group, so each
  // change is seen against the one before it.
  const std::string body = modernBodyOf(
      artList(group(artList(dashedLine({}, 0, "Last"), dashedLine({1, 3}, 0, "Other"), dashedLine({4, 2}, 1.5, "Again"),
                            dashedLine({4, 2}, 1.5, "Dashed"), dashedLine({}, 0, "Solid")),
                    "G")));
  EXPECT_THAT(body, Not(HasSubstr("unsupported dash style")));
  EXPECT_THAT(between(body, "// art/G/Solid", "// art/G/Dashed"), Not(HasSubstr("LineDash")));
  EXPECT_THAT(between(body, "// art/G/Dashed", "// art/G/Again"),
              HasSubstr(line("ctx.setLineDash([4.000, 2.000]);") + line("ctx.lineDashOffset = 1.500;")));
  EXPECT_THAT(between(body, "// art/G/Again", "// art/G/Other"), Not(HasSubstr("LineDash")));
  const std::string other = between(body, "// art/G/Other", "// art/G/Last");
  EXPECT_THAT(other, HasSubstr(line("ctx.setLineDash([1.000, 3.000]);") + line("ctx.lineDashOffset = 0.000;")));
  EXPECT_THAT(between(body, "// art/G/Last", "stroke();"), HasSubstr(line("ctx.setLineDash([]);")));
}

TEST(ModernPage, DashArraysThatDrawNoDashesStrokeSolid) {
  for (const std::vector<double>& dashes : {std::vector<double>{0, 0}, std::vector<double>{4, -1}}) {
    const std::string body = modernBodyOf(artList(dashedLine(dashes, 2, "D")));
    EXPECT_THAT(body, Not(HasSubstr("LineDash"))) << dashes[1];
    EXPECT_THAT(body, Not(HasSubstr("unsupported dash style"))) << dashes[1];
  }
}

TEST(ModernPage, BlendingModesAreTheCompositeOperationOfTheirObjectAlone) {
  struct Case {
    int mode;
    const char* operation;
  };
  for (const Case& c : {Case{1, "multiply"}, Case{7, "color-burn"}, Case{12, "hue"}, Case{15, "luminosity"}}) {
    // Drawn Before, Blended, After: the operation holds at a level that After's restore ends.
    const std::string body =
        modernBodyOf(artList(named(rectanglePath(0, 10, 5, 0), "After"), blended("Blended", c.mode),
                             named(rectanglePath(0, 10, 5, 0), "Before")));
    EXPECT_THAT(body, Not(HasSubstr("blending mode"))) << c.operation;
    const std::string own = between(body, "// art/Blended", "// art/After");
    EXPECT_THAT(own, HasSubstr(line("ctx.save();") +
                               line(std::string("ctx.globalCompositeOperation = \"") + c.operation + "\";") +
                               line("ctx.beginPath();")))
        << c.operation;
    EXPECT_THAT(between(body, "// art/After", "fill();"),
                ::testing::StartsWith("// art/After" + line("ctx.restore();")));
    EXPECT_THAT(between(body, "// art/Before", "// art/Blended"), Not(HasSubstr("globalCompositeOperation")));
  }
}

// SVG blends a group as a whole: its content is drawn on a layer of its own, which is composited
// with the group's operation; a blended group inside it has a layer of the layer. The art after
// the group draws on the canvas again, an outline like the layer's last one included.
TEST(ModernPage, ABlendedGroupIsDrawnOnALayerCompositedWithItsMode) {
  auto inner = group(
      artList(named(rectanglePath(20, 80, 30, 70), "Top"), named(rectanglePath(10, 90, 40, 60), "Under")), "Inner");
  inner->blendMode = 2;
  auto outer = group(artList(std::move(inner), named(rectanglePath(0, 50, 50, 0), "Leaf")), "Outer");
  outer->blendMode = 1;
  const std::string page =
      modernPageOf(artList(group(artList(named(rectanglePath(0, 50, 50, 0), "Same")), "After"), std::move(outer)));
  const std::string body = drawBody(page);
  EXPECT_THAT(
      between(body, "// art/Outer", "// art/Outer/"),
      HasSubstr(line("ctx.globalCompositeOperation = \"multiply\";") + line("var isolated1 = isolatedLayer(ctx);")));
  EXPECT_THAT(between(body, "// art/Outer/Leaf", "// art/Outer/Inner"), HasSubstr(line("isolated1.fill();")));
  EXPECT_THAT(between(body, "// art/Outer/Inner", "// art/Outer/Inner/"),
              HasSubstr(line("isolated1.globalCompositeOperation = \"screen\";") +
                        line("var isolated2 = isolatedLayer(isolated1);")));
  const std::string innerContent = between(body, "// art/Outer/Inner/Under", "// art/After");
  EXPECT_THAT(innerContent, HasSubstr(line("isolated2.fill();")));
  EXPECT_THAT(innerContent, HasSubstr(line("isolated2.restore();") + line("drawIsolatedLayer(isolated1, isolated2);") +
                                      line("isolated1.restore();") + line("isolated1.restore();") +
                                      line("drawIsolatedLayer(ctx, isolated1);")));
  const std::string after = between(body, "// art/After", "\n    }");
  EXPECT_THAT(after, HasSubstr(line("ctx.moveTo(0.000, 50.000);")));
  EXPECT_THAT(after, Not(HasSubstr("isolated")));
  EXPECT_THAT(page, HasSubstr("function isolatedLayer(ctx) {"));
  EXPECT_THAT(page, HasSubstr("function drawIsolatedLayer(ctx, layerCtx) {"));
  // A blended object that is no group blends alone, on the canvas.
  EXPECT_THAT(modernPageOf(artList(blended("Blended", 1))), Not(HasSubstr("isolated")));
}

// The browser draws an SVG rect's outline as strokeRect draws it, which differs from the stroke of
// the same path at thin or odd widths; an outline read from a rect runs from its top left corner
// along the top first, and any other closed four-corner outline stays a path's stroke.
TEST(ModernPage, AStrokedRectangleFromItsTopLeftCornerIsStrokedByStrokeRect) {
  // Canvas corners (10, 20), (40, 20), (40, 35), (10, 35): artwork y is 100 minus the canvas's.
  const std::vector<model::Point> fromTopLeft{{10, 80}, {40, 80}, {40, 65}, {10, 65}};
  struct Case {
    const char* name;
    std::vector<model::Point> points;
    bool isClosed;
    std::vector<double> dashes;
    bool isModern;
    bool isStrokeRect;
  };
  for (const Case& c :
       {Case{"rect", fromTopLeft, true, {}, true, true},
        Case{"down first", {{10, 80}, {10, 65}, {40, 65}, {40, 80}}, true, {}, true, false},
        Case{"other corner", {{40, 80}, {40, 65}, {10, 65}, {10, 80}}, true, {}, true, false},
        Case{"open", fromTopLeft, false, {}, true, false}, Case{"dashed", fromTopLeft, true, {4, 2}, true, false},
        Case{"original page", fromTopLeft, true, {}, false, false}}) {
    auto path = polyline(c.points, c.isClosed);
    path->style.isFilled = true;
    path->style.fill = model::Colour::rgb(1, 0, 0);
    path->style.isStroked = true;
    path->style.stroke.width = 0.3;
    path->style.stroke.colour = model::Colour::rgb(0, 0, 0);
    path->style.stroke.dashes = c.dashes;
    auto art = artList(named(std::move(path), "R"));
    const std::string body = c.isModern ? modernBodyOf(std::move(art)) : bodyOf(std::move(art));
    const std::string drawn = between(body, "// art/R", "// art/Frame");
    // The fill is the path's in every case.
    EXPECT_THAT(drawn, HasSubstr(".fill();")) << c.name;
    if (c.isStrokeRect) {
      EXPECT_THAT(drawn, HasSubstr(line("ctx.strokeRect(10.000, 20.000, 30.000, 15.000);"))) << c.name;
      EXPECT_THAT(drawn, Not(HasSubstr(".stroke();"))) << c.name;
    } else {
      EXPECT_THAT(drawn, HasSubstr(".stroke();")) << c.name;
      EXPECT_THAT(drawn, Not(HasSubstr("strokeRect"))) << c.name;
    }
  }
}

TEST(ModernPage, TheCanvasFollowsTheScreenDensityAndDrawsOnceThroughIt) {
  const std::string page = modernPageOf(artList(named(rectanglePath(10, 90, 40, 60), "R")));
  EXPECT_THAT(page,
              HasSubstr("\n      var ctx = canvas.getContext(\"2d\");\n      fitToScreen(canvas, ctx, function () {"
                        "\n\n      draw(ctx);\n      });\n    }"));
  const std::string fit = between(page, "function fitToScreen(canvas, ctx, draw) {", "\n    }");
  EXPECT_THAT(fit, HasSubstr("canvas.width = Math.round(width * ratio);"));
  EXPECT_THAT(
      fit, HasSubstr("ctx.setTransform(canvas.width / width || ratio, 0, 0, canvas.height / height || ratio, 0, 0);"));
  EXPECT_THAT(fit, HasSubstr("addEventListener(\"change\", fit, { once: true })"));
}

TEST(ModernPage, AnAnimatedPageRefitsWithoutDrawingAndItsDebugClockReadsThePageSize) {
  model::Document document = documentWithLayers({"Wheel (origin: center; r-direction: cw; r-duration: 4);"});
  document.layers.front().group->children.push_back(rectanglePath(10, 90, 40, 60));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  const std::string page = host.exportPage(true);
  EXPECT_THAT(page, HasSubstr("\n      ctx = canvas.getContext(\"2d\");\n      fitToScreen(canvas, ctx, null);"));
  EXPECT_THAT(page, HasSubstr("(this.mouseX / canvas.clientWidth)"));
  EXPECT_THAT(page, HasSubstr("(this.y / canvas.clientHeight)"));
  EXPECT_THAT(page, Not(HasSubstr("canvas.width)")));
}

}  // namespace
}  // namespace lumetra::testing::art
