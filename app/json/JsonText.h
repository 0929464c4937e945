// JSON text to a value tree, with syntax errors placed at their line and column.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lumetra::json {

// Keeps object members in file order: effect parameters are ordered, and dumps read naturally.
using Json = nlohmann::ordered_json;

// Throws ImportError with file, line and column when the text is not JSON.
Json parseJsonText(std::string_view text, const std::string& fileName);

// Line and column (from 1, columns in characters) of the byte at offset in text.
struct TextPosition {
  int line = 1;
  int column = 1;
};
TextPosition positionOf(std::string_view text, std::size_t offset);

}  // namespace lumetra::json
