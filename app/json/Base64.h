// Base64 (RFC 4648, with padding) for the encoded image bytes a JSON document carries inline.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::json {

std::string encodeBase64(const std::vector<std::uint8_t>& bytes);
// Nothing when the text is not canonical padded base64.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

}  // namespace lumetra::json
