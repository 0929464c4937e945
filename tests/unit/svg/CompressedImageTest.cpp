/*
 * Checks that gzip-compressed SVG images are inflated and imported, and that damaged or oversized
 * streams yield nothing. The import test goes through fixtures, the other calls the inflater
 * directly on streams that gzipped makes with zlib.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

#include "ImportFixture.h"
#include "app/svg/document/Gzip.h"

namespace lumetra::svg::testing {
namespace {

using Points = std::vector<model::Point>;

std::vector<std::uint8_t> gzipped(const std::string& text) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // The bound holds the whole result, so a single deflate call with Z_FINISH must reach the end of
  // the stream.
  std::vector<std::uint8_t> out(deflateBound(&stream, uLong(text.size())));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = uInt(text.size());
  stream.next_out = out.data();
  stream.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

TEST(SvgImportCompressedImages, EmbeddedAndLinkedSvgzAreInflatedAndImported) {
  const auto imported = importFixture("image-svgz-embedded-file-and-cut.svg");
  // The 2 × 1 view box fills the 40 × 20 image at (10, 10); the linked 1 × 1 one fills 10 × 10 at (60, 0).
  EXPECT_EQ(anchors(imported.art("zipped")), (Points{{10, -10}, {50, -10}, {50, -30}, {10, -30}}));
  // Artwork y runs upwards, so SVG rows 0 to 10 become 0 to -10.
  EXPECT_EQ(anchors(imported.art("zipped-file")), (Points{{60, 0}, {70, 0}, {70, -10}, {60, -10}}));
  EXPECT_TRUE(imported.warned("the compressed SVG image is corrupt"));
  EXPECT_FALSE(imported.has("cut-short"));
}

TEST(SvgImportCompressedImages, InflatingStopsAtTruncationCorruptionAndTheSizeLimit) {
  const std::string text(100'000, 'x');
  const auto whole = gzipped(text);
  ASSERT_TRUE(isGzip(whole));
  // A limit equal to the inflated size is still accepted; the case with one byte less is refused.
  EXPECT_EQ(inflateGzip(whole, text.size()), text);

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t limit;
  };
  auto corrupt = whole;
  corrupt[corrupt.size() / 2] ^= 0xff;
  auto badChecksum = whole;
  // The stream ends in four bytes of CRC and four of length, so size - 6 is the third CRC byte.
  // The data itself still inflates completely, and only comparing the checksum can reject it.
  badChecksum[badChecksum.size() - 6] ^= 0x01;  // inside the CRC-32 trailer
  const Case cases[] = {
      {"cut short", std::vector<std::uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)), text.size()},
      {"only the header", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 10), text.size()},
      {"corrupt data", corrupt, text.size()},
      {"wrong checksum", badChecksum, text.size()},
      {"inflates past the limit", whole, text.size() - 1},
      {"not gzip at all", std::vector<std::uint8_t>{'<', 's', 'v', 'g'}, text.size()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(inflateGzip(c.bytes, c.limit), std::nullopt) << c.name;
}

}  // namespace
}  // namespace lumetra::svg::testing
