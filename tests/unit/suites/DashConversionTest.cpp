// The stroke's dash array in the host's record of six entries: a repeating array is handed over
// as its shortest run (an odd run repeats on the canvas as in SVG), a longer one is cut with a
// warning that names where it is.
#include <gtest/gtest.h>

#include "app/suites/PaintConversion.h"

namespace lumetra::suites {
namespace {

TEST(DashConversion, TheHostHoldsAnArrayThatFitsOrTheShortestRunThatRepeatsToIt) {
  struct Case {
    std::vector<double> dashes;
    std::vector<double> held;
  };
  const Case cases[] = {
      {{}, {}},
      {{4, 2}, {4, 2}},
      {{8, 2, 4, 2, 2, 8, 2, 4, 2, 2}, {8, 2, 4, 2, 2}},  // SVG's "8 2 4 2 2"
      {{1, 2, 1, 2, 1, 2, 1, 2}, {1, 2}},
      {{2, 2, 2}, {2, 2, 2}},
      {{5, 5}, {5, 5}},
      {{2, 2, 2, 2, 2, 2, 2}, {2}},
      {{1, 1, 2, 2, 3, 3, 4, 4}, {1, 1, 2, 2, 3, 3}},  // no repeating run: the first six
      {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}},
  };
  const model::Document document;
  for (const Case& c : cases) {
    model::Style style;
    style.isStroked = true;
    style.stroke.dashes = c.dashes;
    AIPathStyle host;
    writeHostPathStyle(document, style, host);
    EXPECT_EQ(std::vector<double>(host.stroke.dash.array, host.stroke.dash.array + host.stroke.dash.length), c.held)
        << c.dashes.size();
  }
}

std::unique_ptr<model::Art> dashedPath(std::vector<double> dashes) {
  auto art = model::Art::make(model::ArtKind::Path);
  art->style.isStroked = true;
  art->style.stroke.dashes = std::move(dashes);
  return art;
}

TEST(DashConversion, EachLayerOrDefinitionWithCutArraysGetsOneWarning) {
  model::Document document;
  model::Layer& lines = document.layers.emplace_back();
  lines.title = "Lines";
  lines.group->children.push_back(dashedPath({1, 1, 2, 2, 3, 3, 4, 4}));
  lines.group->children.push_back(dashedPath({8, 2, 4, 2, 2, 8, 2, 4, 2, 2}));
  auto inner = model::Art::make(model::ArtKind::Group);
  inner->children.push_back(dashedPath({1, 2, 3, 4, 5, 6, 7, 8}));
  lines.group->children.push_back(std::move(inner));
  document.layers.emplace_back().title = "Plain";
  document.layers.back().group->children.push_back(dashedPath({4, 2}));
  model::Definition& tile = document.definitions.emplace_back();
  tile.name = "Tile";
  tile.art->children.push_back(dashedPath({0.5, 1, 1.5, 2, 2.5, 3, 3.5}));
  const std::vector<std::string> expected = {
      "layer \"Lines\": a dash array of 8 entries (1, 1, 2, 2, 3, 3, 4, 4) is drawn with its first 6 (1, 1, 2, 2, 3, "
      "3), as many as a stroke holds; 1 more stroke of it likewise",
      "pattern \"Tile\": a dash array of 7 entries (0.5, 1, 1.5, 2, 2.5, 3, 3.5) is drawn with its first 6 (0.5, 1, "
      "1.5, 2, 2.5, 3), as many as a stroke holds",
  };
  EXPECT_EQ(cutDashArrayWarnings(document), expected);
}

}  // namespace
}  // namespace lumetra::suites
