/*
 * Turns image bytes into data: URLs and supplies the two steps that come before: reading a file
 * within a size limit and telling the image type from its leading bytes. A caller can pass the
 * result of readFileBytes to sniffImageType, then both type and bytes to dataUrl. The functions
 * share no state, and failure is reported as an empty optional or an empty string.
 */
#include "app/render/DataUrl.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace lumetra::render {
namespace {

// The cast matters where char is signed: 0x89 would otherwise be negative and never equal the byte
// 137.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                    [](char expected, std::uint8_t actual) { return static_cast<std::uint8_t>(expected) == actual; });
}

void appendBase64(std::string& out, std::span<const std::uint8_t> bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes make 24 bits, cut into four 6-bit indices: "Man" is 0x4D616E, giving 19, 22, 5,
    // 46 and so "TWFu".
    const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += alphabet[group >> 18 & 63];
    out += alphabet[group >> 12 & 63];
    out += alphabet[group >> 6 & 63];
    out += alphabet[group & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // One or two bytes remain and the missing ones count as zero bits; "M" becomes "TQ==" and "Ma"
  // becomes "TWE=".
  const std::uint32_t group = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
  out += alphabet[group >> 18 & 63];
  out += alphabet[group >> 12 & 63];
  out += rest == 2 ? alphabet[group >> 6 & 63] : '=';
  out += '=';
}

}  // namespace

std::string dataUrl(std::string_view mimeType, std::span<const std::uint8_t> bytes) {
  std::string url = "data:";
  url += mimeType;
  url += ";base64,";
  // Every started group of three takes four characters, so 4 bytes need (4 + 2) / 3 * 4 = 8.
  url.reserve(url.size() + (bytes.size() + 2) / 3 * 4);
  appendBase64(url, bytes);
  return url;
}

std::string sniffImageType(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return "image/png";
  if (startsWith(bytes, "\xff\xd8\xff")) return "image/jpeg";
  if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return "image/gif";
  // A RIFF file has a four-byte length between the two tags. The size test must come before
  // subspan(8), which needs at least 8 bytes.
  if (startsWith(bytes, "RIFF") && bytes.size() >= 12 && startsWith(bytes.subspan(8), "WEBP")) return "image/webp";
  // An SVG file starts with markup, after an optional byte-order mark and white space.
  std::span<const std::uint8_t> text = bytes;
  if (startsWith(text, "\xef\xbb\xbf")) text = text.subspan(3);
  while (!text.empty() && (text[0] == ' ' || text[0] == '\t' || text[0] == '\r' || text[0] == '\n')) {
    text = text.subspan(1);
  }
  if (startsWith(text, "<?xml") || startsWith(text, "<svg") || startsWith(text, "<!DOCTYPE svg"))
    return "image/svg+xml";
  return {};
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::uintmax_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The limit is checked before the buffer is allocated.
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  // A file that has shrunk since its size was taken fails here; an empty one succeeds with an
  // empty vector.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lumetra::render
