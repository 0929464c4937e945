// The two importers over untrusted bytes: a sane document, or a clean import error, and nothing else.
#include "fuzz/harness/ImportHarnesses.h"

#include "app/json/JsonReader.h"
#include "app/svg/document/SvgImporter.h"
#include "fuzz/harness/Harnesses.h"
#include "fuzz/harness/ModelChecks.h"

namespace lumetra::fuzz {

std::optional<model::Document> importSvgInput(std::string_view input, const std::filesystem::path& path) {
  svg::Diagnostics diagnostics;
  try {
    model::Document document = svg::importSvgText(std::string(input), path, diagnostics);
    requireSaneDocument(document);
    return document;
  } catch (const svg::ImportError& error) {
    require(!error.message().empty(), "import error without a message");
    return std::nullopt;
  }
}

void fuzzSvgImport(std::string_view input) {
  // The path names a folder without files, so relative image names find nothing.
  (void)importSvgInput(input, "/nonexistent-lumetra-fuzz/input.svg");
}

std::optional<model::Document> importJsonInput(std::string_view input, const std::filesystem::path& path) {
  try {
    model::Document document = json::parseDocument(input, path.string()).document;
    requireSaneDocument(document);
    return document;
  } catch (const json::ImportError& error) {
    require(!error.message().empty(), "import error without a message");
    return std::nullopt;
  }
}

void fuzzJsonImport(std::string_view input) {
  (void)importJsonInput(input, "/nonexistent-lumetra-fuzz/input.json");
}

}  // namespace lumetra::fuzz
