// The kit's string wrapper. Our host keeps text as UTF-8, which is also its default 8-bit encoding,
// so the platform form is the text itself.
#pragma once
#include <string>
#include <string_view>

namespace ai {

class UnicodeString {
 public:
  UnicodeString() = default;
  explicit UnicodeString(std::string_view utf8) : text_(utf8) {}
  const std::string& as_UTF8() const { return text_; }
  std::string as_Platform() const { return text_; }
  // The text in UTF-16, as Windows names files; a byte that is no part of a UTF-8 character
  // becomes U+FFFD.
  std::u16string as_UTF16() const;
  bool empty() const { return text_.empty(); }
  void assign(std::string_view utf8) { text_.assign(utf8); }
  bool operator==(const UnicodeString&) const = default;

 private:
  std::string text_;
};

}  // namespace ai
