// Text frames render their glyph runs upright, in their colour and where the exporter places them.
#include "tests/unit/render/RenderFixture.h"

namespace lumetra::render::testing {
namespace {

std::unique_ptr<Art> textFrame(const std::string& characters, const Colour& fill = rgb(0, 0, 0)) {
  auto art = Art::make(ArtKind::TextFrame);
  model::GlyphRun run;
  run.characters = characters;
  run.fontFamily = "DejaVu Sans";
  run.fontSize = 40;
  run.fill = fill;
  art->text->lines.push_back({{run}});
  return art;
}

// Painted pixels of one image row between two columns.
int inkInRow(const Pixels& pixels, int row, int from, int to) {
  int ink = 0;
  for (int x = from; x < to; ++x)
    ink += pixels.at(x, row).alpha > 128 ? 1 : 0;
  return ink;
}

TEST(TextRendering, GlyphsStandUprightOnTheirBaseline) {
  model::Document document;
  // The baseline at artwork y 0, inside a frame from y -20 to 50.
  const Art& art = place(document, groupOf(textFrame("L"), rectangle(-10, -20, 60, 50, Colour::none())));
  const Rendered out = render(document, art);
  const int baselineRow = 50;
  // An upright L: a long foot just above the baseline, only the stem higher up, nothing below.
  const int foot = inkInRow(out.pixels, baselineRow - 2, 0, 70);
  const int stem = inkInRow(out.pixels, baselineRow - 20, 0, 70);
  EXPECT_GT(foot, 15);
  EXPECT_GT(stem, 2);
  EXPECT_LT(stem, foot / 2);
  EXPECT_EQ(inkInRow(out.pixels, baselineRow + 3, 0, 70), 0);
  // The stem is at the left of the glyph, not mirrored to its right.
  EXPECT_GT(inkInRow(out.pixels, baselineRow - 20, 10, 25), 0);
  EXPECT_EQ(inkInRow(out.pixels, baselineRow - 20, 25, 70), 0);
}

TEST(TextRendering, RunPlacementMovesAndScalesTheText) {
  model::Document document;
  auto frame = textFrame("L");
  model::GlyphRun& run = frame->text->lines[0].runs[0];
  run.origin = {100, 0};
  run.horizontalScale = 2;
  frame->text->matrix = {1, 0, 0, 1, 0, 10};  // the whole frame up by 10
  const Art& art = place(document, groupOf(std::move(frame), rectangle(-10, -20, 200, 50, Colour::none())));
  const Rendered out = render(document, art);
  const int baselineRow = 40;
  EXPECT_EQ(inkInRow(out.pixels, baselineRow - 2, 0, 105), 0);
  // The foot of an L twice as wide.
  EXPECT_GT(inkInRow(out.pixels, baselineRow - 2, 105, 210), 30);
}

TEST(TextRendering, TextTakesItsFillColour) {
  model::Document document;
  const Art& art = place(document, textFrame("L", rgb(1, 0, 0)));
  const Rendered out = render(document, art);
  int redInk = 0, otherInk = 0;
  for (int y = 0; y < out.pixels.height(); ++y) {
    for (int x = 0; x < out.pixels.width(); ++x) {
      const Rgba p = out.pixels.at(x, y);
      if (p.alpha < 200) continue;
      // Edge pixels are partly transparent; their colour is red all the same.
      (isNear(p, {255, 0, 0, p.alpha}, 4) ? redInk : otherInk) += 1;
    }
  }
  EXPECT_GT(redInk, 50);
  EXPECT_EQ(otherInk, 0);
}

TEST(TextRendering, GradientFillLiesInArtworkSpaceNotGlyphSpace) {
  model::Document document;
  Colour fill = gradientPaint(document, {0, 50, rgb(1, 0, 0), 1}, {100, 50, rgb(0, 0, 1), 1});
  fill.placement->angle = 90;  // red at the baseline, blue 30 units above it
  fill.placement->length = 30;
  const Art& art = place(document, groupOf(textFrame("L", fill), rectangle(-10, -20, 60, 50, Colour::none())));
  const Rendered out = render(document, art);
  const Rgba foot = out.atArtwork(20, 1);
  const Rgba top = out.atArtwork(7, 27);  // the stem
  ASSERT_GT(foot.alpha, 200);
  ASSERT_GT(top.alpha, 200);
  EXPECT_GT(foot.red, 200);
  EXPECT_GT(top.blue, 200);
}

TEST(TextRendering, MarkupAndMalformedBytesInTextStayText) {
  model::Document document;
  auto frame = textFrame("L</text><rect width=\"999\" height=\"999\"/>&\x01\xff\xc3");
  const Art& art = place(document, groupOf(std::move(frame), rectangle(-10, -20, 60, 50, Colour::none())));
  Rendered out{Pixels({}), {}};
  ASSERT_NO_THROW(out = render(document, art));
  EXPECT_GT(inkInRow(out.pixels, 48, 0, 70), 15);          // the L is drawn
  EXPECT_TRUE(isNear(out.pixels.at(2, 68), transparent));  // and no injected rectangle
}

TEST(TextRendering, TextClipsToItsGlyphs) {
  model::Document document;
  auto clip = textFrame("L");
  clip->style.isClip = true;
  auto clipped = groupOf(std::move(clip), rectangle(-10, -20, 60, 50, rgb(0, 0, 1)));
  const Art& art = place(document, groupOf(std::move(clipped), rectangle(-10, -20, 60, 50, Colour::none())));
  const Rendered out = render(document, art);
  EXPECT_GT(inkInRow(out.pixels, 48, 0, 70), 15);
  EXPECT_TRUE(isNear(out.pixels.at(60, 10), transparent));
  EXPECT_TRUE(isNear(out.pixels.at(14, 48), blue, 4));
}

}  // namespace
}  // namespace lumetra::render::testing
