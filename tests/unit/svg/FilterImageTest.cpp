// feImage of an element, rendered by the render service where browsers draw it: moved to the
// origin of the primitive's subregion.
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "ImportFixture.h"
#include "app/render/PngRenderer.h"
#include "tests/unit/render/RenderFixture.h"

namespace lumetra::svg::testing {
namespace {

using render::testing::green;
using render::testing::isNear;
using render::testing::Rendered;
using render::testing::transparent;

TEST(SvgImportFilterImage, ElementIsDrawnAtTheSubregionOriginInTheElementsSpace) {
  struct Case {
    const char* fixture;
    const char* name;
    double tileX, tileY;    // inside the tile where browsers draw it (source root coordinates)
    double clearX, clearY;  // inside the filter region, outside the tile
  };
  const Case cases[] = {
      // The filter region starts at the rectangle's corner.
      {"effects/feimage-of-an-element.svg", "plain", 50, 20, 70, 40},
      // In the scaled element's space: half the tile's size.
      {"effects/feimage-of-an-element.svg", "moved", 125, 25, 135, 35},
      // The primitive's own x and y.
      {"effects/feimage-of-an-element.svg", "placed", 60, 80, 45, 65},
      // Half the box across, which the render service does itself: moved once, not twice.
      {"filter-feimage-box-units.svg", "in-box-units", 150, 70, 125, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto imported = importFixture(c.fixture);
    const auto filtered = imported.all(c.name);
    ASSERT_FALSE(filtered.empty());
    const model::Art& group = *filtered.front();
    ASSERT_FALSE(group.render->filter.empty());
    const Rendered out{render::testing::Pixels(render::renderArt(imported.document, group, 1).bytes), group.bounds, 1};
    EXPECT_TRUE(isNear(out.atArtwork(c.tileX, -c.tileY), green));
    EXPECT_TRUE(isNear(out.atArtwork(c.clearX, -c.clearY), transparent));
  }
}

void collectDefs(const model::Art& art, std::string& defs) {
  defs += art.render->defs;
  for (const auto& child : art.children)
    collectDefs(*child, defs);
}

// The outer document's and the SVG image's filters end up in one picture: their made-up ids differ.
TEST(SvgImportFilterImage, WrappersOfAnSvgImageAndItsDocumentHaveTheirOwnIds) {
  const auto imported = importFixture("filter-feimage-in-an-svg-image.svg");
  std::string defs;
  collectDefs(imported.art("both"), defs);
  std::set<std::string> ids;
  int count = 0;
  const std::string marker = "<g id=\"";
  for (auto at = defs.find(marker); at != std::string::npos; at = defs.find(marker, at + 1)) {
    ids.insert(defs.substr(at + marker.size(), defs.find('"', at + marker.size()) - at - marker.size()));
    ++count;
  }
  EXPECT_EQ(count, 3);  // the group's, the outer rectangle's and the image's rectangle's
  EXPECT_EQ(ids.size(), 3u);
}

}  // namespace
}  // namespace lumetra::svg::testing
