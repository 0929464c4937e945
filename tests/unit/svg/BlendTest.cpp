// Blended art is drawn as one picture with the backdrop it blends with, up to the nearest
// isolating group or the layer.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "ImportFixture.h"
#include "app/model/LiveEffects.h"
#include "app/svg/effects/Blend.h"

namespace lumetra::svg::testing {
namespace {

// Each named path of the document, with the blend pictures that hold it, outermost first, as
// numbers in the order they are met ("" for none, "1/2" for picture 2 inside picture 1).
void collect(const model::Art& art, std::string pictures, int& count, std::map<std::string, std::string>& holders) {
  if (!art.effects.empty() && art.effects.front().name == model::blendPictureEffect)
    pictures += (pictures.empty() ? "" : "/") + std::to_string(++count);
  if (art.kind == model::ArtKind::Path && !art.name.empty()) holders[art.name] = pictures;
  for (const auto& child : art.children)
    collect(*child, pictures, count, holders);
}

TEST(SvgImportBlend, TheBlendAndItsBackdropBecomeOnePictureWhileArtInFrontStaysOnThePage) {
  const auto imported = importFixture("effects/blend-backdrops.svg");
  std::map<std::string, std::string> holders;
  int count = 0;
  for (const auto& layer : imported.document.layers)
    collect(*layer.group, "", count, holders);
  EXPECT_EQ(count, 2);
  const struct {
    const char* name;
    const char* pictures;
  } cases[] = {
      {"blended-in-plain", "1"},
      {"between", "1"},  // a plain group lets the blend reach the layer's art behind it
      {"behind-all", "1"},
      {"over-in-half", "1"},  // in front of the inner blend, behind the outer one
      {"blended-in-half", "1/2"},
      {"under-in-half", "1/2"},  // the half-opaque group isolates its own blend
      {"in-front", ""},          // in front of every blend: drawn by the page
      {"alone", ""},             // a hidden blend blends with nothing
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(holders.count(c.name)) << c.name;
    EXPECT_EQ(holders.at(c.name), c.pictures) << c.name;
  }
}

TEST(SvgImportBlend, TheIsolatingGroupsOpacityFadesThePictureNotEachPartOfIt) {
  const auto imported = importFixture("effects/blend-backdrops.svg");
  const auto wrappers = imported.all("blended-in-half");  // the picture, its backdrop group, the path
  ASSERT_EQ(wrappers.size(), 3u);
  EXPECT_EQ(wrappers.front()->effects.front().name, model::blendPictureEffect);
  EXPECT_DOUBLE_EQ(wrappers.front()->opacity, 0.5);
  for (const char* name : {"blended-in-half", "under-in-half"}) {
    const auto parts = imported.all(name);
    EXPECT_DOUBLE_EQ(parts.back()->opacity, 1) << name;
  }
  // Art of that group in front of the blend keeps the opacity it was given.
  EXPECT_DOUBLE_EQ(imported.art("over-in-half").opacity, 0.5);
}

TEST(SvgImportBlend, ABlendReachesTheStillLayersBeneathUpToOneWithOptions) {
  const auto imported = importFixture("blend-layers.svg");
  std::map<std::string, std::string> holders;  // "layer title/pictures"
  int count = 0;
  for (const auto& layer : imported.document.layers) {
    std::map<std::string, std::string> inLayer;
    collect(*layer.group, "", count, inLayer);
    for (const auto& [name, pictures] : inLayer)
      holders[name] = layer.title + "/" + pictures;
  }
  // The host lists the top layer first: Spinner's picture is met first.
  const struct {
    const char* name;
    const char* holder;
  } cases[] = {
      {"blend3", "Spinner(rotate: 1);/1"},
      {"blend2", "Second/2"},  // Moving, beneath, has options: the reach stops there
      {"mover", "Moving(rotate: 2);/"},
      {"blend1", "Top/3"},
      {"ground", "Top/3"},  // moved out of its still layer into the picture
      {"front", "Top/"},
      {"unseen", "Hidden/"},  // a hidden layer is no backdrop and keeps its art
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(holders.count(c.name)) << c.name;
    EXPECT_EQ(holders.at(c.name), c.holder) << c.name;
  }
}

}  // namespace
}  // namespace lumetra::svg::testing
