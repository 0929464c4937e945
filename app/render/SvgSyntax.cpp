/*
 * Builds SVG text by appending to a string the caller owns. Numbers and text each have one
 * function that makes them valid for XML, and the attribute, matrix and region writers go through
 * these. Attribute names are written unescaped, so they must already be valid.
 */
#include "app/render/SvgSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumetra::render::svg {

void appendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) value = 0;
  // Negative zero compares equal to 0 and is replaced by the positive one.
  if (value == 0) value = 0;  // no "-0"
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are not one.
size_t utf8SequenceLength(std::string_view text, size_t i) {
  // Past the end this yields 0, which is outside every continuation range, so a sequence cut off
  // by the end of the text is rejected without a separate length check.
  const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
  const unsigned lead = byte(i);
  size_t length = 0;
  unsigned low = 0x80, high = 0xbf;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // overlong
    if (lead == 0xed) high = 0x9f;  // surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  }
  return length;
}

}  // namespace

void appendEscaped(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      // The XML parser rejects a whole document for one malformed sequence.
      const size_t length = utf8SequenceLength(text, i);
      if (length == 0) {
        // Only the one bad byte is replaced and the scan resumes at the next, so a valid character
        // after it survives.
        out += "\xEF\xBF\xBD";
      } else {
        out.append(text.substr(i, length));
        // The loop adds the last step itself: after the three bytes E2 82 AC, i moves by 2 here
        // and by 1 there.
        i += length - 1;
      }
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // XML 1.0 allows no control characters but tab, line feed and carriage return.
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
        out += c;
    }
  }
}

void appendMatrix(std::string& out, const model::Matrix& m) {
  out += "matrix(";
  const double values[] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  for (size_t i = 0; i < 6; ++i) {
    if (i > 0) out += ' ';
    appendNumber(out, values[i]);
  }
  out += ')';
}

void appendColour(std::string& out, const Rgb& rgb) {
  static constexpr char digits[] = "0123456789abcdef";
  out += '#';
  for (const double channel : {rgb.red, rgb.green, rgb.blue}) {
    // Clamping keeps the level within 0 to 255 and so within two digits; a channel of 0.5 gives
    // 127.5, rounded to 128 and written "80".
    const int level = static_cast<int>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    out += digits[level >> 4];
    out += digits[level & 15];
  }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendEscaped(out, value);
  out += '"';
}

void appendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendNumber(out, value);
  out += '"';
}

void appendMatrixAttribute(std::string& out, std::string_view name, const model::Matrix& matrix) {
  out += ' ';
  out += name;
  out += "=\"";
  appendMatrix(out, matrix);
  out += '"';
}

void appendRegion(std::string& out, const model::Rect& region) {
  const bool isEmpty = region.isEmpty();
  appendAttribute(out, "x", isEmpty ? 0 : region.left);
  // Artwork y points up, so bottom is the smaller value and serves as the origin, which keeps the
  // height positive. No flip is applied here.
  appendAttribute(out, "y", isEmpty ? 0 : region.bottom);
  appendAttribute(out, "width", isEmpty ? 0 : region.right - region.left);
  appendAttribute(out, "height", isEmpty ? 0 : region.top - region.bottom);
}

}  // namespace lumetra::render::svg
