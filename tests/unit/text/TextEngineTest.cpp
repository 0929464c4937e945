// The text-engine wrappers over the host's text suites, on a model text frame.
#include <gtest/gtest.h>

#include "host/ATE.h"
#include "host/Error.h"
#include "tests/unit/support/TestHost.h"
#include "tests/unit/text/TextDocuments.h"

namespace lumetra::testing::text {
namespace {

// The model object's address serves as the art handle, and the const_cast is needed because the
// handle type is not const. An art object without text makes this throw ai::Error.
ATE::ITextFrame frameOf(const model::Art& art) {
  TextFrameRef ref = nullptr;
  check(sAITextFrame->GetATETextFrame(reinterpret_cast<AIArtHandle>(const_cast<model::Art*>(&art)), &ref));
  return ATE::ITextFrame(ref);
}

TEST(TextEngine, GivesLinesAndRunsInReadingOrderWithTheirText) {
  model::Document document = documentWithLayers({"Art"});
  model::GlyphRun outlined = glyphRun("Grüße", {5, 6});
  // An empty family leaves the run without a font, which the GetFont check below relies on.
  outlined.fontFamily.clear();
  outlined.isStroked = true;
  outlined.stroke = model::Colour::rgb(0, 0, 1);
  outlined.strokeWidth = 3;
  // The second line has no runs, to show that an empty line is still visited.
  document.layers[0].group->children.push_back(textFrame({{glyphRun("a", {1, 2}), outlined}, {}}));
  TestHost host(document);
  const ATE::ITextFrame frame = frameOf(*document.layers[0].group->children[0]);

  ATE::ITextLinesIterator lines = frame.GetTextLinesIterator();
  ASSERT_TRUE(lines.IsNotDone());
  ATE::IGlyphRunsIterator runs = lines.Item().GetGlyphRunsIterator();
  runs.Next();
  const ATE::IGlyphRun run = runs.Item();
  // The count is of 8-bit characters, so a buffer of count + 1 bytes holds the UTF-8 text.
  ASSERT_EQ(run.GetCharacterCount(), 7);
  // Three one-byte letters and two two-byte letters (ü and ß) make 7 bytes, plus one for the
  // terminator.
  char buffer[8];
  EXPECT_EQ(run.GetContents(buffer, 8), 7);
  EXPECT_STREQ(buffer, "Grüße");
  // A 3-byte buffer leaves room for two characters and the terminator, and the cut falls just
  // before the two-byte ü.
  EXPECT_EQ(run.GetContents(buffer, 3), 2);
  EXPECT_STREQ(buffer, "Gr");
  EXPECT_EQ(run.GetOrigins().Item(0).h, 5.0f);

  const ATE::ICharFeatures features = run.GetCharFeatures();
  // Starts as true so that the false expected below must have been written by GetFont.
  bool isSet = true;
  features.GetFont(&isSet);
  EXPECT_FALSE(isSet);
  EXPECT_EQ(features.GetLineWidth(&isSet), 3.0f);
  EXPECT_TRUE(isSet);
  features.GetStrokeColor(&isSet);
  EXPECT_TRUE(isSet);

  runs.Next();
  EXPECT_FALSE(runs.IsNotDone());
  // Reading an iterator that has run past its last run throws instead of returning an empty run.
  EXPECT_THROW(runs.Item(), ai::Error);
  lines.Next();
  ASSERT_TRUE(lines.IsNotDone());
  EXPECT_FALSE(lines.Item().GetGlyphRunsIterator().IsNotDone());
  lines.Next();
  EXPECT_FALSE(lines.IsNotDone());
}

TEST(TextEngine, AnArtObjectThatIsNotTextHasNoTextFrame) {
  model::Document document = documentWithLayers({"Art"});
  document.layers[0].group->children.push_back(rectanglePath(0, 10, 10, 0));
  TestHost host(document);
  EXPECT_THROW(frameOf(*document.layers[0].group->children[0]), ai::Error);
}

}  // namespace
}  // namespace lumetra::testing::text
