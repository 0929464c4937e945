#include "app/cli/DocumentLoader.h"

#include <iostream>
#include <iterator>
#include <stdexcept>

#include "app/cli/HugePageHeap.h"
#include "app/json/JsonReader.h"
#include "app/suites/PaintConversion.h"
#include "app/svg/document/SvgImporter.h"

namespace lumetra::cli {
namespace {

std::string lowerExtension(const std::filesystem::path& input) {
  std::string extension = input.extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

void addSvgWarnings(const svg::Diagnostics& diagnostics, std::vector<std::string>& warnings) {
  for (const auto& warning : diagnostics.warnings())
    warnings.push_back(svg::formatDiagnostic(warning.location, warning.message));
  if (diagnostics.droppedCount() > 0)
    warnings.push_back(std::to_string(diagnostics.droppedCount()) + " more warnings not shown");
}

// Names the piped drawing in messages; relative image names resolve against the working folder.
constexpr const char* stdinName = "<stdin>";

// The SVG importer leaves such files out as it reads; a JSON document names them as they are.
void leaveOutJsonFilesOutside(LoadedDocument& loaded, model::FileAccess access, const std::filesystem::path& folder,
                              const std::string& name) {
  access.allow(folder);
  for (const std::string& file : model::leaveOutFilesOutside(loaded.document, access))
    loaded.warnings.push_back(name + ": image file '" + file + "' " + model::outsideTheFolder);
}

// A drawing piped in has no name to tell its kind by: JSON starts with a brace, anything else is
// read as SVG (compressed or not).
LoadedDocument loadStandardInput(model::FileAccess files, model::PageFormat format) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  files.allow(folder);
  std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  if (std::cin.bad()) throw std::runtime_error(std::string(stdinName) + ": cannot read standard input");
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  LoadedDocument loaded;
  if (first != std::string::npos && text[first] == '{') {
    json::ReadResult result = json::parseDocument(text, stdinName);
    loaded.document = std::move(result.document);
    loaded.warnings = std::move(result.warnings);
    leaveOutJsonFilesOutside(loaded, files, folder, stdinName);
    return loaded;
  }
  svg::Diagnostics diagnostics;
  loaded.document = svg::importSvgText(std::move(text), stdinName, diagnostics, files, format);
  addSvgWarnings(diagnostics, loaded.warnings);
  return loaded;
}

LoadedDocument loadFile(const std::filesystem::path& input, const model::FileAccess& files, model::PageFormat format) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(input, error)) {
    throw std::runtime_error(input.string() + ": " +
                             (std::filesystem::exists(input, error) ? "not a regular file" : "no such file"));
  }
  // The model of a large document takes about ten times the file's size.
  reserveHugePageHeap(10 * std::filesystem::file_size(input, error));
  LoadedDocument loaded;
  const std::string extension = lowerExtension(input);
  if (extension == ".svg" || extension == ".svgz") {
    svg::Diagnostics diagnostics;
    loaded.document = svg::importSvg(input, diagnostics, files, format);
    addSvgWarnings(diagnostics, loaded.warnings);
  } else if (extension == ".json") {
    json::ReadResult result = json::readDocument(input);
    loaded.document = std::move(result.document);
    loaded.warnings = std::move(result.warnings);
    leaveOutJsonFilesOutside(loaded, files, input.parent_path(), input.string());
  } else {
    throw std::runtime_error(input.string() + ": unknown document type '" + extension +
                             "' (expected .svg, .svgz or .json)");
  }
  return loaded;
}

}  // namespace

LoadedDocument loadDocument(const std::filesystem::path& input, const model::FileAccess& files, bool isForModernPage) {
  const auto format = isForModernPage ? model::PageFormat::Modern : model::PageFormat::Specified;
  LoadedDocument loaded = input == "-" ? loadStandardInput(files, format) : loadFile(input, files, format);
  // Any document is marked for the modern page; an SVG was imported for it as well.
  if (isForModernPage) loaded.document.pageFormat = model::PageFormat::Modern;
  // Only the modern page draws dashes.
  if (loaded.document.pageFormat == model::PageFormat::Modern) {
    const std::string name = input == "-" ? stdinName : input.string();
    for (const std::string& warning : suites::cutDashArrayWarnings(loaded.document))
      loaded.warnings.push_back(name + ": " + warning);
  }
  return loaded;
}

}  // namespace lumetra::cli
