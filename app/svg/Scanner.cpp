/*
 * Reads numbers, words, flags and separators from SVG text, moving one position forward through a
 * string view. A read that fails leaves the position where it was, so callers can try another
 * reading at the same place. Numbers take a fast exact route first and fall back to from_chars.
 * The free parseNumber wraps a scanner for text that must be one number and nothing else.
 */
#include "app/svg/Scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lumetra::svg {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Plain decimals ("-12.375", no exponent) whose digits fit a double exactly: one division
// by an exact power of ten rounds correctly, as from_chars would, only faster. Path data is
// almost all such numbers.
std::optional<double> exactDecimal(std::string_view text) {
    std::size_t i = 0;
    const bool isNegative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool isFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !isFraction) {
            isFraction = true;
            continue;
        }
        // Fifteen digits stay below 2^53, so the mantissa converts to double without rounding. An
        // exponent letter also ends up here and leaves the text to from_chars.
        if (!isDigit(c) || digits >= 15) return std::nullopt;
        mantissa = mantissa * 10 + std::uint64_t(c - '0');
        // Leading zeros do not use up the digit limit but still count as decimals: "0.00125" gives
        // mantissa 125, three digits and five decimals, so 125 / 1e5.
        if (mantissa != 0) ++digits;
        if (isFraction) ++fraction;
    }
    // 1e22 is the last entry of the table and the largest power of ten a double holds exactly.
    if (fraction > 22) return std::nullopt;
    const double value = double(mantissa) / exactPowersOfTen[fraction];
    return isNegative ? -value : value;
}

} // namespace

bool isSvgSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSvgSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSvgSpace(text.back())) text.remove_suffix(1);
    return text;
}

void Scanner::skipSpaces() {
    while (!atEnd() && isSvgSpace(text_[pos_])) ++pos_;
}

// Takes one comma at most, so in "1,,2" the second comma stays and the next number fails.
void Scanner::skipCommaSpaces() {
    skipSpaces();
    if (consume(',')) skipSpaces();
}

bool Scanner::consume(char c) {
    // The end test makes this fail at the end of the text, whatever character peek gives there.
    if (peek() != c || atEnd()) return false;
    ++pos_;
    return true;
}

// Ignores ASCII case and matches a prefix only: "px" is also consumed from "pxy", and the caller
// must check what follows.
bool Scanner::consumeWord(std::string_view word) {
    if (text_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text_[pos_ + i]) != lower(word[i])) return false;
    pos_ += word.size();
    return true;
}

std::optional<double> Scanner::number() {
    const std::size_t start = pos_;
    std::size_t i = pos_;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    const std::size_t mantissa = i;
    while (i < text_.size() && isDigit(text_[i])) ++i;
    // A second point ends the number, so "1.5.5" reads as 1.5 and then .5.
    if (i < text_.size() && text_[i] == '.' && i + 1 < text_.size() && isDigit(text_[i + 1])) {
        ++i;
        while (i < text_.size() && isDigit(text_[i])) ++i;
    } else if (i < text_.size() && text_[i] == '.' && i > mantissa) {
        ++i; // "5." is a number in the path grammar
    }
    // Neither a digit nor a point with digits was found, as for "-" or "."; pos_ has not moved
    // yet.
    if (i == mantissa) return std::nullopt;
    // An exponent only when digits follow, so "1em" and "2ex" keep their units.
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
        if (j < text_.size() && isDigit(text_[j])) {
            while (j < text_.size() && isDigit(text_[j])) ++j;
            i = j;
        }
    }
    if (const auto quick = exactDecimal(text_.substr(start, i - start))) {
        pos_ = i;
        return quick;
    }
    // from_chars rejects a leading '+'.
    const char* first = text_.data() + start + (text_[start] == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, text_.data() + i, value);
    // A value out of double's range, such as 1e999, counts as no number.
    if (error != std::errc() || !std::isfinite(value)) {
        pos_ = start;
        return std::nullopt;
    }
    pos_ = std::size_t(end - text_.data());
    return value;
}

// Reads a single character, because arc flags may be written without separators: "0110" gives 0,
// then 1, and leaves "10" for number().
std::optional<bool> Scanner::flag() {
    if (consume('0')) return false;
    if (consume('1')) return true;
    return std::nullopt;
}

// Accepts '%' so that a percent sign reads like a unit name; the result is empty when no such
// character is next.
std::string_view Scanner::identifier() {
    const std::size_t start = pos_;
    while (!atEnd()) {
        const char c = text_[pos_];
        const bool isWordChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) ||
                                c == '-' || c == '_' || c == '%';
        if (!isWordChar) break;
        ++pos_;
    }
    return text_.substr(start, pos_ - start);
}

// Spaces around the number are allowed, but anything left over fails: " 12 " gives 12, "12px"
// nothing.
std::optional<double> parseNumber(std::string_view text) {
    Scanner scanner(trim(text));
    const auto value = scanner.number();
    if (!value || !scanner.atEnd()) return std::nullopt;
    return value;
}

} // namespace lumetra::svg
