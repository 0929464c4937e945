// The host application and the exporter agree on pictures only through live effect names and
// parameter keys (app/model/LiveEffects.h and export/art/RenderDecision.h): these tests export the
// effects the host gives art and fail when the exporter reads them differently.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/model/LiveEffects.h"
#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string bodyWithEffect(model::LiveEffect effect) {
  auto art = named(rectanglePath(10, 90, 40, 60, model::Colour::rgb(0, 0, 1)), "S");
  art->effects.push_back(std::move(effect));
  return bodyOf(artList(std::move(art)));
}

TEST(PictureContract, EveryPictureEffectMakesThePageDrawAPicture) {
  for (const char* name : model::pictureEffects) {
    const std::string body = bodyWithEffect({name, {}});
    EXPECT_THAT(body, HasSubstr("// art/S" + line("// This unsupported artwork has been rasterized") +
                                line("ctx.drawImage(document.getElementById(\"image1\"), 10.0, 10.0);")))
        << name;
  }
}

TEST(PictureContract, TheHostsDropShadowIsDrawnOnTheCanvasFromEveryKey) {
  const std::string body = bodyWithEffect(model::dropShadow(3, -4, 2.5, model::Colour::rgb(1, 0, 0), 0.5));
  EXPECT_THAT(body, HasSubstr(line("ctx.shadowColor = \"rgba(255, 0, 0, 0.50)\";") + line("ctx.shadowOffsetX = 3.0;") +
                              line("ctx.shadowOffsetY = -4.0;") + line("ctx.shadowBlur = 5.0;")));
  EXPECT_THAT(body, Not(HasSubstr("drawImage")));
}

// The modern page draws a picture's twin on dense screens, but not a lit surface's.
TEST(PictureContract, TheHostsLightingKeyLeavesTheModernPictureWithoutATwin) {
  for (const bool isLit : {false, true}) {
    auto art = named(rectanglePath(10, 90, 40, 60, model::Colour::rgb(0, 0, 1)), "S");
    model::LiveEffect effect{model::filterPictureEffect, {{"filter", std::string("url(#f)")}}};
    if (isLit) effect.parameters.emplace_back(model::filterLightingKey, 1.0);
    art->effects.push_back(std::move(effect));
    auto document = documentOf(artList(std::move(art)));
    document.pageFormat = model::PageFormat::Modern;
    TestHost host(document);
    const std::string page = host.exportPage(false);
    EXPECT_THAT(page, HasSubstr("image1.png")) << isLit;
    if (isLit) {
      EXPECT_THAT(page, Not(HasSubstr("-2x.png"))) << isLit;
      EXPECT_THAT(page, Not(HasSubstr("picture(\"image1\""))) << isLit;
    } else {
      EXPECT_THAT(page, HasSubstr("image1-2x.png")) << isLit;
    }
  }
}

}  // namespace
}  // namespace lumetra::testing::art
