/*
 * Checks the conversion of UTF-8 text to UTF-16 by a table of inputs, from plain ASCII to
 * malformed sequences.
 */
#include <gtest/gtest.h>

#include "host/UnicodeString.h"

namespace ai {
namespace {

TEST(UnicodeString, Utf16OfUtf8TextWithReplacementForBrokenBytes) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string expected;
  };
  // F0 9F 8E A8 is U+1F3A8; less 0x10000 that leaves 0xF3A8, whose upper bits 0x3C and lower ten
  // bits 0x3A8 give D83C DFA8. Each byte of a malformed sequence becomes its own U+FFFD, so E2 82
  // gives two.
  const Case cases[] = {
      {"ascii path", "C:\\Pages\\page.html", u"C:\\Pages\\page.html"},
      {"two and three bytes",
       "\xC3\x9C"
       "bersicht-\xCF\x80-\xE2\x82\xAC",
       u"\u00DCbersicht-\u03C0-\u20AC"},
      {"four bytes as a surrogate pair", "\xF0\x9F\x8E\xA8.html", u"\xD83C\xDFA8.html"},
      {"largest character", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut-off sequence at the end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
      {"cut-off sequence before ASCII", "\xE2\x82z", u"\uFFFD\uFFFDz"},
      {"overlong form of '/'", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnicodeString(c.utf8).as_UTF16(), c.expected) << c.name;
}

}  // namespace
}  // namespace ai
