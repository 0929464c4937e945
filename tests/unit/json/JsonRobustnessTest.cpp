// Any input ends in a model or an ImportError: never another exception, never a crash.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

#include "app/json/JsonReader.h"
#include "app/json/JsonText.h"
#include "app/json/JsonWriter.h"
#include "tests/unit/json/EveryField.h"

namespace lumetra::json {
namespace {

std::string exampleText() {
  std::ifstream stream(LUMETRA_SOURCE_DIR "/examples/static-shapes.json", std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Reads text; a failure of the test is any outcome but a model or an ImportError.
void expectModelOrImportError(const std::string& text) {
  try {
    parseDocument(text, "fuzz.json");
  } catch (const ImportError&) {
  } catch (const std::exception& error) {
    ADD_FAILURE() << "unexpected " << typeid(error).name() << ": " << error.what() << "\n" << text;
  }
}

TEST(JsonRobustness, EveryTruncationIsASyntaxError) {
  const std::string text = exampleText();
  ASSERT_FALSE(text.empty());
  for (std::size_t length = 0; length + 1 < text.size(); ++length) {
    try {
      parseDocument(std::string_view(text).substr(0, length), "cut.json");
      ADD_FAILURE() << "accepted a document cut at " << length;
    } catch (const ImportError& error) {
      ASSERT_GT(error.location().line, 0) << length;
    }
  }
}

TEST(JsonRobustness, AnyValueReplacedByAnyOtherTypeIsHandled) {
  // The dump of a document with every field reaches every part of the reader.
  const Json original = Json::parse(writeDocument(testing::everyField()));
  const Json replacements[] = {nullptr,
                               true,
                               -1,
                               0.5,
                               1e12,
                               "none",
                               "x",
                               Json::array(),
                               Json::array({1, 2}),
                               Json::object(),
                               Json{{"kind", "group"}}};
  // Every leaf, and every container on the way to one.
  const Json leaves = original.flatten();
  std::set<std::string> pointers;
  for (const auto& [leaf, value] : leaves.items()) {
    for (Json::json_pointer at(leaf); !at.empty(); at = at.parent_pointer())
      pointers.insert(at.to_string());
  }
  std::size_t tried = 0;
  for (const std::string& pointer : pointers) {
    for (const Json& replacement : replacements) {
      Json changed = original;
      changed[Json::json_pointer(pointer)] = replacement;
      expectModelOrImportError(changed.dump());
      ++tried;
    }
  }
  EXPECT_GT(tried, 2000u);
}

}  // namespace
}  // namespace lumetra::json
