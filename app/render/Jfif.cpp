/*
 * Reads the pixel density from the fixed offsets at the start of a JPEG and converts it to dots
 * per inch. An absent header passes through as an empty optional, which the conversion accepts.
 */
#include "app/render/Jfif.h"

namespace lumetra::render {
namespace {

constexpr size_t segmentEnd = 18;  // through the vertical density
constexpr double defaultDotsPerInch = 72;

std::uint16_t bigEndian16(std::span<const std::uint8_t> bytes, size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

}  // namespace

std::optional<JfifDensity> readJfifDensity(std::span<const std::uint8_t> jpeg) {
  if (jpeg.size() < segmentEnd) return std::nullopt;
  // The segment length at offset 4 counts itself but not the four marker bytes before it, so
  // reaching offset 17 takes at least 14.
  const bool isJfif = jpeg[0] == 0xff && jpeg[1] == 0xd8 && jpeg[2] == 0xff && jpeg[3] == 0xe0 &&
                      bigEndian16(jpeg, 4) >= segmentEnd - 4 && jpeg[6] == 'J' && jpeg[7] == 'F' && jpeg[8] == 'I' &&
                      jpeg[9] == 'F' && jpeg[10] == 0;
  if (!isJfif) return std::nullopt;
  return JfifDensity{jpeg[13], bigEndian16(jpeg, 14), bigEndian16(jpeg, 16)};
}

double horizontalDotsPerInch(const std::optional<JfifDensity>& density) {
  if (!density || density->x == 0) return defaultDotsPerInch;
  if (density->units == 1) return density->x;
  // 118 dots per centimetre give 299.72 dots per inch.
  if (density->units == 2) return density->x * 2.54;
  return defaultDotsPerInch;
}

}  // namespace lumetra::render
