#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <variant>

#include "ImportFixture.h"
#include "app/model/LiveEffects.h"

namespace lumetra::svg::testing {
namespace {

using Points = std::vector<model::Point>;

TEST(SvgImportStructure, SymbolsBecomeSharedDefinitionsWithPlacedInstances) {
  const auto imported = importFixture("use-symbol-and-copies.svg");
  ASSERT_EQ(imported.document.definitions.size(), 1u);
  const auto& definition = imported.document.definitions[0];
  EXPECT_TRUE(definition.isSymbol);
  EXPECT_EQ(definition.name, "star");
  // The view box scales the content to the 20 × 20 the <use> asks for.
  const auto* rect = firstOfKind(*definition.art, model::ArtKind::Path);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(anchors(*rect), (Points{{0, 0}, {20, 0}, {20, -20}, {0, -20}}));
  const auto& first = imported.art("first");
  ASSERT_EQ(first.kind, model::ArtKind::Symbol);
  EXPECT_EQ(first.symbol, 0);
  EXPECT_EQ(*first.symbolTransform, (model::Matrix{1, 0, 0, 1, 10, -20}));
  EXPECT_EQ(imported.art("second").symbol, 0);
}

TEST(SvgImportStructure, UseOfAnythingElseIsACopyInPlace) {
  const auto imported = importFixture("use-symbol-and-copies.svg");
  const auto& copy = imported.art("copy");
  ASSERT_EQ(copy.kind, model::ArtKind::Group);
  const auto* rect = firstOfKind(copy, model::ArtKind::Path);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(anchors(*rect).front(), (model::Point{30, -40}));
  // The rectangle's own fill wins over what it inherits from the <use>.
  EXPECT_NEAR(rect->style.fill.values[1], 0.502, 0.002);
}

TEST(SvgImportStructure, CyclicUsesAreCutWithWarnings) {
  const auto imported = importFixture("use-cycles.svg");
  std::size_t cycles = 0;
  for (const auto& warning : imported.diagnostics.warnings())
    if (warning.message.find("cycle") != std::string::npos) ++cycles;
  EXPECT_EQ(cycles, 4u);  // self, ancestor, and once each way round the ping-pong loop
  // What the group draws besides the cycle stays.
  const auto titles = imported.layerTitles();
  const auto outer = std::find(titles.begin(), titles.end(), "outer") - titles.begin();
  ASSERT_LT(std::size_t(outer), titles.size());
  EXPECT_NE(firstOfKind(*imported.document.layers[std::size_t(outer)].group, model::ArtKind::Path), nullptr);
}

TEST(SvgImportStructure, ClipPathsBecomeClipGroups) {
  const auto imported = importFixture("clip-path-units-and-nesting.svg");
  const auto& halved = imported.art("halved");
  ASSERT_EQ(halved.kind, model::ArtKind::Group);
  ASSERT_EQ(halved.children.size(), 2u);
  const auto& clip = *halved.children[1];
  EXPECT_TRUE(clip.style.isClip);
  // Bounding-box units: half of the 40 × 20 rectangle at (20, 40).
  EXPECT_EQ(anchors(clip), (Points{{20, -40}, {40, -40}, {40, -50}, {20, -50}}));
  // A clipped clip path nests a second clip group around the first.
  const auto& twice = imported.art("twice");
  ASSERT_EQ(twice.children.size(), 2u);
  EXPECT_TRUE(twice.children[1]->style.isClip);
  EXPECT_EQ(twice.children[0]->kind, model::ArtKind::Group);
  EXPECT_TRUE(twice.children[0]->children[1]->style.isClip);
  EXPECT_FALSE(imported.has("gone"));  // an empty clip path lets nothing through
}

TEST(SvgImportStructure, MasksThatOnlyCutBecomeClipsOthersOpacityMasks) {
  const auto imported = importFixture("mask-white-cuts-gray-masks.svg");
  const auto& cut = imported.art("cut");
  EXPECT_FALSE(cut.opacityMask);
  ASSERT_EQ(cut.children.size(), 2u);
  EXPECT_TRUE(cut.children[1]->style.isClip);
  const auto& faded = imported.art("faded");
  ASSERT_TRUE(faded.opacityMask);
  EXPECT_FALSE(faded.opacityMask->children.empty());
  EXPECT_EQ(faded.render->mask, "url(#gray)");
  EXPECT_NE(faded.render->defs.find("<mask id=\"gray\""), std::string::npos);
  EXPECT_NE(faded.render->defs.find("fill=\"gray\""), std::string::npos);
}

double parameter(const model::LiveEffect& effect, const std::string& key) {
  for (const auto& [name, value] : effect.parameters)
    if (name == key) return std::get<double>(value);
  ADD_FAILURE() << "no parameter " << key;
  return 0;
}

TEST(SvgImportStructure, DropShadowFiltersBecomeTheDropShadowEffect) {
  const auto imported = importFixture("filter-drop-shadows-and-others.svg");
  struct Case {
    const char* name;
    double horz, vert, blur, opac;
    double red, blue;
  };
  const Case cases[] = {
      // Offsets and blur in page pixels: the rectangle is scaled by 2.
      {"shadowed", 6, 8, 4, 0.5, 1, 0},
      {"chained", 2, 1, 3, 0.25, 0, 0},
      {"css", 1, 2, 3, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& art = imported.art(c.name);
    ASSERT_EQ(art.effects.size(), 1u);
    const auto& effect = art.effects[0];
    EXPECT_EQ(effect.name, "Adobe Drop Shadow");
    EXPECT_DOUBLE_EQ(parameter(effect, "horz"), c.horz);
    EXPECT_DOUBLE_EQ(parameter(effect, "vert"), c.vert);
    EXPECT_DOUBLE_EQ(parameter(effect, "blur"), c.blur);
    EXPECT_DOUBLE_EQ(parameter(effect, "opac"), c.opac);
    const auto& colour = std::get<model::Colour>(effect.parameters[3].second);
    EXPECT_EQ(effect.parameters[3].first, "sclr");
    EXPECT_DOUBLE_EQ(colour.values[0], c.red);
    EXPECT_DOUBLE_EQ(colour.values[2], c.blue);
    // The bounds reach over the shadow, so the canvas does not cut it off.
    EXPECT_GT(art.bounds.right - art.bounds.left, art.children[0]->bounds.right - art.children[0]->bounds.left);
  }
}

TEST(SvgImportStructure, OtherFiltersAreRenderedFromTheSourceMarkup) {
  const auto imported = importFixture("filter-drop-shadows-and-others.svg");
  const auto& art = imported.art("blurred");
  ASSERT_EQ(art.effects.size(), 1u);
  EXPECT_NE(art.effects[0].name, "Adobe Drop Shadow");
  EXPECT_EQ(art.render->filter, "url(#blur)");
  EXPECT_NE(art.render->defs.find("<feGaussianBlur stdDeviation=\"5\">"), std::string::npos);
  // The picture covers the filter region in whole pixels: -10% .. 120% of the 10 × 10 box.
  EXPECT_DOUBLE_EQ(art.bounds.left, -1);
  EXPECT_DOUBLE_EQ(art.bounds.right, 11);
  // A chain with a lighting filter tells the exporter that it lights, which the browser does at one
  // pixel per unit on any screen; the blur alone does not.
  const auto lights = [](const model::Art& a) {
    return std::any_of(a.effects[0].parameters.begin(), a.effects[0].parameters.end(),
                       [](const auto& p) { return p.first == model::filterLightingKey; });
  };
  EXPECT_FALSE(lights(art));
  const auto& lit = imported.art("lit");
  ASSERT_EQ(lit.effects.size(), 1u);
  EXPECT_TRUE(lights(lit));
  EXPECT_DOUBLE_EQ(parameter(lit.effects[0], model::filterLightingKey), 1);
}

// Filter functions paint as far as the browser sizes their region: a blur three deviations out,
// a drop shadow its offset and three of its deviations; under the element's transform.
TEST(SvgImportStructure, FilterFunctionPicturesReachOverTheirBlurAndShadow) {
  const auto imported = importFixture("filter-drop-shadows-and-others.svg");
  struct Case {
    const char* name;
    double left, right;
  };
  const double mm = 96 / 25.4;
  const Case cases[] = {
      {"functions", std::floor(40 - 6 * mm), std::ceil(60 + 6 * mm)},  // 3 deviations of 1mm, scaled by 2
      {"functionsShadowed", 50 - 7, 60 + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& art = imported.art(c.name);
    ASSERT_EQ(art.effects.size(), 1u);
    EXPECT_NE(art.effects[0].name, "Adobe Drop Shadow");
    EXPECT_DOUBLE_EQ(art.bounds.left, c.left);
    EXPECT_DOUBLE_EQ(art.bounds.right, c.right);
  }
}

TEST(SvgImportStructure, ImagesFromDataUrisAndLocalFiles) {
  const auto imported = importFixture("images-data-file-and-network.svg");
  const auto& embedded = imported.art("embedded");
  ASSERT_EQ(embedded.kind, model::ArtKind::Raster);
  EXPECT_EQ(embedded.image->mimeType, "image/png");
  EXPECT_EQ(embedded.image->pixelWidth, 4);
  EXPECT_EQ(embedded.image->pixelHeight, 2);
  EXPECT_FALSE(embedded.image->encoded.empty());
  // Pixels (4 × 2) onto the 8 × 4 viewport at (10, 20), then the y flip.
  EXPECT_EQ(embedded.image->matrix, (model::Matrix{2, 0, 0, -2, 10, -20}));
  const auto& linked = imported.art("linked");
  ASSERT_EQ(linked.kind, model::ArtKind::Placed);
  EXPECT_EQ(linked.image->file, fixturePath("red-4x2.png"));
  EXPECT_EQ(linked.image->matrix, (model::Matrix{1, 0, 0, -1, 0, 0}));  // its own size when none is given
  EXPECT_TRUE(imported.warned("data: URI is corrupt"));
  EXPECT_TRUE(imported.warned("network are not fetched"));
  EXPECT_TRUE(imported.warned("'no-such-file.png' not found"));
  for (const char* name : {"corrupt", "remote", "absent"})
    EXPECT_FALSE(imported.has(name)) << name;
}

TEST(SvgImportStructure, WhatCannotBeShownIsWarnedAbout) {
  const auto imported = importFixture("unsupported-text-and-foreign.svg");
  // Text is imported as text now; the first warning is the foreign object's.
  EXPECT_FALSE(imported.warned("text"));
  EXPECT_TRUE(imported.warned("<foreignObject> cannot be shown"));
  EXPECT_TRUE(imported.warned("unsupported element <blink>"));
  EXPECT_EQ(imported.art("html").kind, model::ArtKind::Foreign);
  EXPECT_EQ(imported.diagnostics.warnings()[0].location.line, 3);
}

TEST(SvgImportStructure, SvgImagesAreImportedIntoTheirViewport) {
  const auto imported = importFixture("image-svg-document-and-background.svg");
  // The 2 × 1 view box fills the 40 × 20 image at (10, 10).
  EXPECT_EQ(anchors(imported.art("inside")), (Points{{10, -10}, {50, -10}, {50, -30}, {10, -30}}));
  EXPECT_TRUE(imported.warned("the SVG image does not load"));
  EXPECT_FALSE(imported.has("broken"));
}

TEST(SvgImportStructure, RootBackgroundColourFillsTheViewport) {
  const auto imported = importFixture("image-svg-document-and-background.svg");
  const auto& background = imported.art("Background");
  EXPECT_TRUE(background.style.isFilled);
  EXPECT_EQ(background.style.fill.values[0], 1);
  EXPECT_EQ(anchors(background), (Points{{0, 0}, {100, 0}, {100, -50}, {0, -50}}));
}

TEST(SvgImportStructure, TransformOriginMovesTheFixedPoint) {
  const auto imported = importFixture("image-svg-document-and-background.svg");
  // A quarter turn about the square's centre (65, 5) maps it onto itself.
  const auto corners = anchors(imported.art("turned"));
  ASSERT_EQ(corners.size(), 4u);
  for (const auto& p : corners) {
    EXPECT_NEAR(std::min(std::abs(p.x - 60), std::abs(p.x - 70)), 0, 1e-9);
    EXPECT_NEAR(std::min(std::abs(p.y), std::abs(p.y + 10)), 0, 1e-9);
  }
}

TEST(SvgImportStructure, UseOfAnSvgElementGivesItTheUseSize) {
  const auto imported = importFixture("use-of-svg-element-takes-the-use-size.svg");
  const auto* clip = static_cast<const model::Art*>(nullptr);
  for (const auto* art : imported.all(""))
    if (art->style.isClip) clip = art;
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(anchors(*clip), (Points{{0, 0}, {100, 0}, {100, -150}, {0, -150}}));
}

}  // namespace
}  // namespace lumetra::svg::testing
