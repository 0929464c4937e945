/*
 * Splits a data URI into its media type and its decoded bytes. The text before the first comma is
 * the header, compared in lower case; the body after it keeps its case, because base64 gives upper
 * and lower case letters different values. Percent escapes are undone first, and base64 is decoded
 * from the result when the header ends in ";base64".
 */
#include "app/svg/images/DataUri.h"

#include <cctype>

namespace lumetra::svg {

namespace {

int base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  // Takes the URL-safe alphabet as well, where - and _ stand in for + and /.
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Padding is optional and its length is not checked, but data after it is an error.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 3 / 4);
  unsigned buffer = 0;
  int bits = 0;
  bool isPadding = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;  // line-wrapped data is common
    if (c == '=') {
      isPadding = true;
      continue;
    }
    const int value = base64Value(c);
    if (value < 0 || isPadding) return std::nullopt;
    // Old bits run off the top of the unsigned value harmlessly, since their bytes have already
    // been written.
    buffer = (buffer << 6) | unsigned(value);
    bits += 6;
    // At most one byte is ready per character. "TWE=" gives 6, 12 and 18 bits in turn, so two
    // bytes come out, 0x4D and 0x61, and the last two bits are dropped.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(std::uint8_t((buffer >> bits) & 0xff));
    }
  }
  if (bits >= 6) return std::nullopt;  // a lone sixth character carries no whole byte
  return out;
}

// Cannot fail: a percent sign without two hex digits after it is kept as a plain character, so
// "100%" stays as it is.
std::vector<std::uint8_t> decodePercent(std::string_view text) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out.push_back(std::uint8_t(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      // The loop's own increment steps over the third character of the escape.
      i += 2;
    } else {
      out.push_back(std::uint8_t(text[i]));
    }
  }
  return out;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<DataUri> parseDataUri(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  if (lowered(text.substr(0, 5)) != "data:") return std::nullopt;
  text.remove_prefix(5);
  const auto comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string header = lowered(text.substr(0, comma));
  const std::string_view body = text.substr(comma + 1);
  bool isBase64 = false;
  if (header.size() >= 7 && header.ends_with(";base64")) {
    isBase64 = true;
    // Cuts the marker off, so that only the media type and its parameters remain.
    header.resize(header.size() - 7);
  }
  DataUri uri;
  // Parameters are dropped: "image/PNG;charset=x" leaves "image/png". Without a semicolon, find
  // returns npos and the whole header is taken.
  std::string mediaType = header.substr(0, header.find(';'));
  while (!mediaType.empty() && std::isspace(static_cast<unsigned char>(mediaType.back())))
    mediaType.pop_back();
  while (!mediaType.empty() && std::isspace(static_cast<unsigned char>(mediaType.front())))
    mediaType.erase(0, 1);
  uri.mediaType = mediaType.empty() ? "text/plain" : mediaType;
  if (isBase64) {
    // Percent escapes may wrap base64 too.
    const std::vector<std::uint8_t> unescaped = decodePercent(body);
    auto bytes = decodeBase64(std::string_view(reinterpret_cast<const char*>(unescaped.data()), unescaped.size()));
    if (!bytes) return std::nullopt;
    uri.bytes = std::move(*bytes);
  } else {
    uri.bytes = decodePercent(body);
  }
  return uri;
}

}  // namespace lumetra::svg
