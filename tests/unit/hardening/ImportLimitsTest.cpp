// The importers' limits hold on documents built to exceed them, each with a message that says which
// limit was met: as an error when nothing sensible is left, as a warning when the rest still shows.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "app/cli/DocumentLoader.h"
#include "app/json/JsonReader.h"
#include "app/json/Limits.h"
#include "app/svg/document/ImportContext.h"
#include "app/svg/document/SvgImporter.h"

namespace lumetra {
namespace {

// The case table's paths start with a subfolder of this one, such as svg_import or json_import.
const std::filesystem::path inputs = std::filesystem::path(LUMETRA_SOURCE_DIR) / "tests/fixtures/fuzz-regressions";

// Every message the load gave, the error last.
std::string messagesOf(const std::filesystem::path& file) {
  std::string messages;
  try {
    // The loop's reference keeps the temporary document alive, so its warnings stay valid until
    // the loop ends. A load that throws hands back no warnings, and then only the error is
    // collected.
    for (const std::string& warning : cli::loadDocument(file).warnings)
      messages += warning + "\n";
  } catch (const std::exception& error) {
    // The prefix is added here, so finding it in the result tells a load that threw from one that
    // went on with warnings.
    messages += std::string("error: ") + error.what();
  }
  return messages;
}

TEST(ImportLimits, EachLimitStopsWithAMessageNamingIt) {
  // A file listed twice must both fail to load and name its limit. Rows without an "error: "
  // partner pass whether the message came as a warning or as an error.
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"svg_import/limit-nesting-depth.svg", "error: "},
      {"svg_import/limit-nesting-depth.svg", "nested deeper than 256 levels"},
      {"svg_import/limit-reference-depth.svg", "references nested deeper than 32 levels"},
      {"svg_import/limit-reference-cycle.svg", "makes a cycle"},
      {"svg_import/limit-element-count.svg", "elements after expanding references; the rest is left out"},
      {"svg_import/limit-page-size.svg", "the document's size is absurd"},
      {"json_import/limit-nesting-depth.json", "error: "},
      {"json_import/limit-nesting-depth.json", "art is nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    const std::string messages = messagesOf(inputs / c.file);
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.file << " gave:\n" << messages.substr(0, 2000);
  }
}

}  // namespace
}  // namespace lumetra

namespace lumetra {
namespace {

// Only warnings are returned: an exception from the import is not caught here and fails the
// calling test.
std::string warningsOf(const std::string& svg) {
  svg::Diagnostics diagnostics;
  svg::importSvgText(svg, "limits.svg", diagnostics);
  std::string messages;
  for (const auto& warning : diagnostics.warnings())
    messages += warning.message + "\n";
  return messages;
}

TEST(ImportLimits, OverlongPathsAreCutAndOversizedImagesLeftOut) {
  std::string path = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0";
  // The bound is inclusive, so this adds one more segment than the limit, and the path is over it
  // whether or not the opening move counts.
  for (std::size_t i = 0; i <= svg::ImportLimits::maxPathSegments; ++i)
    path += "h1";
  path += "\"/></svg>";
  EXPECT_NE(warningsOf(path).find("segments; the rest is left out"), std::string::npos);

  // A PNG header claiming 1000000 by 1000000 pixels.
  const std::string image =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"><image width=\"10\" "
      "height=\"10\" "
      "href=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAPQkAAD0JACAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/"
      "iZk9HQAAAABJRU5ErkJggg==\"/></svg>";
  EXPECT_NE(warningsOf(image).find("pixels is larger than the limit; left out"), std::string::npos);
}

}  // namespace
}  // namespace lumetra

namespace lumetra {
namespace {

// An accepted document gives an empty string, in which no expected text is found, so the caller's
// check fails. Exceptions of other types pass through and fail the test too.
std::string errorOf(const std::string& json) {
  try {
    json::parseDocument(json, "limits.json");
  } catch (const json::ImportError& error) {
    return error.what();
  }
  return "";
}

TEST(ImportLimits, JsonPathsAndImagesHaveTheSameLimits) {
  std::string path =
      R"({"format":"lumetra-document","version":1,"layers":[{"title":"L","art":[{"kind":"path","segments":[)";
  // Only the first segment goes without a comma, which keeps the array valid JSON at one segment
  // over the limit.
  for (std::size_t i = 0; i <= json::maxPathSegments; ++i)
    path += (i ? ",[0,0]" : "[0,0]");
  path += "]}]}]}";
  EXPECT_NE(errorOf(path).find("a path has more than 1000000 segments"), std::string::npos);

  // The declared sides make 20000 x 20000 = 400000000 pixels.
  const std::string image = R"({"format":"lumetra-document","version":1,"layers":[{"title":"L","art":[)"
                            R"({"kind":"placed","image":{"file":"a.png","width":20000,"height":20000}}]}]})";
  EXPECT_NE(errorOf(image).find("pixels is larger than the limit"), std::string::npos);
}

}  // namespace
}  // namespace lumetra
