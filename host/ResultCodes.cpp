/*
 * Reads a code's bytes from the top down; 0 fails at its first byte and gives "0".
 */
#include "host/ResultCodes.h"

std::string resultCodeText(AIErr code) {
  const auto value = static_cast<uint32_t>(code);
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((value >> shift) & 0xff);
    if (c < 0x20 || c > 0x7e) return std::to_string(code);
    text += c;
  }
  return "'" + text + "'";
}
