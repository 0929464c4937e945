// Paths, compound paths, clip groups, strokes, symbols and the walk's order, checked on pixels.
#include "tests/unit/render/RenderFixture.h"

namespace lumetra::render::testing {
namespace {

// Renders small artworks of paths, groups, clips, strokes, symbols and layers, and checks chosen
// pixels. Most tests place one tree in a fresh document, render it and look at points inside and
// outside the expected shape. Where the shape alone would give too small an image, an unpainted
// rectangle or a plain square beside it widens the bounds, since a lookup outside the image counts
// as a failure. Self-containing symbols, art without area and hidden layers are covered too.
TEST(ShapeRendering, RedSquareFillsItsPixelsAtTheScaledSize) {
  struct Case {
    double scale;
    std::uint32_t width, height;
  };
  for (const Case& c : {Case{1, 20, 10}, Case{2, 40, 20}, Case{0.5, 10, 5}}) {
    SCOPED_TRACE(c.scale);
    model::Document document;
    // Placed away from the origin, so the corner pixels are red only if the bounds' corner is
    // moved to pixel (0, 0).
    const Art& art = place(document, rectangle(100, 50, 120, 60));
    const RenderedPng png = renderArt(document, art, c.scale);
    EXPECT_EQ(png.size, (PixelSize{c.width, c.height}));
    // The size reported with the PNG has to agree with the one in its header.
    EXPECT_EQ(readPngSize(png.bytes), png.size);
    const Pixels pixels(png.bytes);
    ASSERT_EQ(pixels.width(), static_cast<int>(c.width));
    EXPECT_TRUE(isNear(pixels.at(0, 0), red));
    EXPECT_TRUE(isNear(pixels.at(c.width - 1, c.height - 1), red));
  }
}

TEST(ShapeRendering, FractionalSizeIsCentredOnItsPixels) {
  model::Document document;
  const Art& art = place(document, rectangle(0, 0, 10.5, 4));
  const RenderedPng png = renderArt(document, art, 1);
  ASSERT_EQ(png.size, (PixelSize{11, 4}));
  // A quarter pixel left over on each side, so the caller can centre the image on the bounds.
  const Pixels pixels(png.bytes);
  // The edge pixels are three quarters covered: 0.75 * 255 = 191.
  EXPECT_TRUE(isNear(pixels.at(0, 2), {255, 0, 0, 191}, 3));
  EXPECT_TRUE(isNear(pixels.at(10, 2), {255, 0, 0, 191}, 3));
  EXPECT_TRUE(isNear(pixels.at(5, 2), red));
}

TEST(ShapeRendering, ArtworkYUpIsTheTopOfTheImage) {
  model::Document document;
  // Red above blue in artwork coordinates.
  const Art& art = place(document, groupOf(rectangle(0, 10, 10, 20), rectangle(0, 0, 10, 10, rgb(0, 0, 1))));
  const Rendered out = render(document, art);
  // Uses raw pixel positions, not atArtwork, which flips y itself. Row 2 from the top is artwork y
  // 17 to 18, inside the red square.
  EXPECT_TRUE(isNear(out.pixels.at(5, 2), red));
  EXPECT_TRUE(isNear(out.pixels.at(5, 17), blue));
}

TEST(ShapeRendering, SiblingsPaintBackToFrontAndHiddenArtIsSkipped) {
  model::Document document;
  auto hidden = rectangle(0, 0, 10, 10, rgb(0, 1, 0));
  hidden->isHidden = true;
  // Listed front to back: blue covers red; the hidden green one in front of both shows nothing.
  const Art& art =
      place(document, groupOf(std::move(hidden), rectangle(0, 0, 10, 10, rgb(0, 0, 1)), rectangle(0, 0, 20, 10)));
  const Rendered out = render(document, art);
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), blue));
  EXPECT_TRUE(isNear(out.atArtwork(15, 5), red));
}

TEST(ShapeRendering, GuidesAndPathsWithoutSegmentsDrawNothing) {
  model::Document document;
  auto guide = rectangle(0, 0, 10, 10);
  guide->isGuide = true;
  // Filled green but without a segment, so it has a paint and no shape. The guide is the reverse:
  // a complete red square that is skipped for its flag alone.
  auto empty = Art::make(ArtKind::Path);
  empty->style.isFilled = true;
  empty->style.fill = rgb(0, 1, 0);
  const Art& art = place(document, groupOf(std::move(guide), std::move(empty), rectangle(20, 0, 30, 10)));
  const Rendered out = render(document, art);
  // The guide still counts toward the bounds; otherwise the image would start at x = 20 and this
  // lookup would fail as outside.
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), transparent));
  EXPECT_TRUE(isNear(out.atArtwork(25, 5), red));
}

// A clip group beside a blue square that widens the viewport beyond the clip.
struct ClipCase {
  const char* name;
  bool isPluginClip;
  size_t clipPosition;  // among the clip group's children, front to back
};

std::unique_ptr<Art> clipGroup(const ClipCase& c) {
  std::unique_ptr<Art> clip;
  if (c.isPluginClip) {
    // Here the clip shape is the child path, and the plug-in art around it carries the clipping
    // flag. In the other branch the path is flagged itself.
    clip = Art::make(ArtKind::Plugin);
    clip->pluginName = "Envelope";
    clip->isPluginClipping = true;
    clip->children.push_back(rectangle(0, 0, 10, 10, Colour::none()));
  } else {
    clip = rectangle(0, 0, 10, 10, Colour::none());
    clip->style.isClip = true;
  }
  std::vector<std::unique_ptr<Art>> children;
  children.push_back(rectangle(5, 0, 40, 5, rgb(0, 1, 0)));  // in front of the red one
  children.push_back(rectangle(0, 0, 40, 40));
  // Position 0 puts the clip in front of both siblings, 1 between them and 2 behind them. The
  // result must be the same for each, as clipping does not depend on the order.
  children.insert(children.begin() + static_cast<long>(c.clipPosition), std::move(clip));
  return group(std::move(children));
}

TEST(ShapeRendering, ClippingObjectClipsAllItsSiblings) {
  for (const ClipCase& c : {ClipCase{"path in front", false, 0}, ClipCase{"path in the middle", false, 1},
                            ClipCase{"path at the back", false, 2}, ClipCase{"plug-in art", true, 0}}) {
    SCOPED_TRACE(c.name);
    model::Document document;
    const Art& art = place(document, groupOf(clipGroup(c), rectangle(30, 30, 40, 40, rgb(0, 0, 1))));
    const Rendered out = render(document, art);
    ASSERT_EQ(out.pixels.width(), 40);
    // Inside the clip but left of the green bar, which starts at x = 5, and above its top at y =
    // 5. The next point lies in both, where green wins as the front sibling.
    EXPECT_TRUE(isNear(out.atArtwork(2, 8), red));
    EXPECT_TRUE(isNear(out.atArtwork(8, 2), green));
    // Inside both siblings but outside the clip.
    EXPECT_TRUE(isNear(out.atArtwork(20, 20), transparent));
    // Both the green and the red sibling reach this point, so only the clip can leave it clear.
    EXPECT_TRUE(isNear(out.atArtwork(20, 2), transparent));
    EXPECT_TRUE(isNear(out.atArtwork(35, 35), blue));
  }
}

std::unique_ptr<Art> ring(bool isEvenOdd, bool isInnerReversed) {
  auto compound = Art::make(ArtKind::CompoundPath);
  // Neither child has a paint of its own; the fill and its rule come from the compound path's
  // style.
  compound->children.push_back(rectangle(0, 0, 30, 30, Colour::none()));
  auto inner = rectangle(10, 10, 20, 20, Colour::none());
  // Reversing the order makes the inner square turn the other way. The handles need no swapping,
  // because in a rectangle they coincide with the anchors.
  if (isInnerReversed) std::reverse(inner->segments.begin(), inner->segments.end());
  compound->children.push_back(std::move(inner));
  compound->style.isFilled = true;
  compound->style.fill = rgb(1, 0, 0);
  compound->style.isEvenOdd = isEvenOdd;
  return compound;
}

TEST(ShapeRendering, CompoundPathHoleFollowsTheFillRule) {
  struct Case {
    const char* name;
    bool isEvenOdd, isInnerReversed;
    Rgba centre;
  };
  // The centre lies inside both squares. Even-odd counts two outlines, an even number, so it is a
  // hole. Non-zero adds the turns: the same direction gives 2 and paints, opposite directions give
  // 1 - 1 = 0 and leave a hole.
  for (const Case& c : {Case{"even-odd", true, false, transparent}, Case{"non-zero, same turn", false, false, red},
                        Case{"non-zero, opposite turn", false, true, transparent}}) {
    SCOPED_TRACE(c.name);
    model::Document document;
    const Art& art = place(document, ring(c.isEvenOdd, c.isInnerReversed));
    const Rendered out = render(document, art);
    EXPECT_TRUE(isNear(out.atArtwork(15, 15), c.centre));
    EXPECT_TRUE(isNear(out.atArtwork(5, 5), red));
  }
}

TEST(ShapeRendering, CurvedSegmentsFollowTheirHandles) {
  model::Document document;
  // A half disc over (0,0)-(20,0): the top edge bulges up through (10, ~7.5) with these handles.
  auto path = Art::make(ArtKind::Path);
  // A segment holds the anchor, the incoming handle and the outgoing handle. The outgoing handle
  // here and the incoming one of the next segment, both 10 units up, shape the top edge; the
  // closing edge stays straight.
  path->segments.push_back({{0, 0}, {0, 0}, {0, 10}, false});
  path->segments.push_back({{20, 0}, {20, 10}, {20, 0}, false});
  path->isClosed = true;
  path->style.isFilled = true;
  path->style.fill = rgb(1, 0, 0);
  // The unpainted rectangle fixes the image at 20 by 10, so that the point at y = 9, above the
  // curve, can be looked up.
  const Art& art = place(document, groupOf(std::move(path), rectangle(0, 0, 20, 10, Colour::none())));
  const Rendered out = render(document, art);
  // With the handles ignored, the path would collapse onto the line y = 0 and this point would be
  // clear.
  EXPECT_TRUE(isNear(out.atArtwork(10.5, 6.5), red));
  EXPECT_TRUE(isNear(out.atArtwork(1, 9), transparent));
}

TEST(ShapeRendering, StrokeHasItsWidthAndDashes) {
  model::Document document;
  auto line = Art::make(ArtKind::Path);
  line->segments.push_back({{0, 10}, {0, 10}, {0, 10}, true});
  line->segments.push_back({{40, 10}, {40, 10}, {40, 10}, true});
  line->style.isStroked = true;
  line->style.stroke.colour = rgb(0, 0, 1);
  line->style.stroke.width = 6;
  // Painted from 0 to 10, clear from 10 to 20, painted again from 20 to 30.
  line->style.stroke.dashes = {10, 10};
  const Art& art = place(document, groupOf(std::move(line), rectangle(0, 0, 40, 20, Colour::none())));
  const Rendered out = render(document, art);
  // A width of 6 reaches 3 units to each side, so the line covers y from 7 to 13. The pixel looked
  // up here spans 12 to 13, the next one 13 to 14.
  EXPECT_TRUE(isNear(out.atArtwork(5, 12.5), blue));
  EXPECT_TRUE(isNear(out.atArtwork(5, 14), transparent));   // beyond half the width
  EXPECT_TRUE(isNear(out.atArtwork(15, 10), transparent));  // in the first gap
  EXPECT_TRUE(isNear(out.atArtwork(25, 10), blue));
}

TEST(ShapeRendering, SymbolInstanceDrawsItsDefinitionThroughItsMatrix) {
  model::Document document;
  model::Definition definition;
  definition.isSymbol = true;
  definition.art->children.push_back(rectangle(0, 0, 10, 10));
  document.definitions.push_back(std::move(definition));
  auto instance = Art::make(ArtKind::Symbol);
  instance->symbol = 0;
  instance->symbolTransform = {2, 0, 0, 1, 20, 0};  // twice as wide, 20 to the right
  const Art& art = place(document, groupOf(std::move(instance), rectangle(0, 0, 10, 10, Colour::none())));
  const Rendered out = render(document, art);
  // The instance covers x from 2 * 0 + 20 = 20 to 2 * 10 + 20 = 40, so a width of 40 shows that
  // the bounds follow the symbol's matrix too.
  ASSERT_EQ(out.pixels.width(), 40);
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), transparent));
  EXPECT_TRUE(isNear(out.atArtwork(21, 5), red));
  EXPECT_TRUE(isNear(out.atArtwork(39, 5), red));
}

TEST(ShapeRendering, SymbolThatContainsItselfStops) {
  model::Document document;
  model::Definition definition;
  definition.isSymbol = true;
  definition.art->children.push_back(rectangle(0, 0, 10, 10));
  auto self = Art::make(ArtKind::Symbol);
  self->symbol = 0;
  // Moved 10 to the right, so that a nested copy would show beside the first square and not be
  // hidden under it.
  self->symbolTransform = {1, 0, 0, 1, 10, 0};
  definition.art->children.push_back(std::move(self));
  document.definitions.push_back(std::move(definition));
  auto instance = Art::make(ArtKind::Symbol);
  instance->symbol = 0;
  // The unpainted rectangle is 20 wide to keep the place of the nested copy inside the image.
  const Art& art = place(document, groupOf(std::move(instance), rectangle(0, 0, 20, 10, Colour::none())));
  const Rendered out = render(document, art);
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), red));
  // The instance inside the definition draws nothing at all, while the definition's own square is
  // still painted once.
  EXPECT_TRUE(isNear(out.atArtwork(15, 5), transparent));
}

TEST(ShapeRendering, DocumentShowsItsVisibleLayersBottomFirst) {
  model::Document document;
  document.layers.resize(3);
  // Top layer first: blue over red; the hidden middle layer's green square shows nowhere.
  document.layers[0].group->children.push_back(rectangle(0, 0, 10, 10, rgb(0, 0, 1)));
  document.layers[1].isVisible = false;
  document.layers[1].group->children.push_back(rectangle(-50, 0, 30, 10, rgb(0, 1, 0)));
  document.layers[2].group->children.push_back(rectangle(0, 0, 20, 10));
  // place only fills the first layer, so this test builds the layers itself and has to compute the
  // bounds before rendering.
  model::computeBounds(document);
  const RenderedPng png = renderDocument(document, 1);
  // The hidden layer's square runs from -50 to 30. A width of 20 shows that it does not widen the
  // image either.
  ASSERT_EQ(png.size, (PixelSize{20, 10}));
  const Pixels pixels(png.bytes);
  EXPECT_TRUE(isNear(pixels.at(5, 5), blue));
  EXPECT_TRUE(isNear(pixels.at(15, 5), red));
}

TEST(ShapeRendering, ZeroWidthArtGivesOneTransparentPixel) {
  model::Document document;
  const Art& art = place(document, rectangle(5, 0, 5, 10));
  // The undefined scale is accepted because the width is 0 and the size is 1 by 1 whatever the
  // scale.
  const RenderedPng png = renderArt(document, art, std::nan(""));
  EXPECT_EQ(png.size, (PixelSize{1, 1}));
  // The path has a red fill but encloses no area, so the one pixel stays clear.
  EXPECT_TRUE(isNear(Pixels(png.bytes).at(0, 0), transparent));
}

}  // namespace
}  // namespace lumetra::render::testing
