#include "app/svg/document/Scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lumetra::svg {

namespace {
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSvgSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSvgSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

bool Scanner::consumeWord(std::string_view word) {
  if (text_.size() - pos_ < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lower(text_[pos_ + i]) != lower(word[i])) return false;
  pos_ += word.size();
  return true;
}

std::optional<double> Scanner::number() {
  const std::size_t start = pos_;
  const char* const text = text_.data();
  const std::size_t size = text_.size();
  const char* const limit = text + size;
  const char* p = text + start;
  if (p < limit && (*p == '+' || *p == '-')) ++p;
  const bool isNegative = p > text + start && text[start] == '-';
  const char* const mantissaStart = p;
  // The digits are gathered while they are scanned: path data is almost all plain decimals
  // ("-12.375"), and those need no second pass.
  std::uint64_t mantissa = 0;
  for (; p < limit && isDigit(*p); ++p)
    mantissa = mantissa * 10 + std::uint64_t(*p - '0');
  const char* const point = p;
  int fractionDigits = 0;
  if (p < limit && *p == '.' && p + 1 < limit && isDigit(p[1])) {
    for (++p; p < limit && isDigit(*p); ++p, ++fractionDigits)
      mantissa = mantissa * 10 + std::uint64_t(*p - '0');
  } else if (p < limit && *p == '.' && p > mantissaStart) {
    ++p;  // "5." is a number in the path grammar
  }
  if (p == mantissaStart) return std::nullopt;
  const int digits = int(point - mantissaStart) + fractionDigits;
  // Leading zeros do not count; they are looked for only when the digits are many.
  int significantDigits = digits;
  for (const char* q = mantissaStart; significantDigits > 15 && q < p && (*q == '0' || *q == '.'); ++q)
    if (*q == '0') --significantDigits;
  std::size_t i = std::size_t(p - text);
  // An exponent only when digits follow, so "1em" and "2ex" keep their units.
  bool hasExponent = false;
  if (i < size && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < size && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < size && isDigit(text[j])) {
      while (j < size && isDigit(text[j]))
        ++j;
      i = j;
      hasExponent = true;
    }
  }
  // Digits that fit a double exactly, over an exact power of ten: one division rounds
  // correctly, as from_chars would, only faster.
  if (!hasExponent && significantDigits <= 15 && fractionDigits <= 22) {
    pos_ = i;
    const double value = double(mantissa) / exactPowersOfTen[fractionDigits];
    return isNegative ? -value : value;
  }
  // from_chars rejects a leading '+'.
  const char* first = text + start + (text[start] == '+' ? 1 : 0);
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, text + i, value);
  if (error != std::errc() || !std::isfinite(value)) {
    pos_ = start;
    return std::nullopt;
  }
  pos_ = std::size_t(end - text);
  return value;
}

std::optional<bool> Scanner::flag() {
  if (consume('0')) return false;
  if (consume('1')) return true;
  return std::nullopt;
}

std::string_view Scanner::identifier() {
  const std::size_t start = pos_;
  while (!atEnd()) {
    const char c = text_[pos_];
    const bool isWordChar =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_' || c == '%';
    if (!isWordChar) break;
    ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

std::optional<double> parseNumber(std::string_view text) {
  Scanner scanner(trim(text));
  const auto value = scanner.number();
  if (!value || !scanner.atEnd()) return std::nullopt;
  return value;
}

}  // namespace lumetra::svg
