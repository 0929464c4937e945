// Drop shadows, opacity relative to the function's alpha, opacity masks and live effect comments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A blue rectangle at canvas (10, 10), 30 units wide and high. The name ends up in the comment "//
// art/<name>", which tests use to find its statements.
ArtPtr square(const std::string& name, double opacity = 1) {
  auto art = named(rectanglePath(10, 90, 40, 60, model::Colour::rgb(0, 0, 1)), name);
  art->opacity = opacity;
  return art;
}

// Replaces whatever effects the art had and hands the art back, so the call can stand inside
// artList.
ArtPtr withEffects(ArtPtr art, std::vector<model::LiveEffect> effects) {
  art->effects = std::move(effects);
  return art;
}

// The offsets are taken over as they are, and the blur of 5 is doubled to 10 for the canvas. The
// shadow's opacity goes into its colour, not into globalAlpha, which would fade the art as well.
// The save in front limits the shadow to this object.
TEST(Effects, DropShadowBecomesTheFourShadowProperties) {
  const std::string body = bodyOf(artList(withEffects(square("S"), {dropShadow(7, 7, 5, 0.75)})));
  EXPECT_THAT(body, HasSubstr(line("ctx.save();") + line("ctx.shadowColor = \"rgba(0, 0, 0, 0.75)\";") +
                              line("ctx.shadowOffsetX = 7.0;") + line("ctx.shadowOffsetY = 7.0;") +
                              line("ctx.shadowBlur = 10.0;") + line("ctx.beginPath();")));
}

TEST(Effects, DropShadowKeysThatAreMissingKeepTheirDefaults) {
  struct Case {
    const char* what;
    model::LiveEffect shadow;
    std::string statements;
  };
  // All four properties are expected in every case: defaults are written out, not omitted. In the
  // last case the text under "blur" leaves the blur at 0, and the opacity listed after it is still
  // read.
  const Case cases[] = {
      {"no parameters", effect("Adobe Drop Shadow"),
       line("ctx.shadowColor = \"rgb(0, 0, 0)\";") + line("ctx.shadowOffsetX = 0.0;") +
           line("ctx.shadowOffsetY = 0.0;") + line("ctx.shadowBlur = 0.0;")},
      {"only an offset and a colour",
       effect("Adobe Drop Shadow", {{"vert", -3.0}, {"sclr", model::Colour::rgb(1, 0, 0)}}),
       line("ctx.shadowColor = \"rgb(255, 0, 0)\";") + line("ctx.shadowOffsetX = 0.0;") +
           line("ctx.shadowOffsetY = -3.0;") + line("ctx.shadowBlur = 0.0;")},
      {"keys of other types and unknown keys are passed over",
       effect("Adobe Drop Shadow", {{"blur", std::string("soft")}, {"mode", 2.0}, {"opac", 0.5}}),
       line("ctx.shadowColor = \"rgba(0, 0, 0, 0.50)\";") + line("ctx.shadowOffsetX = 0.0;") +
           line("ctx.shadowOffsetY = 0.0;") + line("ctx.shadowBlur = 0.0;")},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(bodyOf(artList(withEffects(square("S"), {c.shadow}))), HasSubstr(c.statements)) << c.what;
  }
}

// The mask's presence is enough, even though a plain white one hides nothing. The picture lies at
// the art's top-left corner: x 10 and 100 - 90 = 10.
TEST(Effects, OpacityMaskRasterizesWithItsComment) {
  auto art = square("Masked");
  art->opacityMask = rectanglePath(10, 90, 40, 60, model::Colour::rgb(1, 1, 1));
  const std::string body = bodyOf(artList(std::move(art)));
  EXPECT_THAT(body, HasSubstr("// art/Masked" + line("// This artwork uses an unsupported opacity mask") +
                              line("// This unsupported artwork has been rasterized") +
                              line("ctx.drawImage(document.getElementById(\"image1\"), 10.0, 10.0);")));
}

TEST(Effects, OpacityIsRelativeToTheFunctionNotMultipliedByGroups) {
  struct Case {
    const char* what;
    double groupOpacity, childOpacity;
    std::string groupStatement, childStatement;
  };
  // If groups multiplied, the first case would give the child 0.25. Instead its 0.50 equals what
  // is in force and nothing is written, while an opaque child must set 1.00 to get out of the
  // group's 0.50.
  const Case cases[] = {
      {"same as the group", 0.5, 0.5, line("ctx.globalAlpha = alpha * 0.50;"), ""},
      {"opaque in a translucent group", 0.5, 1, line("ctx.globalAlpha = alpha * 0.50;"),
       line("ctx.globalAlpha = alpha * 1.00;")},
      {"both opaque", 1, 1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto outer = group(artList(square("Child", c.childOpacity)), "G");
    outer->opacity = c.groupOpacity;
    const std::string body = bodyOf(artList(std::move(outer)));
    EXPECT_THAT(body, HasSubstr("// art/G" + c.groupStatement + "\n\n      // art/G/Child" + line("ctx.save();") +
                                c.childStatement + line("ctx.beginPath();")));
  }
}

// 0.333 and 0.33 look the same once written but are different values, so the statement appears
// twice. Comparing the written text would leave the second one out.
TEST(Effects, OpacityIsComparedInFullAndWrittenWithTwoDecimals) {
  const std::string body = bodyOf(artList(square("Second", 0.33), square("First", 0.333)));
  EXPECT_EQ(occurrences(body, "ctx.globalAlpha = alpha * 0.33;"), 2u);
  EXPECT_THAT(body, HasSubstr("\n      var alpha = ctx.globalAlpha;"));
}

// Before is drawn first and leaves half opacity in force. Without the reset to 1.00 the picture,
// already half transparent, would be drawn at 0.25.
TEST(Effects, RasterizedArtIsDrawnAtTheFunctionsOpacity) {
  auto art = square("Masked", 0.5);
  art->opacityMask = rectanglePath(10, 90, 40, 60, model::Colour::rgb(1, 1, 1));
  // The PNG shows the object's own opacity; an earlier sibling's must not apply on top of it.
  const std::string body = bodyOf(artList(std::move(art), square("Before", 0.5)));
  EXPECT_THAT(between(body, "// art/Masked", "\n    }"),
              HasSubstr(line("// This unsupported artwork has been rasterized") +
                        line("ctx.globalAlpha = alpha * 1.00;") + line("ctx.drawImage(")));
}

TEST(Effects, NormalBlendingWritesNoComment) {
  EXPECT_THAT(bodyOf(artList(square("N"))), Not(HasSubstr("blending mode")));
  auto screen = square("S");
  screen->blendMode = 2;
  EXPECT_THAT(bodyOf(artList(std::move(screen))),
              HasSubstr(line("// This artwork uses an unsupported \"Screen\" blending mode")));
}

// The second argument turns debug mode on. A name's line break becomes a space, or the rest would
// fall out of the script comment and run as code, and "-->" is split into "-- >".
TEST(Effects, DebugModeListsEveryLiveEffectWithTheUnsupportedMarked) {
  const std::string body =
      bodyOf(artList(withEffects(square("Two"), {dropShadow(1, 1, 1, 1), effect("Adobe Roughen\n// -->")})), true);
  EXPECT_THAT(body,
              HasSubstr("\n    // Live Effect name = Adobe Drop Shadow\n    // Live Effect name = Adobe Roughen // -- >"
                        "\n    //     Unsupported Live Effect: \"Adobe Roughen // -- >\""));
}

}  // namespace
}  // namespace lumetra::testing::art
