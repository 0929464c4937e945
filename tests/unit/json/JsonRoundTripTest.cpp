// What the writer produces, the reader turns back into the same model.
#include <gtest/gtest.h>

#include "app/json/JsonReader.h"
#include "app/json/JsonWriter.h"
#include "tests/unit/json/EveryField.h"
#include "tests/unit/json/ModelComparison.h"

namespace lumetra::json {
namespace {

using model::Art;
using model::ArtKind;

// Comparing the models finds fields lost or changed on the way. Writing the model that was read
// must also give the same text, so the writer's output is stable.
TEST(JsonRoundTrip, ReadingTheWrittenTextGivesTheSameModel) {
  const model::Document original = testing::everyField();
  const std::string text = writeDocument(original);
  ReadResult result = parseDocument(text, "/dump/everything.json");
  // front() is evaluated only when the expectation fails, and then there is at least one warning
  // to show.
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
  testing::expectSameDocument(original, result.document);
  EXPECT_EQ(writeDocument(result.document), text);
}

// The models are compared here rather than the texts, because the example's layout need not be the
// writer's.
TEST(JsonRoundTrip, BundledExampleRewritesToAnEqualModel) {
  ReadResult example = readDocument(LUMETRA_SOURCE_DIR "/examples/static-shapes.json");
  EXPECT_TRUE(example.warnings.empty());
  ASSERT_EQ(example.document.layers.size(), 2u);
  EXPECT_EQ(example.document.layers[0].title, "Sun (origin: center);");
  EXPECT_EQ(example.document.layers[1].title, "Background");
  ReadResult again = parseDocument(writeDocument(example.document), "again.json");
  testing::expectSameDocument(example.document, again.document);
}

// The model holds the cap as a number and the JSON as a name. 7 has no name, so the writer must
// throw instead of writing a document that reads back differently.
TEST(JsonRoundTrip, ModelValueWithoutANameIsRefusedNotGuessed) {
  model::Document document;
  model::Layer layer;
  auto path = Art::make(ArtKind::Path);
  path->style.isStroked = true;
  path->style.stroke.colour = model::Colour::rgb(0, 0, 0);
  path->style.stroke.cap = 7;
  layer.group->children.push_back(std::move(path));
  document.layers.push_back(std::move(layer));
  EXPECT_THROW(writeDocument(document), std::invalid_argument);
}

}  // namespace
}  // namespace lumetra::json
