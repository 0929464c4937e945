// UTF-8 text as code points with their byte offsets.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::text {

struct CodePoint {
  char32_t value = 0;
  size_t offset = 0;  // of its first byte
  size_t length = 0;  // in bytes
};

// A malformed sequence reads as U+FFFD, one byte at a time, as browsers decode it.
std::vector<CodePoint> decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t value);

}  // namespace lumetra::text
