// Images embedded into the SVG as data: URLs, so the renderer never opens a file itself.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::render {

// "data:<mime>;base64,<bytes>"
std::string dataUrl(std::string_view mimeType, std::span<const std::uint8_t> bytes);

// The image type the bytes start with: PNG, JPEG, GIF, WebP or SVG; empty when none of these.
std::string sniffImageType(std::span<const std::uint8_t> bytes);

// The whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::uintmax_t maxBytes);

}  // namespace lumetra::render
