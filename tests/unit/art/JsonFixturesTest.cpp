// Golden page fragments of small JSON documents, one behaviour each: tests/fixtures/json/art holds
// NAME.json with NAME.expected (fragments, separated by a line "...", that the page must contain)
// or NAME.absent (texts, one a line, that it must not contain).
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "app/cli/DocumentLoader.h"
#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

namespace fs = std::filesystem;

const fs::path fixtureFolder = fs::path(LUMETRA_SOURCE_DIR) / "tests" / "fixtures" / "json" / "art";

std::string readText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> splitOn(std::string text, const std::string& separator) {
  if (text.ends_with('\n')) text.pop_back();
  std::vector<std::string> parts;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.erase(0, at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::string exportFixture(const fs::path& json) {
  cli::LoadedDocument loaded = cli::loadDocument(json);
  TestHost host(loaded.document);
  return host.exportPage();
}

TEST(JsonFixtures, PagesCarryTheirGoldenFragments) {
  size_t checked = 0;
  for (const auto& entry : fs::directory_iterator(fixtureFolder)) {
    const fs::path& path = entry.path();
    const bool isExpected = path.extension() == ".expected";
    if (!isExpected && path.extension() != ".absent") continue;
    SCOPED_TRACE(path.filename().string());
    fs::path json = path;
    const std::string page = exportFixture(json.replace_extension(".json"));
    for (const std::string& text : splitOn(readText(path), isExpected ? "\n...\n" : "\n")) {
      if (isExpected) {
        EXPECT_THAT(page, ::testing::HasSubstr(text));
      } else {
        EXPECT_THAT(page, ::testing::Not(::testing::HasSubstr(text)));
      }
    }
    ++checked;
  }
  EXPECT_GE(checked, 8u);
}

}  // namespace
}  // namespace lumetra::testing::art
