#pragma once
// gzip streams (RFC 1952), the form of .svgz documents, inflated with zlib.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace lumetra::svg {

// The two magic bytes every gzip member starts with.
bool isGzip(std::span<const std::uint8_t> bytes);

// The inflated bytes; nothing when the stream is corrupt, cut short or inflates past `maxBytes`
// (a few kilobytes can hold gigabytes of zeros).
std::optional<std::string> inflateGzip(std::span<const std::uint8_t> bytes, std::size_t maxBytes);

}  // namespace lumetra::svg
