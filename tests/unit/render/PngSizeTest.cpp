// The PNG size read back from the header, and the pixel size the resolution rule asks for.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/render/PngRenderer.h"
#include "app/render/PngSize.h"

namespace lumetra::render {
namespace {

// Checks two sides of PNG sizing: reading width and height back from a file's header, and choosing
// the pixel size for given bounds and scale. The header tests render this tiny SVG for a genuine
// PNG, then cut or alter its first 24 bytes, which end with the height. Anything unreadable is
// reported as 0 by 0, whereas an unusable scale throws.
const char* const tinySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="3"/>)";

TEST(PngSize, HeaderGivesWidthAndHeight) {
  const std::vector<std::uint8_t> png = renderSvgToPng(tinySvg, 7, 3, 1);
  EXPECT_EQ(readPngSize(png), (PixelSize{7, 3}));

  std::vector<std::uint8_t> large(png.begin(), png.begin() + 24);
  large[16] = 0x01;  // big-endian: 16777216 + 7
  EXPECT_EQ(readPngSize(large).width, 16777223u);
}

TEST(PngSize, AnythingButAPngHeaderIsZeroByZero) {
  const std::vector<std::uint8_t> png = renderSvgToPng(tinySvg, 7, 3, 1);
  struct Case {
    const char* name;
    size_t at;  // the byte changed; npos: the header cut short instead
  };
  for (const Case& c : {Case{"short", std::string::npos}, Case{"signature", 1}, Case{"chunk name", 13}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes(png.begin(), png.begin() + 24);
    if (c.at == std::string::npos) {
      // At 23 bytes the last byte of the height is missing.
      bytes.pop_back();
    } else {
      // Flips the case of one letter: the P of the signature at index 1, or the H of IHDR at index
      // 13.
      bytes[c.at] ^= 0x20;
    }
    EXPECT_EQ(readPngSize(bytes), (PixelSize{0, 0}));
  }
}

TEST(PngSize, FileIsReadByItsPath) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "lumetra-png-size-test.png";
  const std::vector<std::uint8_t> png = renderSvgToPng(tinySvg, 7, 3, 1);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  EXPECT_EQ(readPngSize(file.string()), (PixelSize{7, 3}));
  std::filesystem::remove(file);
  // A missing file gives the same 0 by 0 as bytes that are no PNG, not an exception.
  EXPECT_EQ(readPngSize(file.string()), (PixelSize{0, 0}));
}

// The order is left, top, right, bottom with y up, so the height goes second.
model::Rect box(double width, double height) {
  return {0, height, width, 0};
}

TEST(PngSize, PixelSizeFollowsTheScaleAndStaysWithinTheSurfaceLimits) {
  struct Case {
    const char* name;
    model::Rect bounds;
    double scale;
    PixelSize expected;
  };
  // Sizes round up, except for noise as small as 0.0000001. Past a limit both sides shrink by one
  // factor: 100000 by 10 asks for 65535 by 6.55, and halving that to fit 32767 leaves 3.28,
  // rounded up to 4. Bounds without area give 1 by 1.
  const Case cases[] = {
      {"one pixel per point", box(100, 50), 1, {100, 50}},
      {"half a point wide at twice the resolution", box(0.5, 10), 2, {1, 20}},
      {"a fraction of a pixel is kept", box(10.2, 5), 1, {11, 5}},
      {"rounding noise adds no column", box(10.0000001, 5), 1, {10, 5}},
      {"wider than a surface can be", box(100000, 10), 65535.0 / 100000, {32767, 4}},
      {"too many pixels in all", box(20000, 20000), 1, {11586, 11586}},
      {"no width", box(0, 10), 1, {1, 1}},
      {"empty", model::Rect{}, 1, {1, 1}},
      {"no width and an undefined scale", box(0, 10), std::nan(""), {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pixelSizeFor(c.bounds, c.scale), c.expected);
  }
  // A scale of 0 or NaN is refused only for bounds with area; the last row of the table shows NaN
  // accepted when the width is 0.
  EXPECT_THROW(pixelSizeFor(box(10, 10), 0), std::invalid_argument);
  EXPECT_THROW(pixelSizeFor(box(10, 10), std::nan("")), std::invalid_argument);
}

}  // namespace
}  // namespace lumetra::render
