/*
 * Tells a gzip stream by its first two bytes and inflates it into a string through a fixed 16 kB
 * buffer. The text is returned only if zlib reached the end of the stream; any other outcome
 * discards what was gathered.
 */
#include "app/svg/document/Gzip.h"

#include <climits>
#include <zlib.h>

namespace lumetra::svg {

bool isGzip(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

std::optional<std::string> inflateGzip(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
  // avail_in is narrower than size_t on 64-bit platforms, so the cast below would cut a larger
  // size.
  if (!isGzip(bytes) || bytes.size() > UINT_MAX) return std::nullopt;
  z_stream stream{};
  // Adding 16 to the window bits makes zlib take a gzip header and no other.
  constexpr int gzipOnly = 16 + MAX_WBITS;
  if (inflateInit2(&stream, gzipOnly) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = uInt(bytes.size());
  std::string out;
  char chunk[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t produced = sizeof chunk - stream.avail_out;
    // Tested before appending, so out stays within maxBytes; a result of exactly maxBytes passes.
    if (out.size() + produced > maxBytes) {
      status = Z_MEM_ERROR;
      break;
    }
    out.append(chunk, produced);
    // No progress with input left means the stream ends early (Z_BUF_ERROR next time).
    if (status == Z_OK && stream.avail_in == 0 && produced < sizeof chunk) {
      status = Z_BUF_ERROR;
      break;
    }
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace lumetra::svg
