#include "app/svg/layers/LayerIdDecoding.h"

#include <cctype>

#include "app/text/Utf8.h"

namespace lumetra::svg {

namespace {

// "_xHH_" (2 to 6 hex digits) at `at`: its length, and the code point.
std::size_t escapeAt(std::string_view id, std::size_t at, unsigned& code) {
  if (id.compare(at, 2, "_x") != 0) return 0;
  std::size_t end = at + 2;
  code = 0;
  while (end < id.size() && end - at - 2 < 6 && std::isxdigit(static_cast<unsigned char>(id[end]))) {
    code = code * 16 + unsigned(std::isdigit(static_cast<unsigned char>(id[end]))
                                    ? id[end] - '0'
                                    : std::tolower(static_cast<unsigned char>(id[end])) - 'a' + 10);
    ++end;
  }
  const std::size_t digits = end - at - 2;
  if (digits < 2 || end >= id.size() || id[end] != '_' || code == 0 || code > 0x10FFFF) return 0;
  return end + 1 - at;
}

// The uniqueness suffix "_1_", "_2_"... at the very end.
std::string_view withoutUniqueSuffix(std::string_view id) {
  if (id.size() < 4 || id.back() != '_') return id;
  std::size_t start = id.size() - 1;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(id[start - 1])))
    --start;
  if (start == id.size() - 1 || start < 2 || id[start - 1] != '_') return id;
  // "_x31_" is an escape, not a suffix: it has an x before its digits.
  return id.substr(0, start - 1);
}

}  // namespace

std::string decodeLayerId(std::string_view id) {
  id = withoutUniqueSuffix(id);
  std::string out;
  for (std::size_t i = 0; i < id.size();) {
    unsigned code = 0;
    if (const std::size_t length = escapeAt(id, i, code)) {
      text::appendUtf8(out, code);
      i += length;
    } else {
      out += id[i] == '_' ? ' ' : id[i];
      ++i;
    }
  }
  return out;
}

}  // namespace lumetra::svg
