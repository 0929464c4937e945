#pragma once
// Reader of SVG's attribute micro-syntaxes: numbers, flags, separators.

#include <optional>
#include <string_view>

namespace lumetra::svg {

inline bool isSvgSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  std::size_t position() const { return pos_; }
  std::string_view rest() const { return text_.substr(pos_); }
  void advance(std::size_t count = 1) { pos_ = std::min(pos_ + count, text_.size()); }

  // These three run between every two numbers of path data: inline.
  void skipSpaces() {
    while (!atEnd() && isSvgSpace(text_[pos_]))
      ++pos_;
  }
  // Spaces, then at most one comma, then spaces.
  void skipCommaSpaces() {
    skipSpaces();
    if (consume(',')) skipSpaces();
  }
  bool consume(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Case-insensitive keyword at the current position.
  bool consumeWord(std::string_view word);

  // A number by the SVG grammar (no "inf", "nan" or hex); finite or nothing.
  // On failure the position is left where it was.
  std::optional<double> number();
  // A single '0' or '1', as the arc flags are written (often without separators).
  std::optional<bool> flag();
  // An identifier made of letters, digits, '-' and '_' (units, keywords).
  std::string_view identifier();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string_view trim(std::string_view text);
// The whole text as one number, or nothing when anything else is left over.
std::optional<double> parseNumber(std::string_view text);

}  // namespace lumetra::svg
