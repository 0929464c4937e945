/*
 * Escapes text byte by byte for a script string, and font families for a CSS string inside one.
 * The family is escaped for CSS first and for the script second, because the browser undoes the
 * script layer first. Bytes from 0x80 up pass unchanged, except in the two line separators.
 */
#include "export/art/TextLiteral.h"

namespace CanvasExport {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// In UTF-8, U+2028 is E2 80 A8 and U+2029 is E2 80 A9. The length test precedes the reads of the
// later bytes, so a sequence cut off at the end is copied as it is.
bool isLineSeparator(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xE2 && i + 2 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) == 0x80 &&
         (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9);
}

void appendControl(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\v': out += "\\v"; return;
    default:
      // Always two digits, so a digit that follows in the text can't join the escape: 0x1B becomes
      // \x1B.
      out += "\\x";
      out += hexDigits[c >> 4];
      out += hexDigits[c & 15];
  }
}

}  // namespace

std::string scriptStringContent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since where char is signed, bytes above 0x7F would be negative and pass for
    // control characters.
    const auto c = static_cast<unsigned char>(text[i]);
    if (isLineSeparator(text, i)) {
      out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
      i += 2;
    } else if (c < 0x20 || c == 0x7f) {
      appendControl(out, c);
    } else if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '<' && (text.substr(i + 1, 1) == "/" || text.substr(i + 1, 3) == "!--")) {
      // "<\/" and "<\!--" read the same to the script and never close or confuse the element.
      out += "<\\";
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string fontFamilyContent(std::string_view family) {
  std::string css;
  css.reserve(family.size());
  for (const char ch : family) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f) {
      // A CSS escape by code point; the blank ends it.
      css += '\\';
      // No leading zero: 0x09 gives \9 and 0x1F gives \1F, each with its closing blank.
      if (c >= 16) css += hexDigits[c >> 4];
      css += hexDigits[c & 15];
      css += ' ';
    } else {
      if (c == '\\' || c == '\'') css += '\\';
      css += ch;
    }
  }
  // A'B is A\'B in CSS and A\\'B in the script literal, which the script reads back as A\'B.
  return scriptStringContent(css);
}

}  // namespace CanvasExport
