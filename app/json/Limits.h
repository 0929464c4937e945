// The reader's hard limits, public so callers and tests can name them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace lumetra::json {

// The whole file is read and parsed in memory, which takes several times its size; the SVG
// importer's cap.
constexpr std::uintmax_t maxFileBytes = std::uintmax_t{512} << 20;

// Deeper art would only exhaust the stack of whoever walks the tree after us.
constexpr int maxArtDepth = 256;
constexpr std::size_t maxArtCount = 1'000'000;
// Coordinates beyond this are mistakes, and they would overflow the integer canvas sizes downstream.
constexpr double maxMagnitude = 1e9;
// One path of more segments, or one image of more pixels, is a broken or hostile file, not a
// drawing; the same limits as the SVG importer's.
constexpr std::size_t maxPathSegments = 1'000'000;
constexpr double maxImagePixels = 268'435'456.0;  // 16384 by 16384
// A flood of warnings from one broken file helps nobody; the rest are counted.
constexpr std::size_t maxWarnings = 200;

}  // namespace lumetra::json
