#include "app/cli/DocumentLoader.h"

#include <stdexcept>

#include "app/cli/HugePageHeap.h"
#include "app/json/JsonReader.h"
#include "app/svg/document/SvgImporter.h"

namespace lumetra::cli {
namespace {

std::string lowerExtension(const std::filesystem::path& input) {
  std::string extension = input.extension().string();
  for (char& c : extension)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

LoadedDocument loadDocument(const std::filesystem::path& input, const model::FileAccess& files) {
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
    loaded.document = svg::importSvg(input, diagnostics, files);
    for (const auto& warning : diagnostics.warnings()) {
      loaded.warnings.push_back(svg::formatDiagnostic(warning.location, warning.message));
    }
    if (diagnostics.droppedCount() > 0) {
      loaded.warnings.push_back(std::to_string(diagnostics.droppedCount()) + " more warnings not shown");
    }
  } else if (extension == ".json") {
    json::ReadResult result = json::readDocument(input);
    loaded.document = std::move(result.document);
    loaded.warnings = std::move(result.warnings);
    // The SVG importer leaves such files out as it reads; a JSON document names them as they are.
    model::FileAccess access = files;
    access.allow(input.parent_path());
    for (const std::string& file : model::leaveOutFilesOutside(loaded.document, access)) {
      loaded.warnings.push_back(input.string() + ": image file '" + file + "' " + model::outsideTheFolder);
    }
  } else {
    throw std::runtime_error(input.string() + ": unknown document type '" + extension +
                             "' (expected .svg, .svgz or .json)");
  }
  return loaded;
}

}  // namespace lumetra::cli
