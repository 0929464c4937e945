// Reads the JSON form of the document model (docs/document-json.md).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/json/ImportError.h"
#include "app/json/Limits.h"
#include "app/model/Document.h"

namespace lumetra::json {

struct ReadResult {
  model::Document document;  // bounds and parents computed
  // What was read past without effect (unknown keys), as "FILE: /pointer: message" lines to show.
  std::vector<std::string> warnings;
};

// Throw ImportError for unreadable files, syntax errors (with line and column) and values the
// model cannot hold (with the value's JSON pointer). Relative image file names resolve against
// the folder of file (or of fileName).
ReadResult readDocument(const std::filesystem::path& file);
ReadResult parseDocument(std::string_view text, const std::string& fileName);

}  // namespace lumetra::json
