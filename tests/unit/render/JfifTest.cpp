// The density of a JPEG's JFIF header.
#include <gtest/gtest.h>

#include "app/render/Jfif.h"

namespace lumetra::render {
namespace {

// Tests reading the density from the start of a JPEG and turning it into horizontal dots per inch.
// The builder lays out a complete 20-byte JFIF opening with the density in big-endian order, and
// the test damages copies of it for the failing cases. Each table row runs through both functions
// in turn, the second taking the optional result of the first.
std::vector<std::uint8_t> jfifHeader(std::uint8_t units, std::uint16_t x, std::uint16_t y) {
  return {0xff,
          0xd8,
          0xff,
          0xe0,
          0x00,
          0x10,
          'J',
          'F',
          'I',
          'F',
          0x00,
          0x01,
          0x02,
          units,
          static_cast<std::uint8_t>(x >> 8),
          static_cast<std::uint8_t>(x),
          static_cast<std::uint8_t>(y >> 8),
          static_cast<std::uint8_t>(y),
          0x00,
          0x00};
}

TEST(Jfif, DensityAndDotsPerInch) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::optional<JfifDensity> density;
    double dotsPerInch;
  };
  std::vector<std::uint8_t> exif = jfifHeader(1, 300, 300);
  // Turns the APP0 marker into APP1, the segment that carries Exif data.
  exif[3] = 0xe1;
  std::vector<std::uint8_t> shortSegment = jfifHeader(1, 300, 300);
  // The declared length covers its own 2 bytes, the 5 of the identifier and 1 of the version, so
  // the segment ends before the density although the bytes are still there.
  shortSegment[5] = 0x08;
  std::vector<std::uint8_t> cutShort = jfifHeader(1, 300, 300);
  // Drops the last 3 bytes, including the low byte of the vertical density at index 17.
  cutShort.resize(17);
  const Case cases[] = {
      {"dots per inch", jfifHeader(1, 300, 150), JfifDensity{1, 300, 150}, 300},
      {"dots per centimetre", jfifHeader(2, 100, 100), JfifDensity{2, 100, 100}, 254},
      {"aspect ratio only", jfifHeader(0, 1, 1), JfifDensity{0, 1, 1}, 72},
      {"a density of 0", jfifHeader(1, 0, 0), JfifDensity{1, 0, 0}, 72},
      {"an unknown unit", jfifHeader(7, 300, 300), JfifDensity{7, 300, 300}, 72},
      {"big-endian", jfifHeader(1, 0x0201, 1), JfifDensity{1, 513, 1}, 513},
      {"an Exif segment first", exif, std::nullopt, 72},
      {"a segment too short for the density", shortSegment, std::nullopt, 72},
      {"cut short", cutShort, std::nullopt, 72},
      {"a PNG", {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 1}, std::nullopt, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<JfifDensity> density = readJfifDensity(c.bytes);
    EXPECT_EQ(density, c.density);
    // Only the horizontal value counts: 300 by 150 gives 300. Dots per centimetre are multiplied
    // by 2.54, so 100 gives 254. No density, a density of 0 or a unit other than 1 and 2 falls
    // back to 72.
    EXPECT_DOUBLE_EQ(horizontalDotsPerInch(density), c.dotsPerInch);
  }
}

}  // namespace
}  // namespace lumetra::render
