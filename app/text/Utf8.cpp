/*
 * Turns UTF-8 bytes into code points and back. Decoding reads a lead byte for the sequence length,
 * gathers six bits from each continuation byte, then range-checks the result; encoding picks the
 * byte count from the value's size.
 */
#include "app/text/Utf8.h"

#include <string>

namespace lumetra::text {

std::vector<CodePoint> decodeUtf8(std::string_view text) {
  std::vector<CodePoint> points;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a sequence: a stray continuation byte (0x80 to 0xBF)
    // or 0xF8 and above.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool isValid = length != 0 && i + length <= text.size();
    for (size_t k = 1; isValid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      isValid = (next >> 6) == 0x2;
      value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: C0 80 decodes to 0 in two bytes, below the 0x80 that needs
    // two, so it is rejected.
    if (isValid && (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))) {
      isValid = false;
    }
    if (!isValid) {
      value = 0xFFFD;
      // Only the lead is consumed, so the bytes after it are read afresh: E2 41 gives U+FFFD and
      // then "A".
      length = 1;
    }
    points.push_back({value, i, length});
    i += length;
  }
  return points;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

}  // namespace lumetra::text
