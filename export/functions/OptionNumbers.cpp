/*
 * Reads the leading number of an option text as a double, a float or a 32-bit unsigned integer.
 * The real readers share readLeadingNumber, which finds value and length in one pass, so
 * readNumber and numberLength agree about where a number ends. readUnsigned has its own digit
 * loop, because it picks the base from the prefix and stops at the 32-bit limit instead of
 * failing. Both ways use the same test for a hexadecimal prefix, and text without a number gives
 * 0.
 */
#include "export/functions/OptionNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace CanvasExport {
namespace {

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The character after the x must be a hexadecimal digit, so "0x" alone or "0xg" counts as a plain
// 0 followed by other text, not as a hexadecimal number without digits.
bool hasHexPrefix(std::string_view text) {
  return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && isHexDigit(text[2]);
}

// Letters after f still get a value, 16 to 35, and other characters get 99. Both are at or above
// every base readUnsigned uses, so one comparison there ends the number.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// The defaults are the answer for text without a number: value 0 and length 0.
struct NumberRead {
  double value = 0;
  size_t length = 0;
};

// std::from_chars takes no "0x" prefix, so the hexadecimal branch strips sign and prefix itself
// and puts the sign back afterwards: "-0x10" reads 10 in base 16 and gives -16. The decimal branch
// passes the whole text, as from_chars handles a leading minus. Neither branch skips blanks or a
// leading plus, so " 5" and "+5" are no numbers.
NumberRead readLeadingNumber(std::string_view text) {
  const bool isNegative = text.starts_with('-');
  std::string_view digits = isNegative ? text.substr(1) : text;
  NumberRead read;
  std::from_chars_result result{text.data(), std::errc::invalid_argument};
  if (hasHexPrefix(digits)) {
    digits.remove_prefix(2);
    result = std::from_chars(digits.data(), digits.data() + digits.size(), read.value, std::chars_format::hex);
    if (isNegative) read.value = -read.value;
  } else {
    result = std::from_chars(text.data(), text.data() + text.size(), read.value, std::chars_format::general);
  }
  // from_chars accepts "inf" and "nan" as numbers, hence the separate finite test; "1e999" fails
  // with a range error. Returning an empty result resets the length too, so none of them counts as
  // read text.
  if (result.ec != std::errc() || !std::isfinite(read.value)) return {};
  // Measured from the start of text, not of digits, so that the sign and prefix count: "12px"
  // gives 2 and "-0x1F" gives 5.
  read.length = static_cast<size_t>(result.ptr - text.data());
  return read;
}

}  // namespace

double readNumber(std::string_view text) {
  return readLeadingNumber(text).value;
}

size_t numberLength(std::string_view text) {
  return readLeadingNumber(text).length;
}

// The range is tested before the cast, because converting a double beyond the float range is
// undefined: "1e39" gives 0.
float readSingle(std::string_view text) {
  const double value = readNumber(text);
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

// "010" is octal and gives 8, while "08" stops at the 8 and gives 0. Like the real reader, this
// one skips no blanks.
uint32_t readUnsigned(std::string_view text) {
  const bool isNegative = text.starts_with('-');
  if (isNegative) text.remove_prefix(1);
  int base = 10;
  if (hasHexPrefix(text)) {
    base = 16;
    text.remove_prefix(2);
  } else if (text.starts_with('0')) {
    base = 8;
  }
  constexpr uint64_t largest = std::numeric_limits<uint32_t>::max();
  uint64_t value = 0;
  for (char c : text) {
    const int digit = digitValue(c);
    if (digit >= base) break;
    value = value * base + digit;
    // Checking after each digit keeps value within 32 bits before the next multiplication, so the
    // 64-bit arithmetic cannot overflow however long the text is. The return comes before the sign
    // is applied, so "-5000000000" also gives 4294967295.
    if (value > largest) return static_cast<uint32_t>(largest);
  }
  // The subtraction wraps modulo 2^64 and the mask keeps the low 32 bits: "-5" gives 4294967291.
  return static_cast<uint32_t>(isNegative ? (0 - value) & largest : value);
}

}  // namespace CanvasExport
