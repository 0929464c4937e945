// The SVG import step the import and export harnesses share.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/model/Document.h"

namespace lumetra::fuzz {

// The imported document, or nothing when the importer refused the input with an ImportError.
std::optional<model::Document> importSvgInput(std::string_view input, const std::filesystem::path& path);

}  // namespace lumetra::fuzz
