/*
 * Gets the dimensions of a PNG from its first 24 bytes without decoding the image. The file
 * overload reads just those bytes and leaves the checks to the span overload.
 */
#include "app/render/PngSize.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace lumetra::render {
namespace {

// Signature 8, chunk length 4, chunk type 4, width 4 and height 4 bytes.
constexpr size_t headerSize = 24;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, size_t at) {
  // Widened before shifting, since a byte of 128 or more shifted by 24 would not fit a signed int.
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

}  // namespace

PixelSize readPngSize(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t signature[] = {137, 80, 78, 71, 13, 10, 26, 10};
  static constexpr std::uint8_t chunk[] = {'I', 'H', 'D', 'R'};
  if (bytes.size() < headerSize || !std::equal(std::begin(signature), std::end(signature), bytes.begin()) ||
      !std::equal(std::begin(chunk), std::end(chunk), bytes.begin() + 12)) {
    return {};
  }
  return {bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

PixelSize readPngSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<std::uint8_t, headerSize> header{};
  // A file shorter than the header fails the read as a whole.
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  return readPngSize(header);
}

}  // namespace lumetra::render
