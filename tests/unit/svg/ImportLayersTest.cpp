#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "app/svg/layers/LayerIdDecoding.h"

namespace lumetra::svg::testing {
namespace {

using Titles = std::vector<std::string>;

TEST(SvgImportLayers, InkscapeLayersTopFirstWithLooseArtGathered) {
  const auto imported = importFixture("layers-inkscape-top-layer-first.svg");
  EXPECT_EQ(imported.layerTitles(), (Titles{"Top", "Hidden", "Layer 2", "Bottom (type: drawing);"}));
  const auto& layers = imported.document.layers;
  EXPECT_TRUE(layers[0].isVisible);
  EXPECT_FALSE(layers[1].isVisible);
  // The hidden layer keeps its art; it is the layer that is hidden.
  EXPECT_FALSE(layers[1].group->children.empty());
  // Siblings front to back: b was painted last.
  ASSERT_EQ(layers[0].group->children.size(), 2u);
  EXPECT_EQ(layers[0].group->children[0]->name, "b");
  EXPECT_EQ(layers[0].group->children[1]->name, "a");
  EXPECT_EQ(layers[2].group->children[0]->name, "loose");
}

TEST(SvgImportLayers, IllustratorIdsAreDecodedAndDataNameWins) {
  const auto imported = importFixture("layers-illustrator-names.svg");
  EXPECT_EQ(imported.layerTitles(), (Titles{"1st Beam", "Layer 2", "Wheel(type: a);"}));
}

TEST(SvgImportLayers, IllustratorSwitchWrapperIsLookedThrough) {
  const auto imported = importFixture("layers-illustrator-switch-wrapper.svg");
  EXPECT_EQ(imported.layerTitles(), (Titles{"Ground", "Sky"}));
  EXPECT_FALSE(imported.document.layers[0].isVisible);
  EXPECT_TRUE(imported.document.layers[1].isVisible);
  // The editor's private data in the switch is not shown and not warned about.
  EXPECT_FALSE(imported.warned("foreignObject"));
}

TEST(SvgImportLayers, DecodesIllustratorEscapes) {
  struct Case {
    const char* id;
    const char* title;
  };
  const Case cases[] = {
      {"Layer_1", "Layer 1"},
      {"Layer_1_1_", "Layer 1"},
      {"_x31_st_Beam", "1st Beam"},
      {"nyt_x5F_exporter_x5F_info", "nyt_exporter_info"},
      {"spin_x28_type_x3A__a_x29__x3B_", "spin(type: a);"},
      {"caf_xE9_", "caf\xC3\xA9"},
      {"_x_", " x "},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(decodeLayerId(c.id), c.title);
  }
}

// The page is the document's artboard; the bottom layer holds only its own art, so its bounds
// (where a function's origin is placed) are those of that art.
TEST(SvgImportLayers, ThePageIsTheDocumentsArtboardNotArtOfTheBottomLayer) {
  const auto imported = importFixture("layers-illustrator-names.svg");
  EXPECT_EQ(imported.document.artboard, (model::Rect{0, 0, 100, -100}));
  const auto& bottom = *imported.document.layers.back().group;
  ASSERT_EQ(bottom.children.size(), 1u);
  EXPECT_FALSE(bottom.children.front()->isGuide);
  EXPECT_EQ(bottom.bounds, (model::Rect{0, 0, 10, -10}));
}

}  // namespace
}  // namespace lumetra::svg::testing
