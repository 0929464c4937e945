/*
 * Feeds broken, oversized and self-multiplying drawings to the importer, from fixtures or from
 * text built in place, and checks that it warns and carries on or throws ImportError. Two
 * recursive walks judge the result: one looks for NaN or infinite numbers, the other for wrong
 * parent links. Both start at a layer's group, and the last test runs them over the fixture
 * folder.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "ImportFixture.h"
#include "app/svg/document/SvgImporter.h"

namespace lumetra::svg::testing {
namespace {

bool isFinite(model::Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Nothing that reaches the page may be NaN or infinite.
void expectFinite(const model::Art& art) {
  for (const auto& s : art.segments) {
    EXPECT_TRUE(isFinite(s.anchor) && isFinite(s.in) && isFinite(s.out)) << art.name;
  }
  // An empty box is let through, so art without extent may hold any edge values.
  if (!art.bounds.isEmpty()) {
    EXPECT_TRUE(std::isfinite(art.bounds.left) && std::isfinite(art.bounds.right) && std::isfinite(art.bounds.top) &&
                std::isfinite(art.bounds.bottom))
        << art.name;
  }
  EXPECT_TRUE(std::isfinite(art.opacity));
  for (const auto& child : art.children)
    expectFinite(*child);
}

TEST(SvgImportBadInput, BrokenNumbersAreDroppedWithWarnings) {
  const auto imported = importFixture("bad-numbers.svg");
  EXPECT_FALSE(imported.has("nan"));
  EXPECT_TRUE(imported.warned("path data has an error at character 6"));
  // art() reports a missing name and returns an empty art, so a dropped path shows here as 0
  // segments instead of a crash.
  EXPECT_EQ(imported.art("partial").segments.size(), 3u);
  EXPECT_FALSE(imported.has("huge"));
  EXPECT_TRUE(imported.warned("beyond any drawing's size"));
  EXPECT_TRUE(imported.warned("transform does not parse"));
  EXPECT_EQ(imported.art("oddPoints").segments.size(), 2u);
  EXPECT_TRUE(imported.warned("points list has an error"));
  for (const auto& layer : imported.document.layers)
    expectFinite(*layer.group);
}

// Documents that would blow up if references were expanded naively: each level uses the
// previous one ten times.
TEST(SvgImportBadInput, ExponentialUseExpansionStopsAtTheBudget) {
  std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='http://www.w3.org/1999/xlink'>"
      "<defs><rect id='l0' width='1' height='1'/>";
  // Level n stands for 10^n rectangles, so the single use of l8 asks for 100 million of them from
  // a text with only 81 use elements.
  for (int level = 1; level <= 8; ++level) {
    text += "<g id='l" + std::to_string(level) + "'>";
    for (int i = 0; i < 10; ++i)
      text += "<use x:href='#l" + std::to_string(level - 1) + "'/>";
    text += "</g>";
  }
  text += "</defs><use x:href='#l8'/></svg>";
  Diagnostics diagnostics;
  const auto document = importSvgText(text, "bomb.svg", diagnostics);
  bool isBudgetWarned = false;
  for (const auto& warning : diagnostics.warnings())
    isBudgetWarned = isBudgetWarned || warning.message.find("after expanding references") != std::string::npos;
  EXPECT_TRUE(isBudgetWarned);
}

TEST(SvgImportBadInput, DeepNestingIsAClearError) {
  std::string text = "<svg xmlns='http://www.w3.org/2000/svg'>";
  // Every tag gets closed, so the XML is well formed and the depth of 400 groups is all that is
  // left to object to.
  for (int i = 0; i < 400; ++i)
    text += "<g>";
  for (int i = 0; i < 400; ++i)
    text += "</g>";
  text += "</svg>";
  Diagnostics diagnostics;
  EXPECT_THROW(importSvgText(text, "deep.svg", diagnostics), ImportError);
}

TEST(SvgImportBadInput, AbsurdDocumentSizeFallsBackToTheViewBox) {
  Diagnostics diagnostics;
  const auto document = importSvgText(
      "<svg xmlns='http://www.w3.org/2000/svg' width='1e12' height='10' viewBox='0 0 20 10'><rect width='5' "
      "height='5'/></svg>",
      "wide.svg", diagnostics);
  // ASSERT ends the test here if the list is empty, because the next line indexes its first entry.
  ASSERT_FALSE(diagnostics.warnings().empty());
  EXPECT_NE(diagnostics.warnings()[0].message.find("absurd"), std::string::npos);
  ASSERT_TRUE(document.artboard.has_value());
  // Artwork y grows upwards, so the view box's height of 10 becomes a bottom edge of -10.
  EXPECT_EQ(*document.artboard, (model::Rect{0, 0, 20, -10}));
}

}  // namespace
}  // namespace lumetra::svg::testing

namespace lumetra::svg::testing {
namespace {

// The host walks siblings through each art's parent and index; they must hold after every
// rearrangement the importer makes (viewport clips, artboard, background).
void expectLinked(const model::Art& art) {
  for (std::size_t i = 0; i < art.children.size(); ++i) {
    // The art passed in is not tested for its own parent, only the links below it.
    EXPECT_EQ(art.children[i]->parent, &art) << art.children[i]->name;
    EXPECT_EQ(art.children[i]->indexInParent, i) << art.children[i]->name;
    expectLinked(*art.children[i]);
  }
}

TEST(SvgImportBadInput, EveryFixtureImportsAsAConsistentFiniteTree) {
  for (const auto& entry : std::filesystem::directory_iterator(fixturePath(""))) {
    // Malformed XML makes the import throw, which would end the loop before the remaining files
    // were tried.
    if (entry.path().extension() != ".svg" || entry.path().filename().string().starts_with("malformed")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto imported = importFixture(entry.path().filename().string());
    for (const auto& layer : imported.document.layers) {
      expectLinked(*layer.group);
      expectFinite(*layer.group);
    }
  }
}

}  // namespace
}  // namespace lumetra::svg::testing
