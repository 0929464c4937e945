#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "app/json/JsonWriter.h"
#include "app/svg/document/SvgImporter.h"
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

// Layers of plain shapes are converted on several threads at once; a style sheet (of a rule that
// matches nothing) sends the same drawing through the conversion one layer after another. Both
// give the same document, and the same warnings in the same order.
TEST(SvgImportLayers, LayersConvertedTogetherGiveWhatOneAfterAnotherGives) {
  std::string layers;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    layers += "<g id='l" + n + "' inkscape:groupmode='layer' inkscape:label='Layer " + n + "'>\n" + "<path id='p" + n +
              "' d='M " + n + " 0 C 5 5 10 0 20 " + n +
              " Z' style='fill:#123456;fill-opacity:0.5;stroke:#abcdef;stroke-width:2'/>\n" + "<path id='bad" + n +
              "' d='M " + n + " 0 L 10 10 L 5'/>\n" + "<g opacity='0.5'><circle r='3' cx='" + n +
              "' cy='4' stroke='red'/><polygon points='0,0 " + n + ",3 1'/></g>\n</g>\n";
  }
  const std::string head =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:inkscape='http://www.inkscape.org/namespaces/inkscape' "
      "width='100' height='100'>\n";
  const auto import = [](const std::string& text, Diagnostics& diagnostics) {
    return json::writeDocument(importSvgText(text, "layers.svg", diagnostics));
  };
  Diagnostics together, oneByOne;
  const std::string document = import(head + layers + "</svg>\n", together);
  EXPECT_EQ(document, import(head + layers + "<style>.unused { fill: red }</style>\n</svg>\n", oneByOne));
  EXPECT_NE(document.find("Layer 6"), std::string::npos);
  // Two warnings from each layer: its broken path data and its broken points list.
  ASSERT_EQ(together.warnings().size(), 12u);
  ASSERT_EQ(oneByOne.warnings().size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(together.warnings()[i].location.line, oneByOne.warnings()[i].location.line);
    EXPECT_EQ(together.warnings()[i].message, oneByOne.warnings()[i].message);
  }
  EXPECT_LT(together.warnings()[0].location.line, together.warnings()[11].location.line);
}

}  // namespace
}  // namespace lumetra::svg::testing
