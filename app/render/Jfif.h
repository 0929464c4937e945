// The density that a JPEG's JFIF header records.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace lumetra::render {

struct JfifDensity {
  int units = 0;  // 0 aspect ratio only, 1 dots per inch, 2 dots per centimetre
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  bool operator==(const JfifDensity&) const = default;
};

// The density of the JFIF segment that must follow the start-of-image marker; nothing when the
// bytes do not begin that way.
std::optional<JfifDensity> readJfifDensity(std::span<const std::uint8_t> jpeg);

// Horizontal dots per inch. No density, an aspect ratio only, an unknown unit or a density of 0
// (which would scale the image infinitely) count as 72, one pixel per point.
double horizontalDotsPerInch(const std::optional<JfifDensity>& density);

}  // namespace lumetra::render
