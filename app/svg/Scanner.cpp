#include "app/svg/Scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumetra::svg {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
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

void Scanner::skipCommaSpaces() {
    skipSpaces();
    if (consume(',')) skipSpaces();
}

bool Scanner::consume(char c) {
    if (peek() != c || atEnd()) return false;
    ++pos_;
    return true;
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
    std::size_t i = pos_;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) ++i;
    const std::size_t mantissa = i;
    while (i < text_.size() && isDigit(text_[i])) ++i;
    if (i < text_.size() && text_[i] == '.' && i + 1 < text_.size() && isDigit(text_[i + 1])) {
        ++i;
        while (i < text_.size() && isDigit(text_[i])) ++i;
    } else if (i < text_.size() && text_[i] == '.' && i > mantissa) {
        ++i; // "5." is a number in the path grammar
    }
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
    // from_chars rejects a leading '+'.
    const char* first = text_.data() + start + (text_[start] == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, text_.data() + i, value);
    if (error != std::errc() || !std::isfinite(value)) {
        pos_ = start;
        return std::nullopt;
    }
    pos_ = std::size_t(end - text_.data());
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
        const bool isWordChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) ||
                                c == '-' || c == '_' || c == '%';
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

} // namespace lumetra::svg
