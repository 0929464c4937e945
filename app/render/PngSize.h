// The pixel size of a PNG as its header states it.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace lumetra::render {

struct PixelSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// Width and height from the IHDR chunk of the first 24 bytes; 0 by 0 when they are not a PNG header.
PixelSize readPngSize(std::span<const std::uint8_t> bytes);
// The same for a file; 0 by 0 when it cannot be read.
PixelSize readPngSize(const std::string& path);

}  // namespace lumetra::render
