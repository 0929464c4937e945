/*
 * Checks Base64 in both directions: known pairs, a round trip over binary data, and a list of
 * texts the decoder must refuse by returning no value.
 */
#include <gtest/gtest.h>

#include "app/json/Base64.h"

namespace lumetra::json {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(encodeBase64(bytesOf(plain)), encoded);
    EXPECT_EQ(decodeBase64(encoded), bytesOf(plain));
  }
}

TEST(Base64, EveryByteValueSurvives) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256; ++i)
    bytes.push_back(static_cast<std::uint8_t>(255 - i));
  // These lengths leave 2, 0 and 1 bytes over after groups of three, so each form of padding is
  // met.
  for (std::size_t length : {254u, 255u, 256u}) {
    const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_EQ(decodeBase64(encodeBase64(part)), part);
  }
}

// Zh== has the length and padding of Zg==, but h is 33, which sets a bit that the single decoded
// byte has no room for. Accepting it would give two texts for the same bytes.
TEST(Base64, RejectsAnythingButCanonicalPaddedText) {
  for (const char* text : {"Zg", "Zg=", "Zg==Zg==", "Zh==", "Zm9=", "Z===", "====", "Zm9v!A==", "Zm 9", "Zm9v\n"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeBase64(text).has_value());
  }
}

}  // namespace
}  // namespace lumetra::json
