/*
 * Converts UTF-8 text to UTF-16 by decoding one character at a time and writing it as one unit or
 * a surrogate pair.
 */
#include "host/UnicodeString.h"

namespace ai {
namespace {

constexpr char32_t replacement = 0xFFFD;

// The character that starts at text[at], advancing at past it; a malformed, overlong or surrogate
// sequence is one replacement character for its first byte.
char32_t nextCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int following = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  // C0 and C1 are left out because they could only start overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    following = 1, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    following = 2, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    following = 3, value = lead & 0x07, smallest = 0x10000;
  } else {
    return replacement;
  }
  // A separate position keeps at just past the lead byte on failure, so decoding resumes with the
  // next byte.
  size_t next = at;
  for (int i = 0; i < following; ++i, ++next) {
    if (next >= text.size()) return replacement;
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0) != 0x80) return replacement;
    value = (value << 6) | (byte & 0x3F);
  }
  // The bytes E0 80 80 decode to 0, below the smallest three-byte value 0x800, and are refused.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return replacement;
  at = next;
  return value;
}

}  // namespace

std::u16string UnicodeString::as_UTF16() const {
  std::u16string wide;
  // UTF-16 never needs more units than UTF-8 needs bytes.
  wide.reserve(text_.size());
  for (size_t at = 0; at < text_.size();) {
    const char32_t character = nextCharacter(text_, at);
    if (character < 0x10000) {
      wide += static_cast<char16_t>(character);
    } else {
      // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
      wide += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      wide += static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
    }
  }
  return wide;
}

}  // namespace ai
