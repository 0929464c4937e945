#pragma once
// The kind and pixel size of PNG, JPEG, GIF and WebP files, read from their headers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lumetra::svg {

struct ImageHeader {
  std::string mimeType;  // "image/png", "image/jpeg", "image/gif" or "image/webp"
  int width = 0;
  int height = 0;
};

// Nothing for other formats and for headers that are cut short or claim no pixels.
std::optional<ImageHeader> readImageHeader(std::span<const std::uint8_t> bytes);

}  // namespace lumetra::svg
