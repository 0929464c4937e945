#include <cmath>
#include <gtest/gtest.h>

#include "ImportFixture.h"
#include "app/svg/document/ImportError.h"
#include "app/svg/document/SvgImporter.h"

namespace lumetra::svg::testing {
namespace {

using Points = std::vector<model::Point>;

TEST(SvgImportGeometry, TransformsAndViewBoxThenTheYFlip) {
  const auto imported = importFixture("coordinates-flip-transform-viewbox.svg");
  const auto& path = imported.art("p");
  EXPECT_EQ(anchors(path), (Points{{20, -10}, {60, -10}, {60, -90}}));
  EXPECT_FALSE(path.isClosed);
  // Strokes scale with the transforms: 1 × 2 (scale) × 2 (view box).
  EXPECT_DOUBLE_EQ(path.style.stroke.width, 4);
}

TEST(SvgImportGeometry, EveryShapeBecomesPathArt) {
  const auto imported = importFixture("shapes-every-kind.svg");
  struct Case {
    const char* name;
    std::size_t anchors;
    bool isClosed;
  };
  const Case cases[] = {
      {"rect", 4, true},  {"rounded", 8, true},   {"circle", 4, true},  {"ellipse", 4, true},
      {"line", 2, false}, {"polyline", 3, false}, {"polygon", 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& art = imported.art(c.name);
    EXPECT_EQ(art.kind, model::ArtKind::Path);
    EXPECT_EQ(art.segments.size(), c.anchors);
    EXPECT_EQ(art.isClosed, c.isClosed);
  }
  EXPECT_EQ(anchors(imported.art("rect")), (Points{{1, -2}, {11, -2}, {11, -22}, {1, -22}}));
  // Straight pieces keep their handles on the anchors, which the page writes as lineTo.
  for (const auto& s : imported.art("rect").segments) {
    EXPECT_EQ(s.in, s.anchor);
    EXPECT_EQ(s.out, s.anchor);
  }
  // A circle's closing curve returns to the first anchor through its in handle.
  const auto& circle = imported.art("circle");
  EXPECT_EQ(circle.segments[0].anchor, (model::Point{60, -50}));
  EXPECT_NE(circle.segments[0].in, circle.segments[0].anchor);
  for (const char* name : {"zeroWidth", "zeroRadius", "empty"})
    EXPECT_FALSE(imported.has(name)) << name;
}

TEST(SvgImportGeometry, SeveralSubpathsMakeACompoundPath) {
  const auto imported = importFixture("paint-fill-and-stroke-opacity-split.svg");
  const auto& compound = imported.art("compound");
  ASSERT_EQ(compound.kind, model::ArtKind::CompoundPath);
  EXPECT_TRUE(compound.style.isEvenOdd);
  ASSERT_EQ(compound.children.size(), 2u);
  for (const auto& member : compound.children) {
    EXPECT_EQ(member->kind, model::ArtKind::Path);
    EXPECT_TRUE(member->isClosed);
    // Members draw under the compound's opacity, which the page writes per member.
    EXPECT_DOUBLE_EQ(member->opacity, 0.25);
  }
}

TEST(SvgImportGeometry, NestedViewportsClipUnlessOverflowIsVisible) {
  const auto imported = importFixture("nested-svg-viewport-clips.svg");
  const auto& inner = imported.art("inner");
  ASSERT_EQ(inner.children.size(), 2u);
  const auto& clip = *inner.children[1];
  EXPECT_TRUE(clip.style.isClip);
  EXPECT_EQ(anchors(clip), (Points{{10, -10}, {30, -10}, {30, -30}, {10, -30}}));
  // The view box doubles the content: the rectangle reaches (50, 50) before the clip.
  EXPECT_EQ(anchors(imported.art("big"))[2], (model::Point{50, -50}));
  const auto& open = imported.art("open");
  for (const auto& child : open.children)
    EXPECT_FALSE(child->style.isClip);
}

// The page is the viewport; what lies beyond it is cut to it and does not grow the page.
TEST(SvgImportGeometry, ContentBeyondTheRootViewportIsCutToIt) {
  const auto imported = importFixture("root-content-beyond-viewport.svg");
  const auto& layer = *imported.document.layers.front().group;
  const auto& clipped = *layer.children.front();
  ASSERT_EQ(clipped.children.size(), 2u);
  EXPECT_TRUE(clipped.children[1]->style.isClip);
  EXPECT_EQ(anchors(*clipped.children[1]), (Points{{0, 0}, {50, 0}, {50, -40}, {0, -40}}));
  EXPECT_DOUBLE_EQ(clipped.bounds.left, 0);
  EXPECT_DOUBLE_EQ(clipped.bounds.right, 50);
  EXPECT_EQ(imported.document.artboard, (model::Rect{0, 0, 50, -40}));
  EXPECT_FALSE(imported.has("Artboard"));
}

TEST(SvgImportGeometry, MarkersAreExpandedAtTheirVertices) {
  const auto imported = importFixture("markers-at-vertices.svg");
  const auto& marked = imported.art("marked");
  ASSERT_EQ(marked.kind, model::ArtKind::Group);
  // The arrow, scaled by the stroke width and turned down the path, has its tip 8 below the end.
  const auto* arrow = firstOfKind(*marked.children.front(), model::ArtKind::Path);
  ASSERT_NE(arrow, nullptr);
  bool hasTip = false;
  for (const auto& p : anchors(*arrow))
    hasTip = hasTip || (std::abs(p.x - 10) < 1e-9 && std::abs(p.y + 58) < 1e-9);
  EXPECT_TRUE(hasTip);
}

TEST(SvgImportGeometry, MalformedXmlIsAnErrorWithItsLine) {
  Diagnostics diagnostics;
  try {
    importSvg(fixturePath("malformed-unclosed-tag.svg"), diagnostics);
    FAIL() << "no error";
  } catch (const ImportError& error) {
    EXPECT_EQ(error.location().line, 4);
    EXPECT_NE(std::string(error.what()).find("malformed-unclosed-tag.svg:4:"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumetra::svg::testing
