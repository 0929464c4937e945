// Opens a document file with the importer its extension names.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "app/model/Document.h"
#include "app/model/FileAccess.h"

namespace lumetra::cli {

struct LoadedDocument {
  model::Document document;
  std::vector<std::string> warnings;
};

// Throws std::runtime_error whose text names the file (and line where known) and the problem.
// Image files come from the input's folder and below, and from the folders `files` allows. "-" reads
// the drawing from stdin, whose folder is the working folder.
// A document for the modern page: its SVG is imported for it, and any document is marked for it.
LoadedDocument loadDocument(const std::filesystem::path& input, const model::FileAccess& files = {},
                            bool isForModernPage = false);

}  // namespace lumetra::cli
