// Opens a document file with the importer its extension names.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/model/Document.h"

namespace lumetra::cli {

struct LoadedDocument {
  model::Document document;
  std::vector<std::string> warnings;
};

// Throws std::runtime_error whose text names the file (and line where known) and the problem.
LoadedDocument loadDocument(const std::filesystem::path& input);

}  // namespace lumetra::cli
