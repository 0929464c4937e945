// The walker's order, hidden art, effects decisions, plug-in art and symbol instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A 10 by 10 square with its top at 60 and its bottom at 50, so it appears between y 40 and 50 on
// the page. Squares in one test differ in left, which keeps them apart.
ArtPtr square(const std::string& name, double left, model::Colour fill = model::Colour::rgb(0, 0, 1)) {
  return named(rectanglePath(left, 60, left + 10, 50, fill), name);
}

// Each needle must occur after the previous one.
void expectInOrder(const std::string& text, std::initializer_list<std::string> needles) {
  // The search resumes after each match, so listing a needle twice requires two separate
  // occurrences.
  size_t from = 0;
  for (const std::string& needle : needles) {
    const size_t at = text.find(needle, from);
    // A failed ASSERT leaves this helper but not the calling test, whose later checks still run.
    // The message carries the whole text, because the offset alone would say little.
    ASSERT_NE(at, std::string::npos) << "missing " << needle << " after offset " << from << " in\n" << text;
    from = at + needle.size();
  }
}

// Children are listed front first, so A, B, C must come out as C, B, A, after the frame at the
// very back. "// art/G" is also the start of the children's comments; if the group's own comment
// were missing, it would match in "// art/G/C" and the next needle would then fail.
TEST(ArtWalker, DrawsSiblingsBackToFront) {
  auto document = documentOf(artList(group(artList(square("A", 10), square("B", 30), square("C", 50)), "G")));
  TestHost host(document);
  expectInOrder(drawBody(host.exportPage()), {"// art/Frame", "// art/G", "// art/G/C", "// art/G/B", "// art/G/A"});
}

// The clip has to take effect before anything it limits, wherever it stands in the list. It is
// tried in front of all three squares and at both places between them, while the squares keep
// their back to front order.
TEST(ArtWalker, ProcessesTheClippingObjectFirstWithoutReorderingTheRest) {
  for (size_t clipAt : {0u, 1u, 2u}) {
    std::vector<ArtPtr> children = artList(square("A", 10), square("B", 30), square("C", 50));
    auto clip = named(rectanglePath(0, 80, 80, 0), "Clip");
    // This flag alone makes the rectangle the clipping object; otherwise it is an ordinary path.
    clip->style.isClip = true;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(clipAt), std::move(clip));
    auto document = documentOf(artList(group(std::move(children), "G")));
    TestHost host(document);
    const std::string body = drawBody(host.exportPage());
    // Adds the position to failure messages, including those raised inside expectInOrder, since
    // three documents run through the same lines.
    SCOPED_TRACE("clip at " + std::to_string(clipAt));
    expectInOrder(body, {"// art/G/Clip", "ctx.clip();", "// art/G/C", "// art/G/B", "// art/G/A"});
    // The order check would accept a second clip later in the body, so the number of clips is
    // checked as well.
    EXPECT_EQ(occurrences(body, "ctx.clip();"), 1u);
  }
}

// Only the group is marked hidden, not the square in it. The missing "Inside" therefore shows that
// the walker does not go into a hidden group.
TEST(ArtWalker, HiddenGroupWritesNothingAtAll) {
  auto hidden = group(artList(square("Inside", 10)), "Hidden");
  hidden->isHidden = true;
  auto document = documentOf(artList(std::move(hidden), square("Shown", 30)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  // Proves that the body was found and art was drawn; without it, the two negative checks would
  // also pass on an empty text.
  EXPECT_THAT(body, HasSubstr("// art/Shown"));
  EXPECT_THAT(body, Not(HasSubstr("Hidden")));
  EXPECT_THAT(body, Not(HasSubstr("Inside")));
}

// The shadowed square is listed second and so drawn first. That leaves "After" to be drawn next,
// where the end of the shadow state can be seen.
TEST(ArtWalker, SingleDropShadowDrawsOneLevelDeeperWithShadowStatementsFirst) {
  auto shadowed = square("S", 10);
  // Offsets 7 and 7 appear unchanged as 7.0, blur 5 as 10.0, and opacity 0.75 as the alpha of the
  // black shadow colour.
  shadowed->effects.push_back(dropShadow(7, 7, 5, 0.75));
  auto document = documentOf(artList(square("After", 30), std::move(shadowed)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage(true));
  // Debug indentation shows the depth: the object is at depth 2, its shadow state at depth 3.
  const std::string expected =
      "\n\n    // art/S"
      "\n    // Live Effect name = Adobe Drop Shadow"
      "\n        ctx.save();"
      "\n      ctx.shadowColor = \"rgba(0, 0, 0, 0.75)\";"
      "\n      ctx.shadowOffsetX = 7.0;"
      "\n      ctx.shadowOffsetY = 7.0;"
      "\n      ctx.shadowBlur = 10.0;"
      "\n      // Art type = kPathArt (2)";
  EXPECT_THAT(body, HasSubstr(expected));
  // The next sibling at depth 2 restores the shadow away before it draws.
  expectInOrder(body, {"ctx.shadowBlur = 10.0;", "ctx.fill();", "// art/After\n      ctx.restore();", "ctx.fill();"});
}

// A drop shadow is written as canvas statements only when it is the sole effect. The second effect
// is once another drop shadow and once a blur, so the number of effects decides and not their
// kind.
TEST(ArtWalker, TwoEffectsOfAnyKindRasterizeWithoutShadowStatements) {
  for (const auto& second : {dropShadow(3, 3, 2, 1), effect("Adobe Gaussian Blur", {{"blur", 4.0}})}) {
    auto art = square("Twice", 10);
    art->effects = {dropShadow(7, 7, 5, 0.75), second};
    auto document = documentOf(artList(std::move(art)));
    // Each round has a fresh host, and both exports are expected to number their image from 1.
    TestHost host(document);
    const std::string body = drawBody(host.exportPage());
    EXPECT_THAT(body, HasSubstr("// This unsupported artwork has been rasterized"));
    EXPECT_THAT(body, HasSubstr("ctx.drawImage(document.getElementById(\"image1\")"));
    // The search is case-sensitive: it looks for the canvas properties such as shadowBlur, not for
    // the effect name "Adobe Drop Shadow".
    EXPECT_THAT(body, Not(HasSubstr("shadow")));
    // The page only refers to the image, so the file itself is checked in the export folder.
    EXPECT_TRUE(std::filesystem::exists(host.folder() / "image1.png"));
  }
}

// A single effect is not enough for the canvas route: it must also be a drop shadow. Debug mode is
// on because the effect name and the reason for rasterizing are checked too.
TEST(ArtWalker, OneEffectOtherThanADropShadowRasterizes) {
  auto art = square("Blurred", 10);
  art->effects = {effect("Adobe Gaussian Blur", {{"blur", 4.0}})};
  auto document = documentOf(artList(std::move(art)));
  TestHost host(document);
  const std::string page = host.exportPage(true);
  const std::string body = drawBody(page);
  EXPECT_THAT(body, HasSubstr("// Live Effect name = Adobe Gaussian Blur"));
  EXPECT_THAT(body, HasSubstr("//     Unsupported Live Effect: \"Adobe Gaussian Blur\""));
  EXPECT_THAT(body, HasSubstr("// This unsupported artwork has been rasterized"));
  // Looks only at the part after the object's comment, as the frame before it has a beginPath of
  // its own. The body no longer contains its closing brace, so this piece runs to the end of the
  // body.
  EXPECT_THAT(between(body, "// art/Blurred", "\n    }"), Not(HasSubstr("beginPath")));
}

// Mesh becomes an image like art with unsupported effects, but without the explaining comment.
// Searching for the bare word "rasterized" rules out other wordings as well.
TEST(ArtWalker, MeshIsRasterizedWithoutTheComment) {
  auto mesh = group(artList(rectanglePath(10, 60, 30, 40)), "Mesh", model::ArtKind::Mesh);
  auto document = documentOf(artList(std::move(mesh)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  EXPECT_THAT(body, HasSubstr("ctx.drawImage(document.getElementById(\"image1\")"));
  EXPECT_THAT(body, Not(HasSubstr("rasterized")));
}

// The mode is reported but not applied: the art inside the group is still drawn as usual. The
// group is listed second, so its comment, its content and then "Normal" follow in that order.
TEST(ArtWalker, BlendingModeIsNamedAndTheArtStillDrawn) {
  auto multiplied = group(artList(square("Inside", 10)), "M");
  multiplied->blendMode = 1;
  auto document = documentOf(artList(square("Normal", 30), std::move(multiplied)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  expectInOrder(body, {"// art/M", "// This artwork uses an unsupported \"Multiply\" blending mode", "// art/M/Inside",
                       "ctx.fill();", "// art/Normal"});
  // The note belongs to the group alone; neither the square inside it nor the normal sibling
  // repeats it.
  EXPECT_EQ(occurrences(body, "blending mode"), 1u);
}

// The text lies in front of the frame and is thus the last thing drawn, so the end of the body
// shows all it writes. Opacity 0.5 is written with two decimals and multiplied by alpha, and the
// final restore closes the body.
TEST(ArtWalker, LegacyTextWritesOnlyItsCommentAndOpacity) {
  auto text = named(model::Art::make(model::ArtKind::LegacyText), "Old");
  text->opacity = 0.5;
  auto document = documentOf(artList(std::move(text)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  EXPECT_THAT(body,
              ::testing::EndsWith("// art/Old" + line("ctx.globalAlpha = alpha * 0.50;") + line("ctx.restore();")));
}

// The type line and the compound flag are debug output. Their exact spacing is part of the
// expected text.
TEST(ArtWalker, DebugModeNamesTheArtType) {
  auto document = documentOf(artList(square("P", 10)));
  TestHost host(document);
  EXPECT_THAT(drawBody(host.exportPage(true)),
              HasSubstr("\n    // art/P\n    // Art type = kPathArt (2)\n\n    // Art is compound = 0"));
}

// Builds plug-in art whose fill is set on the plug-in object and not on the paths of its result.
// The plug-in name marks it as a pathfinder, while the result paths keep the fills they came with.
ArtPtr pathfinder(std::vector<ArtPtr> result, model::Colour fill) {
  auto plugin = group(std::move(result), "Pf", model::ArtKind::Plugin);
  plugin->pluginName = "Pathfinder Suite";
  plugin->style.isFilled = true;
  plugin->style.fill = fill;
  return plugin;
}

// Back is listed last and so drawn first, which makes it the path that takes the green fill in
// place of its own red. Front, drawn second, stays blue: the style is used up by one path.
TEST(ArtWalker, PathfinderStylePaintsTheFirstSimplePathOfItsResult) {
  auto document = documentOf(artList(pathfinder(
      artList(square("Front", 30), square("Back", 10, model::Colour::rgb(1, 0, 0))), model::Colour::rgb(0, 1, 0))));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  // Cut from Back's comment up to Front's, so a fill found here can only belong to Back.
  const std::string back = between(body, "// art/Pf/Back", "// art/Pf/Front");
  EXPECT_THAT(back, HasSubstr("ctx.fillStyle = \"rgb(0, 255, 0)\";"));
  EXPECT_THAT(between(body, "// art/Pf/Front", "\n    }"), HasSubstr("ctx.fillStyle = \"rgb(0, 0, 255)\";"));
}

// The result holds just a compound path, so no simple path is there to take the green fill. "Next"
// is listed first and drawn after the plug-in art, and would turn green if the unused style were
// still waiting.
TEST(ArtWalker, PathfinderStyleUnusedByItsResultDoesNotPaintTheNextPath) {
  auto compound = group(artList(rectanglePath(10, 60, 30, 40)), "Compound", model::ArtKind::CompoundPath);
  compound->style.isFilled = true;
  compound->style.fill = model::Colour::rgb(1, 0, 0);
  auto document =
      documentOf(artList(square("Next", 50), pathfinder(artList(std::move(compound)), model::Colour::rgb(0, 1, 0))));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage());
  // Checked over the whole body: neither the compound path nor a later path may take the plug-in's
  // fill.
  EXPECT_THAT(body, Not(HasSubstr("rgb(0, 255, 0)")));
  EXPECT_THAT(between(body, "// art/Next", "\n    }"), HasSubstr("ctx.fillStyle = \"rgb(0, 0, 255)\";"));
}

// A document with one symbol instance on the layer and the definition it refers to. Callers may
// append more definitions, which then start at index 1.
model::Document documentWithSymbol(model::Matrix instanceMatrix) {
  std::vector<ArtPtr> art;
  auto instance = named(model::Art::make(model::ArtKind::Symbol), "Instance");
  // An index into document.definitions, so "Star" has to be the first definition added below.
  instance->symbol = 0;
  instance->symbolTransform = instanceMatrix;
  model::Document document = documentOf(artList(std::move(instance)));
  model::Definition star;
  // The page function is named after this, with a small first letter: star(ctx).
  star.name = "Star";
  star.isSymbol = true;
  // The top edge at y 10 is drawn at -10.0 in the symbol's function, and the bottom edge at 0 is
  // written as -0.0, because y is negated there.
  star.art->children.push_back(rectanglePath(0, 10, 10, 0, model::Colour::rgb(1, 0, 0)));
  document.definitions.push_back(std::move(star));
  return document;
}

// The offset (50, 20) becomes (50, 80), as 100 - 20 is 80. The symbol's corner (0, 10) is drawn at
// (0, -10) and so lands at (50, 70), which is where the artwork point (50, 30) belongs on the
// page.
TEST(ArtWalker, SymbolInstanceIsPlacedByItsMatrixAndCallsItsFunction) {
  auto document = documentWithSymbol({1, 0, 0, 1, 50, 20});
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(drawBody(page),
              HasSubstr(line("ctx.save();") + line("ctx.transform(1.000, 0.000, 0.000, 1.000, 50.0, 80.0);") +
                        line("star(ctx);") + line("ctx.restore();")));
  // The definition is drawn with y mirrored, which the instance's mirrored matrix undoes.
  EXPECT_THAT(
      between(page, "function star(ctx) {", "\n    }"),
      HasSubstr(line("ctx.moveTo(0.0, -10.0);") + line("ctx.lineTo(10.0, -10.0);") + line("ctx.lineTo(10.0, -0.0);")));
}

// The pre-scan reads the tiles' art too, so a symbol placed in a tile has its function.
TEST(ArtWalker, SymbolInstanceInAPatternTileCallsItsFunction) {
  // The instance placed on the layer by this call is replaced further down, so its matrix does not
  // reach the expected text.
  auto document = documentWithSymbol({2, 0, 0, 2, 0, 0});
  model::Definition dots;
  dots.name = "Dots";
  auto instance = model::Art::make(model::ArtKind::Symbol);
  instance->symbol = 0;
  // In a tile the fourth value is expected negated, 2 becoming -2.000, whereas an instance on the
  // page keeps its sign. The star's corner at -10 is thus taken to 20.
  instance->symbolTransform = {2, 0, 0, 2, 0, 0};
  dots.art->children.push_back(std::move(instance));
  // Added after "Star" and therefore definition 1, the index the pattern colour uses.
  document.definitions.push_back(std::move(dots));
  model::Colour patternFill;
  patternFill.kind = model::Colour::Kind::Pattern;
  patternFill.pattern = 1;
  // Puts a path filled with the pattern in place of the symbol instance. The tile is then the only
  // place that uses the star, so its function is needed for the tile alone.
  document.layers.front().group->children.front() = rectanglePath(10, 60, 30, 40, patternFill);
  TestHost host(document);
  const std::string patterns = between(host.exportPage(), "function drawPatterns() {", "\n    }");
  EXPECT_THAT(patterns,
              HasSubstr(line("ctx1.save();") + line("ctx1.transform(2.000, 0.000, 0.000, -2.000, 0.0, 0.0);") +
                        line("star(ctx1);") + line("ctx1.restore();")));
}

// "Empty" is in front and "NoMembers" behind it, so the compound path's turn comes between the
// frame and "Empty".
TEST(ArtWalker, EmptyGroupsAndCompoundPathsDrawNothingInside) {
  auto document = documentOf(artList(group({}, "Empty"), group({}, "NoMembers", model::ArtKind::CompoundPath)));
  TestHost host(document);
  // The compound path paints nothing, so nothing of it is written.
  const std::string body = drawBody(host.exportPage());
  // The expected text runs from the frame to the end of the body without a gap. "Empty" leaves its
  // comment and nothing else, and the last restore matches the save made for the frame.
  EXPECT_THAT(body, ::testing::EndsWith("// art/Frame" + line("ctx.save();") + line("ctx.beginPath();") +
                                        line("ctx.moveTo(0.0, 0.0);") + line("ctx.lineTo(100.0, 0.0);") +
                                        line("ctx.lineTo(100.0, 100.0);") + line("ctx.lineTo(0.0, 100.0);") +
                                        line("ctx.lineTo(0.0, 0.0);") + line("ctx.closePath();") +
                                        line("ctx.fillStyle = \"rgb(255, 255, 255)\";") + line("ctx.fill();") +
                                        "\n\n      // art/Empty" + line("ctx.restore();")));
  // The name is also searched for in the whole body, since EndsWith says nothing about the text
  // before the frame.
  EXPECT_EQ(body.find("NoMembers"), std::string::npos);
}

}  // namespace
}  // namespace lumetra::testing::art
