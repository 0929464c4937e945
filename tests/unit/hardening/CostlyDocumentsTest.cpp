// Small documents that ask for unbounded work are held to the export's bounds, each with a
// warning that names the bound: a huge blur, an export of large pictures, more pictures than an
// export writes, an absurd view box and one very long line of text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>

#include "export/page/PictureBudget.h"

namespace {
namespace fs = std::filesystem;
using CanvasExport::PictureBudget;
using CanvasExport::PictureLimits;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PictureBudget, PicturesOverABoundAreRenderedSmallerAndThoseOverTheCountLeftOut) {
  PictureBudget budget;
  // Within every bound: the resolution asked for.
  EXPECT_EQ(budget.fit("small.png", 100, 50, 2), 2);
  // Over the picture's bound: as many pixels as it allows, at the art's proportions.
  const double scale = budget.fit("large.png", 20000, 10000, 1);
  EXPECT_NEAR(20000 * scale * 10000 * scale, PictureLimits::maxPicturePixels, 1);
  // Three more spend the rest of the export's pixels; every later picture gets a small size.
  for (int i = 0; i < 3; ++i)
    budget.fit("more.png", 20000, 10000, 1);
  const double spent = budget.fit("late.png", 20000, 10000, 1);
  EXPECT_NEAR(20000 * spent * 10000 * spent, PictureLimits::spentPicturePixels, 1);
  EXPECT_EQ(budget.fit("tiny.png", 10, 10, 1), 1);

  PictureBudget count;
  for (size_t i = 0; i < PictureLimits::maxPictures; ++i)
    ASSERT_TRUE(count.takePicture());
  EXPECT_FALSE(count.takePicture());
}

class CostlyDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("lumetra-costly-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Exports the drawing into a folder of its own; returns the page, with the messages in `messages`.
  std::string exportDrawing(const std::string& name, const std::string& svg) {
    const fs::path out = folder / name;
    fs::create_directories(out);
    std::ofstream(out / "drawing.svg") << svg;
    const std::string command = "'" + std::string(LUMETRA_CLI_PATH) + "' export '" + (out / "drawing.svg").string() +
                                "' --no-open >/dev/null 2>'" + (out / "messages").string() + "'";
    status = std::system(command.c_str());
    messages = readFile(out / "messages");
    return readFile(out / "drawing.html");
  }
  size_t pictures(const std::string& name) const {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder / name))
      count += entry.path().extension() == ".png";
    return count;
  }

  fs::path folder;
  int status = -1;
  std::string messages;
};

std::string svg(const std::string& size, const std::string& content) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + size +
         "><g id=\"Art\">" + content + "</g></svg>";
}

// A blur over a square 20000 pixels wide took 2.6 GB: its picture now has the pixels one picture
// may have, and is drawn over the blur's whole region all the same.
TEST_F(CostlyDocumentsTest, AHugeBlurIsRenderedAtALowerResolutionAndDrawnAtItsSize) {
  const std::string page =
      exportDrawing("blur", svg("width=\"20000\" height=\"20000\"",
                                "<filter id=\"b\"><feGaussianBlur stdDeviation=\"20\"/></filter>"
                                "<rect width=\"20000\" height=\"20000\" fill=\"teal\" filter=\"url(#b)\"/>"));
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(messages.find("image1.png: a picture of 576000000 pixels is rendered at a lower resolution"),
            std::string::npos)
      << messages;
  const std::string png = readFile(folder / "blur" / "image1.png");
  ASSERT_GE(png.size(), 24u);
  const auto word = [&](size_t at) {
    return (size_t(uint8_t(png[at])) << 24) | (size_t(uint8_t(png[at + 1])) << 16) |
           (size_t(uint8_t(png[at + 2])) << 8) | size_t(uint8_t(png[at + 3]));
  };
  // Whole pixels: the renderer rounds each side up.
  EXPECT_LE(double(word(16)) * double(word(20)), 1.01 * PictureLimits::maxPicturePixels);
  // The region of the blur is the square and a tenth of it on each side: 24000 wide and high.
  EXPECT_TRUE(std::regex_search(
      page,
      std::regex(
          R"(drawImage\(document.getElementById\("image1"\), -?\d+\.\d, -?\d+\.\d, 240\d\d\.\d, 240\d\d\.\d\);)")))
      << page;
}

// Large pictures spend the export's pixels; the pictures after that are drawn from small PNGs.
TEST_F(CostlyDocumentsTest, LargePicturesSpendTheExportsPixels) {
  std::string rects = "<filter id=\"f\"><feFlood flood-color=\"red\"/></filter>";
  for (int i = 0; i < 6; ++i)
    rects += "<rect x=\"" + std::to_string(i * 10) + "\" width=\"2000\" height=\"2000\" filter=\"url(#f)\"/>";
  exportDrawing("large", svg("width=\"2100\" height=\"2100\"", rects));
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(messages.find("image5.png: the export's pictures have reached 16777216 pixels in all"), std::string::npos)
      << messages;
  EXPECT_EQ(pictures("large"), 6u);
}

// Seven levels of <use> made tens of thousands of PNGs; an export writes a bounded number.
TEST_F(CostlyDocumentsTest, AnExportWritesABoundedNumberOfPictures) {
  std::string defs =
      "<defs><filter id=\"f\"><feFlood flood-color=\"red\"/></filter>"
      "<rect id=\"u0\" width=\"2\" height=\"2\" filter=\"url(#f)\"/>";
  for (int level = 1; level <= 3; ++level) {
    defs += "<g id=\"u" + std::to_string(level) + "\">";
    for (int copy = 0; copy < 9; ++copy)
      defs += "<use xlink:href=\"#u" + std::to_string(level - 1) + "\" x=\"" + std::to_string(copy) + "\"/>";
    defs += "</g>";
  }
  exportDrawing("many", svg("width=\"100\" height=\"100\"", defs + "</defs><use xlink:href=\"#u3\"/>"));
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(messages.find("the export has written 500 pictures, as many as one export writes"), std::string::npos)
      << messages;
  EXPECT_EQ(pictures("many"), PictureLimits::maxPictures);
}

// A view box of 1e308 gave a canvas 100,000,000 pixels wide; it is held to the limit sizes have.
TEST_F(CostlyDocumentsTest, AnAbsurdViewBoxIsIgnored) {
  const std::string page =
      exportDrawing("viewbox", svg("viewBox=\"0 0 1e308 1e308\"", "<rect width=\"10\" height=\"10\"/>"));
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(messages.find("the view box's size is absurd; ignored"), std::string::npos) << messages;
  // The size a drawing without one has.
  EXPECT_NE(page.find("<canvas id=\"canvas\" width=\"300\" height=\"150\">"), std::string::npos) << page;
}

// One line of a megabyte: measuring each glyph from the start of its line took longer than a minute.
TEST_F(CostlyDocumentsTest, AMegabyteLineOfTextIsExported) {
  std::string text;
  while (text.size() < (1 << 20))
    text += "lorem ipsum ";
  const std::string page =
      exportDrawing("text", svg("width=\"100\" height=\"40\"", "<text y=\"20\">" + text + "</text>"));
  EXPECT_EQ(status, 0) << messages;
  EXPECT_NE(page.find("lorem ipsum lorem"), std::string::npos);
}

}  // namespace
