// Opacity, blending, drop shadows, opacity masks and the importer's filter and mask markup.
#include "app/render/ArtToSvg.h"
#include "tests/unit/render/RenderFixture.h"

namespace lumetra::render::testing {
namespace {

// A red 20 by 20 square at the origin inside a transparent 40 by 40 frame.
struct Framed {
  model::Document document;
  Art* square = nullptr;
  const Art* root = nullptr;

  Framed() {
    auto art = rectangle(0, 0, 20, 20);
    square = art.get();
    root = &place(document, groupOf(std::move(art), rectangle(-10, -10, 30, 30, Colour::none())));
  }
  Rendered render() {
    model::computeBounds(document);
    return testing::render(document, *root);
  }
};

TEST(EffectsRendering, OpacityScalesAlpha) {
  Framed framed;
  framed.square->opacity = 0.5;
  EXPECT_TRUE(isNear(framed.render().atArtwork(10, 10), {255, 0, 0, 128}));
}

TEST(EffectsRendering, BlendModeMixesWithWhatLiesBehind) {
  struct Case {
    int mode;
    Rgba overlap;
  };
  for (const Case& c : {Case{0, {0, 255, 255, 255}}, Case{1, {0, 255, 0, 255}}, Case{9, {255, 255, 255, 255}}}) {
    SCOPED_TRACE(c.mode);
    model::Document document;
    auto cyan = rectangle(5, 0, 15, 10, rgb(0, 1, 1));
    cyan->blendMode = c.mode;
    const Art& art = place(document, groupOf(std::move(cyan), rectangle(0, 0, 10, 10, rgb(1, 1, 0))));
    EXPECT_TRUE(isNear(render(document, art).atArtwork(7, 5), c.overlap));
  }
}

model::LiveEffect dropShadow(std::vector<std::pair<std::string, model::EffectValue>> parameters) {
  return {"Adobe Drop Shadow", std::move(parameters)};
}

TEST(EffectsRendering, DropShadowFallsDownAndRightByItsOffset) {
  Framed framed;
  framed.square->effects.push_back(
      dropShadow({{"horz", 7.0}, {"vert", 7.0}, {"blur", 0.0}, {"opac", 1.0}, {"sclr", rgb(0, 0, 1)}}));
  const Rendered out = framed.render();
  EXPECT_TRUE(isNear(out.atArtwork(10, 10), red));
  EXPECT_TRUE(isNear(out.atArtwork(24, -4), blue));         // right of and below the square
  EXPECT_TRUE(isNear(out.atArtwork(24, 24), transparent));  // not above it
  EXPECT_TRUE(isNear(out.atArtwork(-4, 10), transparent));
}

TEST(EffectsRendering, DropShadowWithoutParametersIsABlackShadowUnderTheObject) {
  Framed framed;
  framed.square->opacity = 1;
  framed.square->style.fill = Colour::none();
  framed.square->style.isStroked = true;
  framed.square->style.stroke.colour = rgb(1, 0, 0);
  framed.square->effects.push_back(dropShadow({}));
  const Rendered out = framed.render();
  // The unfilled inside stays clear: the shadow lies exactly under the stroke.
  EXPECT_TRUE(isNear(out.atArtwork(10, 10), transparent));
  // This pixel is half covered by the stroke: red at half alpha over an opaque black shadow at
  // half alpha gives alpha 0.75 and red 0.5 / 0.75 (without the shadow: 255, 0, 0, 128).
  EXPECT_TRUE(isNear(out.atArtwork(0.5, 10), {170, 0, 0, 191}, 3));
}

TEST(EffectsRendering, BlurredShadowSpreadsAndKeepsItsOpacity) {
  Framed framed;
  framed.square->effects.push_back(dropShadow({{"horz", 0.0}, {"vert", 0.0}, {"blur", 3.0}, {"opac", 0.5}}));
  const Rendered out = framed.render();
  const Rgba outside = out.atArtwork(21.5, 10);
  EXPECT_GT(outside.alpha, 20);
  EXPECT_LT(outside.alpha, 128);
  EXPECT_LT(outside.red, 10);
  EXPECT_TRUE(isNear(out.atArtwork(28, 10), transparent, 3));
}

TEST(EffectsRendering, OpacityMaskShowsTheObjectByTheMaskLuminance) {
  Framed framed;
  auto mask = groupOf(rectangle(0, 0, 10, 20, rgb(1, 1, 1)), rectangle(10, 10, 20, 20, Colour::none()));
  mask->children.push_back(rectangle(10, 0, 20, 10, rgb(0.5, 0.5, 0.5)));
  framed.square->opacityMask = std::move(mask);
  const Rendered out = framed.render();
  EXPECT_TRUE(isNear(out.atArtwork(5, 10), red));
  EXPECT_TRUE(isNear(out.atArtwork(15, 5), {255, 0, 0, 128}, 2));  // luminance of the sRGB values
  EXPECT_TRUE(isNear(out.atArtwork(15, 15), transparent));         // the mask paints nothing there
}

TEST(EffectsRendering, ImportedFilterChangesThePixels) {
  for (const bool hasFilter : {false, true}) {
    SCOPED_TRACE(hasFilter);
    Framed framed;
    if (hasFilter) {
      framed.square->render->defs = R"(<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>)";
      framed.square->render->filter = "url(#soft)";
    }
    const Rendered out = framed.render();
    // Just outside and just inside the square's right edge.
    const Rgba outside = out.atArtwork(21, 10);
    const Rgba inside = out.atArtwork(19.5, 10);
    if (hasFilter) {
      EXPECT_GT(outside.alpha, 30);
      EXPECT_LT(inside.alpha, 250);
    } else {
      EXPECT_TRUE(isNear(outside, transparent));
      EXPECT_TRUE(isNear(inside, red));
    }
  }
}

TEST(EffectsRendering, ImportedFilterWorksInTheSourceElementsSpace) {
  struct Case {
    const char* name;
    model::Matrix space;
    double redY, clearY;
  };
  // dy 5 moves the copy down the page: by 5 units in the source root's space, by 10 in an
  // element's space scaled by 2.
  for (const Case& c :
       {Case{"source root", {1, 0, 0, -1, 0, 0}, -3, 18}, Case{"scaled element", {2, 0, 0, -2, 0, 0}, -8, 12}}) {
    SCOPED_TRACE(c.name);
    Framed framed;
    framed.square->render->defs = R"(<filter id="down" x="-1" y="-1" width="3" height="3"><feOffset dy="5"/></filter>)";
    framed.square->render->filter = "url(#down)";
    framed.square->render->space = c.space;
    const Rendered out = framed.render();
    EXPECT_TRUE(isNear(out.atArtwork(10, c.redY), red));
    EXPECT_TRUE(isNear(out.atArtwork(10, c.clearY), transparent));
  }
}

TEST(EffectsRendering, ImportedMaskWorksInSourceCoordinates) {
  Framed framed;
  // Source y 0..-20 is artwork y 0..20: this white rectangle covers the square's upper half.
  framed.square->render->defs =
      R"(<mask id="upper" maskUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100">)"
      R"(<rect x="0" y="-20" width="20" height="10" fill="#fff"/></mask>)";
  framed.square->render->mask = "url(#upper)";
  const Rendered out = framed.render();
  EXPECT_TRUE(isNear(out.atArtwork(10, 15), red));
  EXPECT_TRUE(isNear(out.atArtwork(10, 5), transparent));
}

// The browser does not blur by less than 0.8 pixels: nor does the picture, at its own density.
TEST(EffectsRendering, ImportedBlurIsDrawnAsTheBrowserDrawsItAtThePicturesDensity) {
  Framed framed;
  framed.square->render->defs = R"(<filter id="soft"><feGaussianBlur stdDeviation="0.6"/></filter>)";
  framed.square->render->filter = "url(#soft)";
  model::computeBounds(framed.document);
  // Half a pixel beyond the square's edge, at one and at two pixels per unit.
  EXPECT_TRUE(isNear(render(framed.document, *framed.root).atArtwork(20.5, 10), transparent));
  EXPECT_GT(render(framed.document, *framed.root, 2).atArtwork(20.25, 10).alpha, 20);
}

TEST(EffectsRendering, SharedImportedDefinitionsAreWrittenOnce) {
  model::Document document;
  auto first = rectangle(0, 0, 10, 10);
  auto second = rectangle(10, 0, 20, 10);
  for (Art* art : {first.get(), second.get()}) {
    art->render->defs = R"(<filter id="same"><feGaussianBlur stdDeviation="1"/></filter>)";
    art->render->filter = "url(#same)";
  }
  const Art& art = place(document, groupOf(std::move(first), std::move(second)));
  const std::string svg = artToSvg(document, art);
  EXPECT_EQ(svg.find("id=\"same\""), svg.rfind("id=\"same\""));
  EXPECT_GT(render(document, art).atArtwork(15, 5).alpha, 100);
}

// One source filter shared by an object drawn at a fifth of its size (a blur of 0.4 pixels,
// which the browser leaves out) and one drawn at full size (2 pixels, blurred): each keeps its
// own steps, whichever is written first.
TEST(EffectsRendering, ASharedFilterKeepsItsStepsAtEachObjectsScale) {
  for (const bool isSmallFirst : {true, false}) {
    SCOPED_TRACE(isSmallFirst);
    model::Document document;
    auto small = rectangle(0, 0, 10, 10);
    auto large = rectangle(30, 0, 40, 10);
    for (Art* art : {small.get(), large.get()}) {
      art->render->defs = R"(<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>)";
      art->render->filter = "url(#soft)";
    }
    small->render->space = {0.2, 0, 0, -0.2, 0, 0};
    auto frame = rectangle(-10, -10, 50, 20, Colour::none());
    const Art& art = place(document, isSmallFirst ? groupOf(std::move(large), std::move(small), std::move(frame))
                                                  : groupOf(std::move(small), std::move(large), std::move(frame)));
    const Rendered out = render(document, art);
    EXPECT_TRUE(isNear(out.atArtwork(11, 5), transparent));
    EXPECT_GT(out.atArtwork(41, 5).alpha, 20);
  }
}

}  // namespace
}  // namespace lumetra::render::testing
