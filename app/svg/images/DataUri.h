#pragma once
// data: URIs (RFC 2397): the media type and the decoded bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::svg {

struct DataUri {
  std::string mediaType;  // lower case, without parameters; "text/plain" when absent
  std::vector<std::uint8_t> bytes;
};

// Nothing when the text is not a well-formed data: URI (bad base64 included).
std::optional<DataUri> parseDataUri(std::string_view text);

}  // namespace lumetra::svg
