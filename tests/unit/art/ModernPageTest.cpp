// The page for current browsers (`--modern`): what it writes differently from the original
// format, and that the original format stays as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string modernBodyOf(std::vector<ArtPtr> art) {
  auto document = documentOf(std::move(art));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  return drawBody(host.exportPage());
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

}  // namespace
}  // namespace lumetra::testing::art
