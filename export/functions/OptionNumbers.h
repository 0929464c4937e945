// Numbers in layer-name option values, read as the standard string-to-number conversions read
// them (leading number of the text, 0 when there is none), but independent of the locale.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace CanvasExport {

// Sign, digits, point, exponent, or a "0x" hexadecimal real. A value that is not finite would
// write a word the page cannot read, so it counts as no number.
double readNumber(std::string_view text);
// How many characters of text readNumber reads as its number; 0 when text does not begin with a
// finite one.
size_t numberLength(std::string_view text);
// readNumber kept in single precision; 0 outside its range.
float readSingle(std::string_view text);
// The leading unsigned integer with automatic base: "0x" hexadecimal, "0" octal, else decimal.
// A minus sign negates modulo 2^32; a number too large for 32 bits gives the largest one.
uint32_t readUnsigned(std::string_view text);

}  // namespace CanvasExport
