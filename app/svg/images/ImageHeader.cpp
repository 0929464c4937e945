/*
 * Recognises four raster formats by their leading bytes and reads the pixel size without decoding
 * any picture data. readImageHeader offers the bytes to one reader per format and takes the first
 * answer. Each reader checks the length and signature before it touches a size field, then hands
 * the numbers to sized, which is the only place a result is made and so enforces the range for all
 * of them.
 */
#include "app/svg/images/ImageHeader.h"

namespace lumetra::svg {

namespace {

// Does no bounds check; the caller must have made sure that at + count lies within the data. The
// bytes 01 90 give 400.
unsigned bigEndian(std::span<const std::uint8_t> b, std::size_t at, int count) {
  unsigned value = 0;
  for (int i = 0; i < count; ++i)
    value = (value << 8) | b[at + std::size_t(i)];
  return value;
}

constexpr unsigned maxSide = 1u << 20;  // larger is no picture but a broken header

std::optional<ImageHeader> sized(const char* type, unsigned width, unsigned height) {
  // The upper bound also keeps the conversion to int below from overflowing.
  if (width == 0 || height == 0 || width > maxSide || height > maxSide) return std::nullopt;
  return ImageHeader{type, int(width), int(height)};
}

std::optional<ImageHeader> png(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t signature[] = {137, 80, 78, 71, 13, 10, 26, 10};
  // The last size byte read is at offset 23: 8 bytes of signature, 4 of chunk length, 4 of chunk
  // type, then width and height.
  if (b.size() < 24) return std::nullopt;
  for (std::size_t i = 0; i < 8; ++i)
    if (b[i] != signature[i]) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  return sized("image/png", bigEndian(b, 16, 4), bigEndian(b, 20, 4));
}

std::optional<ImageHeader> jpeg(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill bytes
      ++at;
      continue;
    }
    // These markers stand alone with no length field, so reading one would take the following
    // bytes for a length.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const unsigned length = bigEndian(b, at + 2, 2);
    if (length < 2) return std::nullopt;
    // Start-of-frame markers carry the size; C4, C8 and CC are other tables.
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // The height fills offsets 5 and 6 from the marker and the width 7 and 8, so nine bytes are
      // needed. The height comes first, hence the swapped order in the call below.
      if (at + 9 > b.size()) return std::nullopt;
      return sized("image/jpeg", bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2));
    }
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // is followed by one at 20.
    at += 2 + length;
  }
  return std::nullopt;
}

// The last byte is the most significant, so 90 01 gives 400. Bounds are again the caller's duty.
unsigned littleEndian(std::span<const std::uint8_t> b, std::size_t at, int count) {
  unsigned value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | b[at + std::size_t(i)];
  return value;
}

bool startsWith(std::span<const std::uint8_t> b, std::size_t at, std::string_view text) {
  if (b.size() < at + text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (b[at + i] != static_cast<std::uint8_t>(text[i])) return false;
  return true;
}

std::optional<ImageHeader> gif(std::span<const std::uint8_t> b) {
  if (b.size() < 10 || !(startsWith(b, 0, "GIF87a") || startsWith(b, 0, "GIF89a"))) return std::nullopt;
  return sized("image/gif", littleEndian(b, 6, 2), littleEndian(b, 8, 2));
}

// The first chunk of a WebP file gives the size: lossy, lossless or the extended format's canvas.
std::optional<ImageHeader> webp(std::span<const std::uint8_t> b) {
  if (b.size() < 30 || !startsWith(b, 0, "RIFF") || !startsWith(b, 8, "WEBP")) return std::nullopt;
  if (startsWith(b, 12, "VP8 ")) {
    if (b[23] != 0x9d || b[24] != 0x01 || b[25] != 0x2a) return std::nullopt;
    // Only the low 14 bits of each field are the size; the upper two hold a scaling hint.
    return sized("image/webp", littleEndian(b, 26, 2) & 0x3fff, littleEndian(b, 28, 2) & 0x3fff);
  }
  if (startsWith(b, 12, "VP8L")) {
    if (b[20] != 0x2f) return std::nullopt;
    const unsigned bits = littleEndian(b, 21, 4);
    // Both sides are stored less one, packed in 14 bits each: 4899215 is 299 * 16384 + 399, which
    // gives 400 by 300.
    return sized("image/webp", (bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
  }
  if (startsWith(b, 12, "VP8X")) return sized("image/webp", littleEndian(b, 24, 3) + 1, littleEndian(b, 27, 3) + 1);
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::span<const std::uint8_t> bytes) {
  // A further format needs a reader with this same signature, or the list's type cannot be
  // deduced.
  for (auto read : {png, jpeg, gif, webp})
    if (auto header = read(bytes)) return header;
  return std::nullopt;
}

}  // namespace lumetra::svg
