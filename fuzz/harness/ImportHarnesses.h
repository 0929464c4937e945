// The import steps the import and export harnesses share.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/model/Document.h"

namespace lumetra::fuzz {

// The imported document, or nothing when the importer refused the input with its ImportError.
std::optional<model::Document> importSvgInput(std::string_view input, const std::filesystem::path& path);
std::optional<model::Document> importJsonInput(std::string_view input, const std::filesystem::path& path);

}  // namespace lumetra::fuzz
