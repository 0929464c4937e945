// Text that is not JSON is reported at its line and column, in characters.
#include <gtest/gtest.h>

#include "app/json/JsonReader.h"

namespace lumetra::json {
namespace {

TEST(JsonSyntaxError, NamesFileLineAndColumn) {
  struct Case {
    const char* text;
    int line;
    int column;
  };
  const Case cases[] = {
      {"{\n  \"format\": \"lumetra-document\",\n  \"version\": 1,,\n}", 3, 16},
      {"{\"layers\": [", 1, 13},       // end of input
      {"{\"é\": 1,\n\"ü\" 2}", 2, 5},  // columns count characters, not the bytes of "ü"
      {"{\r\n  x}", 2, 3},
      {"{} x", 1, 4},
      {"", 1, 1},
      {"[\"\xff\"]", 1, 3},               // not UTF-8
      {"{\"a\":\n  [0, -1e400]}", 2, 7},  // too large for a double: placed at its start
      {"{\"a\": NaN}", 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseDocument(c.text, "art.json");
      ADD_FAILURE() << "no error";
    } catch (const ImportError& error) {
      EXPECT_EQ(error.location().file, "art.json");
      EXPECT_EQ(error.location().line, c.line);
      EXPECT_EQ(error.location().column, c.column);
      EXPECT_TRUE(error.location().pointer.empty());
      const std::string prefix = "art.json:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
      EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
      // The library's own error code and position are not repeated after ours.
      EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << error.what();
      EXPECT_EQ(std::string(error.what()).find("at line"), std::string::npos) << error.what();
    }
  }
}

TEST(JsonSyntaxError, DeeplyNestedTextFailsCleanly) {
  // Far deeper than any art limit: the parser must neither recurse nor crash on it.
  const std::string text = std::string(200000, '[') + std::string(200000, ']');
  try {
    parseDocument(text, "deep.json");
    ADD_FAILURE() << "no error";
  } catch (const ImportError& error) {
    EXPECT_EQ(error.location().pointer, "");
    EXPECT_EQ(error.message(), "expected an object, found array");
  }
}

}  // namespace
}  // namespace lumetra::json
