// Placed and raster images, rasterized art, the image elements and the debug list.
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/render/PngRenderer.h"
#include "export/art/JpegDensity.h"
#include "export/art/PngFile.h"
#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Opening truncates an existing file, so the loops below can reuse one name for all their cases.
// Binary mode keeps the bytes as given.
void writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector, which then differs from the expected bytes
// and fails the comparison.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first 18 bytes of a JFIF file: SOI, APP0 with its length, "JFIF\0", version, unit, density.
std::vector<unsigned char> jfifHeader(unsigned char unit, unsigned density) {
  // The density is stored with its high byte first: 300 is 1 * 256 + 44, so 1 and 44. The unit is
  // at index 13 and the density at 14 and 15. Two more bytes, the JPEG end marker, follow the 18
  // of the header.
  return {0xFF,
          0xD8,
          0xFF,
          0xE0,
          0,
          16,
          'J',
          'F',
          'I',
          'F',
          0,
          1,
          2,
          unit,
          static_cast<unsigned char>(density >> 8),
          static_cast<unsigned char>(density & 0xFF),
          0,
          1,
          0xFF,
          0xD9};
}

// Files the tests link or read, removed when the test program ends.
class ScratchFolder {
 public:
  // The process id in the name keeps test programs that run side by side out of each other's
  // files.
  ScratchFolder() : path_(fs::temp_directory_path() / ("lumetra-images-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  // Uses the form of remove_all that reports through an error code, since an exception leaving a
  // destructor would end the program.
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder when it goes, while the first object still hands out its path.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Created on the first call and removed at program exit, so all tests share one folder. Names in
// it are therefore distinct wherever a test depends on what a file holds.
const fs::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

// A placed image of 20 by 10 pixels whose top-left corner sits at artwork (left, top).
ArtPtr placed(const std::string& name, const fs::path& file, double left = 10, double top = 90) {
  // The matrix maps pixels to artwork. Pixel rows run down and artwork y runs up, hence the -1.
  // With the default corner the image covers canvas x 10 to 30 and y 10 to 20.
  auto art = named(model::Art::make(model::ArtKind::Placed), name);
  art->image->file = file.string();
  art->image->pixelWidth = 20;
  art->image->pixelHeight = 10;
  art->image->matrix = {1, 0, 0, -1, left, top};
  return art;
}

// The encoded picture has 4 by 4 pixels whatever width and height say, so passing other numbers
// changes only what the model claims. The source file is just a name here; it is never opened by
// this helper, and the pixels come from the SVG.
ArtPtr raster(const std::string& name, const std::string& sourceFile, int width = 4, int height = 4) {
  auto art = named(model::Art::make(model::ArtKind::Raster), name);
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\" "
      "fill=\"red\"/></svg>";
  const auto png = render::renderSvgToPng(svg, 4, 4, 1);
  // Real PNG data, so that a test can compare an exported file with it byte for byte.
  art->image->encoded.assign(png.begin(), png.end());
  art->image->mimeType = "image/png";
  art->image->file = sourceFile;
  art->image->pixelWidth = width;
  art->image->pixelHeight = height;
  art->image->matrix = {1, 0, 0, -1, 50, 50};
  return art;
}

// Rasterized for its opacity mask.
ArtPtr masked(const std::string& name, double left, double top, double right, double bottom) {
  // The mask has the bounds of the art, so it cannot change the size or place of the picture that
  // is made.
  auto art = named(rectanglePath(left, top, right, bottom), name);
  art->opacityMask = rectanglePath(left, top, right, bottom, model::Colour::rgb(1, 1, 1));
  return art;
}

// The result begins with the first img element, its line break included, and stops before the end
// of the body. On debug pages more text follows the images, so a test there has to cut at another
// place.
std::string imageElements(const std::string& page) {
  return between(page, "\n   <img", "\n </body>");
}

TEST(Images, PlacedArtIsDrawnCentredWithItsMatrixInPixels) {
  // Three bytes are not a JPEG header, so no density is found and the image counts as one point
  // per pixel.
  const fs::path photo = scratchFolder() / "plain.jpg";
  writeBytes(photo, {1, 2, 3});
  auto document = documentOf(artList(placed("Photo", photo)));
  TestHost host(document);
  const std::string page = host.exportPage();
  // The transform goes to the image's centre, x 10 + 20 / 2 = 20 and y 10 + 10 / 2 = 15, and the
  // image is drawn half its size to the left and above. Both y flips, of the pixel rows and of the
  // page, cancel out, so the scale is positive.
  EXPECT_THAT(
      drawBody(page),
      HasSubstr(line("ctx.save();") + line("ctx.transform(1.000, 0.000, 0.000, 1.000, 20.0, 15.0);") +
                line("ctx.drawImage(document.getElementById(\"image1\"), -10.0, -5.0);") + line("ctx.restore();")));
  // Compared as a whole, which also shows that there is a single image element and that a linked
  // file is referred to where it lies, not copied.
  EXPECT_EQ(imageElements(page),
            "\n   <img alt=\"Photo\" id=\"image1\" style=\"display: none\" src=\"file://" + photo.string() + "\" />");
}

TEST(Images, DeclaredJfifDensityScalesTheLinkedFileBackToItsPixels) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    double pointsPerPixel;
    std::string scale;
  };
  // A 300 dpi image of 20 by 10 pixels is 4.8 by 2.4 points; the others are a point per pixel.
  const Case cases[] = {
      {"300 dots per inch", jfifHeader(1, 300), 0.24, "0.240"},
      {"density 0", jfifHeader(1, 0), 1, "1.000"},
      {"dots per centimetre", jfifHeader(2, 118), 1, "1.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path photo = scratchFolder() / "dense.jpg";
    writeBytes(photo, c.bytes);
    auto art = placed("Dense", photo);
    // The scale is 72 / 300 = 0.24 points per pixel for the first case and 1 for the others. It
    // stands in both directions, with the vertical one negative because rows run down.
    art->image->matrix = {c.pointsPerPixel, 0, 0, -c.pointsPerPixel, 10, 90};
    auto document = documentOf(artList(std::move(art)));
    TestHost host(document);
    EXPECT_THAT(drawBody(host.exportPage()),
                HasSubstr("ctx.transform(" + c.scale + ", 0.000, 0.000, " + c.scale + ", "));
  }
}

TEST(Images, JpegDensityReadsOnlyAJfifHeaderInDotsPerInch) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    double density;
  };
  // Index 9 is the last letter of "JFIF", so this header is right in everything but its
  // identifier.
  std::vector<unsigned char> notJfif = jfifHeader(1, 300);
  notJfif[9] = 'X';
  const std::vector<unsigned char> whole = jfifHeader(1, 300);
  // The density bytes are already complete at this length, so the case shows that the whole header
  // is required and not just the part that is read.
  const std::vector<unsigned char> short17(whole.begin(), whole.begin() + 17);
  // 72 is the answer whenever no usable density is declared, which is one point per pixel. In the
  // second case both bytes count: 1 * 256 + 2 = 258.
  const Case cases[] = {
      {"300 dpi", jfifHeader(1, 300), 300},
      {"high byte of the density", jfifHeader(1, 0x0102), 258},
      {"density 0 would scale to nothing", jfifHeader(1, 0), 72},
      {"dots per centimetre", jfifHeader(2, 118), 72},
      {"aspect ratio only", jfifHeader(0, 300), 72},
      {"not JFIF", notJfif, 72},
      {"shorter than 18 bytes", short17, 72},
  };
  for (const Case& c : cases) {
    const fs::path file = scratchFolder() / "density.jpg";
    writeBytes(file, c.bytes);
    EXPECT_EQ(CanvasExport::readJpegDensity(file.string()), c.density) << c.what;
  }
  // A file that does not exist gives the default too, so a broken link does not stop the export.
  EXPECT_EQ(CanvasExport::readJpegDensity((scratchFolder() / "missing.jpg").string()), 72);
}

// Photo is last in the list, so it is drawn first and gets image1. Masked becomes image2, yet its
// file is image1.png: element ids count all images, file numbers only the files written under that
// base name.
TEST(Images, IdsFollowFirstUseWhateverTheKind) {
  const fs::path photo = scratchFolder() / "first.jpg";
  writeBytes(photo, {1});
  auto document = documentOf(artList(masked("Masked", 40, 60, 60, 40), placed("Photo", photo)));
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(imageElements(page), HasSubstr("<img alt=\"Photo\" id=\"image1\" style=\"display: none\" src=\"file://"));
  EXPECT_THAT(imageElements(page),
              HasSubstr("<img alt=\"Masked\" id=\"image2\" style=\"display: none\" src=\"image1.png\" />"));
  EXPECT_TRUE(fs::exists(host.folder() / "image1.png"));
}

// The element is keyed by the linked file, so the second use adds a draw call but no element. Its
// alt text is replaced on each use, and what remains is the name of the object drawn last.
TEST(Images, SameLinkedFileTwiceIsOneElementNamedAfterTheArtDrawnLast) {
  const fs::path photo = scratchFolder() / "twice.jpg";
  writeBytes(photo, {1});
  auto document = documentOf(artList(placed("Last", photo, 50, 50), placed("First(x);", photo)));
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_EQ(occurrences(imageElements(page), "<img"), 1u);
  EXPECT_THAT(imageElements(page), HasSubstr("alt=\"Last\" id=\"image1\""));
  EXPECT_EQ(occurrences(drawBody(page), "getElementById(\"image1\")"), 2u);
}

TEST(Images, RasterizedArtNeverOverwritesAnEarlierFile) {
  auto document = documentOf(artList(masked("Second", 10, 40, 30, 20), masked("First", 40, 60, 60, 40)));
  TestHost host(document);
  // Put there before the export to occupy the first file name. The numbering steps over it, while
  // the element ids still begin at image1.
  writeBytes(host.folder() / "image1.png", {0});
  const std::string page = host.exportPage();
  EXPECT_THAT(imageElements(page), HasSubstr("id=\"image1\" style=\"display: none\" src=\"image2.png\""));
  EXPECT_THAT(imageElements(page), HasSubstr("id=\"image2\" style=\"display: none\" src=\"image3.png\""));
  // Still the single byte written above, so the export has not touched the file.
  EXPECT_EQ(fs::file_size(host.folder() / "image1.png"), 1u);
}

// Rendered on the whole canvas pixels its bounds touch and drawn at a whole position, a picture is
// smoothed once, by the renderer, and not again by the canvas.
TEST(Images, RasterizedArtLiesOnTheCanvasPixelGrid) {
  auto document = documentOf(artList(masked("Fraction", 10.3, 40.2, 30.6, 20.1)));
  TestHost host(document);
  const std::string page = host.exportPage();
  // Artwork x 10.3 to 30.6 and canvas y 59.8 to 79.9: pixels 10 to 31 and 59 to 80.
  EXPECT_THAT(drawBody(page), HasSubstr(line("ctx.drawImage(document.getElementById(\"image1\"), 10.0, 59.0);")));
  // The rounding outwards makes the picture 31 - 10 = 21 pixels wide and 80 - 59 = 21 high, though
  // the art itself measures 20.3 by 20.1.
  const auto size = CanvasExport::readPngSize((host.folder() / "image1.png").string());
  EXPECT_EQ(size.width, 21u);
  EXPECT_EQ(size.height, 21u);
}

// Each picture of the modern page is the specified page's file and a twin of twice its pixels over
// exactly the same part of the artwork, so that the page can draw either in the same place: on the
// pixel grid, and centred on art thinner than a unit (rendered at two pixels per unit already).
TEST(Images, ModernPagePicturesHaveATwinOfTwiceThePixelsDrawnOnDenseScreens) {
  // Masked is drawn first and takes two ids, image1 and its twin image2; Thin follows with image3
  // and image4. The files are numbered per picture instead, with "-2x" added for the twin.
  auto document = documentOf(artList(masked("Thin", 50, 60, 50.5, 50), masked("Masked", 10, 40, 30, 20)));
  document.pageFormat = model::PageFormat::Modern;
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(drawBody(page), HasSubstr(line("ctx.drawImage(picture(\"image1\", \"image2\"), 10.000, 60.000, 20.000, "
                                             "20.000);")));
  // Thin has its centre at canvas (50.25, 45). Half of the 1 by 20 rectangle taken off gives the
  // corner (49.75, 35).
  EXPECT_THAT(drawBody(page), HasSubstr(line("ctx.drawImage(picture(\"image3\", \"image4\"), 49.750, 35.000, 1.000, "
                                             "20.000);")));
  EXPECT_THAT(imageElements(page), HasSubstr("id=\"image2\" style=\"display: none\" src=\"image1-2x.png\""));
  EXPECT_THAT(imageElements(page), HasSubstr("id=\"image4\" style=\"display: none\" src=\"image2-2x.png\""));
  EXPECT_THAT(page, HasSubstr("window.devicePixelRatio > 1 ? denseId : id"));
  struct Case {
    const char* file;
    uint32_t width, height;
  };
  // Thin is 0.5 units wide and 10 high. Twice the resolution makes 1 by 20 pixels, and its twin
  // doubles that again to 2 by 40. Masked starts from 20 by 20 at one pixel per unit.
  for (const Case& c : {Case{"image1.png", 20, 20}, Case{"image1-2x.png", 40, 40}, Case{"image2.png", 1, 20},
                        Case{"image2-2x.png", 2, 40}}) {
    const CanvasExport::PixelSize size = CanvasExport::readPngSize((host.folder() / c.file).string());
    EXPECT_EQ(size.width, c.width) << c.file;
    EXPECT_EQ(size.height, c.height) << c.file;
  }
}

// The specified page has one file per picture and no picture function.
TEST(Images, SpecifiedPagePicturesHaveNoTwin) {
  auto document = documentOf(artList(masked("Masked", 10, 40, 30, 20)));
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(drawBody(page), HasSubstr(line("ctx.drawImage(document.getElementById(\"image1\"), 10.0, 60.0);")));
  EXPECT_THAT(page, Not(HasSubstr("picture(")));
  EXPECT_FALSE(fs::exists(host.folder() / "image1-2x.png"));
}

TEST(Images, RasterArtIsNamedAfterItsSourceFileAndDrawnFromItsOwnPixels) {
  // A quarter turn at half size. The page's mirroring negates the second and fourth entries, so
  // -0.5 becomes 0.5, and the vertical shift becomes 100 - 90 = 10.
  auto turned = raster("Turned", "/photos/turned.png");
  turned->image->matrix = {0, -0.5, 0.5, 0, 10, 90};
  // Four pixels fall on one unit in each direction. This is the one raster in the list that is not
  // drawn from its own file.
  auto reduced = raster("Reduced", "");
  reduced->image->matrix = {0.25, 0, 0, -0.25, 20, 20};
  // Drawn from the end: Photo, Again, None, Turned, Reduced, which gives the ids image1 to image5.
  // Photo and Again have the same source name but get an element and a numbered file each; an
  // empty source name falls back to "image".
  auto document = documentOf(artList(std::move(reduced), std::move(turned), raster("None", ""),
                                     raster("Again", "/photos/photo.jpg"), raster("Photo", "/photos/photo.jpg")));
  TestHost host(document);
  const std::string page = host.exportPage();
  const std::string elements = imageElements(page);
  EXPECT_THAT(elements, HasSubstr("alt=\"Photo\" id=\"image1\" style=\"display: none\" src=\"photo1.png\""));
  EXPECT_THAT(elements, HasSubstr("alt=\"Again\" id=\"image2\" style=\"display: none\" src=\"photo2.png\""));
  EXPECT_THAT(elements, HasSubstr("alt=\"None\" id=\"image3\" style=\"display: none\" src=\"image1.png\""));
  // The raster's own file, byte for byte, not a picture of it.
  const std::vector<std::uint8_t> own = raster("Same", "")->image->encoded;
  for (const char* file : {"photo1.png", "photo2.png", "image1.png", "turned1.png"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(readBytes(host.folder() / file), own);
  }
  // Pixels placed at artwork (50, 50) downwards: canvas (50, 50), at the pixels' own size.
  const std::string body = drawBody(page);
  EXPECT_THAT(
      body, HasSubstr(line("ctx.save();") + line("ctx.transform(1.000, 0.000, 0.000, 1.000, 50.0, 50.0);") +
                      line("ctx.drawImage(document.getElementById(\"image1\"), 0.0, 0.0);") + line("ctx.restore();")));
  // Turned a quarter and halved: x runs down the canvas, y to the right.
  EXPECT_THAT(body, HasSubstr(line("ctx.transform(0.000, 0.500, 0.500, 0.000, 10.0, 10.0);") +
                              line("ctx.drawImage(document.getElementById(\"image4\"), 0.0, 0.0);")));
  // Four pixels to one: the render service's picture of it, at its bounds.
  EXPECT_THAT(body, HasSubstr(line("ctx.drawImage(document.getElementById(\"image5\"), 20.0, 80.0);")));
}

TEST(Images, ResolutionGivesTheSmallerSideOnePixelAndTheLargerAtMost65535) {
  struct Case {
    double width, height, factor;
  };
  // Below one unit the smaller side decides: 1 / 0.5 = 2 and 1 / 0.25 = 4. The larger side then
  // sets the limit, 65535 / 100000, even for 0.5 by 100000, where a factor of 2 would need 200000
  // pixels.
  const Case cases[] = {
      {10, 10, 1}, {0.5, 10, 2}, {10, 0.25, 4}, {100000, 10, 65535.0 / 100000}, {0.5, 100000, 65535.0 / 100000},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CanvasExport::pngScaleFactor(c.width, c.height), c.factor) << c.width << " x " << c.height;
  }
}

// The factor of 2 applies to both sides, so 0.5 by 10 becomes 1 by 20. The debug comment and the
// header of the written file must agree on that.
TEST(Images, ThinArtIsRenderedAtTwiceTheResolution) {
  auto document = documentOf(artList(masked("Thin", 10, 60, 10.5, 50)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage(true));
  EXPECT_THAT(body, HasSubstr("\n// Actual PNG file dimensions, width = 1, height = 20"));
  const CanvasExport::PixelSize size = CanvasExport::readPngSize((host.folder() / "image1.png").string());
  EXPECT_EQ(size.width, 1u);
  EXPECT_EQ(size.height, 20u);
}

TEST(Images, PngSizeComesOnlyFromAPngHeader) {
  // Width and height are four bytes each with the highest first: 1 * 256 + 2 = 258 and 1 * 65536 +
  // 3 = 65539. Numbers above 255 show that the bytes are put together in the right order.
  std::vector<unsigned char> header = {137, 80,  78,  71,  13, 10, 26, 10, 0, 0, 0, 13,
                                       'I', 'H', 'D', 'R', 0,  0,  1,  2,  0, 1, 0, 3};
  struct Case {
    const char* what;
    size_t corruptAt;  // header.size(): keep the header whole
    size_t length;
    CanvasExport::PixelSize size;
  };
  // Index 1 lies in the signature and 13 in the chunk name. A length of 23 cuts off the last byte
  // of the height, and then the width is not reported either. A failed read gives 0 by 0.
  const Case cases[] = {
      {"valid", header.size(), 24, {258, 65539}},
      {"bad signature", 1, 24, {}},
      {"no IHDR", 13, 24, {}},
      {"too short", header.size(), 23, {}},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(c.length));
    // Flipping one bit is certain to change the byte. When corruptAt is the header's size it is
    // never below the number of bytes, so nothing is altered.
    if (c.corruptAt < bytes.size()) bytes[c.corruptAt] ^= 0x20;
    const fs::path file = scratchFolder() / "size.png";
    writeBytes(file, bytes);
    const CanvasExport::PixelSize size = CanvasExport::readPngSize(file.string());
    EXPECT_EQ(size.width, c.size.width) << c.what;
    EXPECT_EQ(size.height, c.size.height) << c.what;
  }
  EXPECT_EQ(CanvasExport::readPngSize((scratchFolder() / "absent.png").string()).width, 0u);
}

TEST(Images, ArtWithoutAreaWritesNoPngAndNoImage) {
  // The raster claims a height of 0 pixels, while the masked art has equal top and bottom. Both
  // ways of having no area must end without a file, an element or a draw call.
  auto flat = raster("Flat", "", 4, 0);
  auto document = documentOf(artList(masked("Line", 10, 50, 60, 50), std::move(flat)));
  TestHost host(document);
  const std::string page = host.exportPage();
  EXPECT_THAT(page, Not(HasSubstr("<img")));
  EXPECT_THAT(drawBody(page), Not(HasSubstr("drawImage")));
  EXPECT_FALSE(fs::exists(host.folder() / "image1.png"));
}

// The same names go to three places with a rule for each: alt text drops quotes, equals signs and
// brackets, src and href use percent encoding, and visible text uses HTML entities.
TEST(Images, FileAndArtNamesCannotLeaveTheirAttributes) {
  const fs::path photo = scratchFolder() / "we\"ird <&> name.jpg";
  writeBytes(photo, {1});
  auto document = documentOf(artList(placed("x\" onerror=\"alert(1)", photo), raster("R", "/in/a\"b<c.jpg")));
  TestHost host(document);
  const std::string page = host.exportPage(true);
  // A debug page has its list of bitmaps after the images, so the elements are cut off at that
  // paragraph and not at the end of the body.
  const std::string elements = between(page, "\n   <img", "\n\n<p>");
  EXPECT_THAT(elements, HasSubstr("<img alt=\"x onerroralert1\" id=\"image2\" style=\"display: none\" src=\"file://"));
  EXPECT_THAT(elements, HasSubstr("we%22ird%20%3C%26%3E%20name.jpg\" />"));
  EXPECT_THAT(elements, HasSubstr("src=\"a%22b%3Cc1.png\" />"));
  // On disk the name keeps its quote and angle bracket. Only the text in the page is encoded, and
  // a browser decodes it to this very name.
  EXPECT_TRUE(fs::exists(host.folder() / "a\"b<c1.png"));
  const std::string list = between(page, "\n<ul>", "\n</ul>");
  EXPECT_THAT(list, HasSubstr("we&quot;ird &lt;&amp;&gt; name.jpg</a></li>"));
  EXPECT_THAT(list, HasSubstr("<a href=\"a%22b%3Cc1.png\" target=\"_blank\">a&quot;b&lt;c1.png</a></li>"));
}

TEST(Images, DebugListNamesEveryBitmap) {
  {
    // Without images the count is still written, but no empty list follows it.
    auto document = documentOf({});
    TestHost host(document);
    const std::string page = host.exportPage(true);
    EXPECT_THAT(page, HasSubstr("\n<p>Bitmap images: 0</p>"));
    EXPECT_THAT(page, Not(HasSubstr("Bitmap images: 0</p>\n<ul>")));
  }
  auto document = documentOf(artList(masked("M", 40, 60, 60, 40)));
  TestHost host(document);
  EXPECT_THAT(host.exportPage(true),
              HasSubstr("\n<p>Bitmap images: 1</p>\n<ul>\n  <li>ID: image1, path: <a href=\"image1.png\" "
                        "target=\"_blank\">image1.png</a></li>\n</ul>"));
}

// P is drawn first and has image1, M has image2. The frames use canvas coordinates: P's corner
// (10, 10) with its 20 by 10 units, M's (40, 40) with 20 by 20.
TEST(Images, DebugFramesOutlineEachBitmapAtItsCanvasBounds) {
  const fs::path photo = scratchFolder() / "framed.jpg";
  writeBytes(photo, {1});
  auto document = documentOf(artList(masked("M", 40, 60, 60, 40), placed("P", photo)));
  TestHost host(document);
  const std::string body = drawBody(host.exportPage(true));
  // Each frame has its own save and restore, so its red style and line width do not carry over to
  // the art drawn next.
  const std::string frame = "\nctx.save();\nctx.lineWidth = 1.0;\nctx.strokeStyle = \"rgb(255, 0, 0)\";";
  // Placed: the outline before the image; rasterized: after it.
  EXPECT_THAT(body,
              HasSubstr(frame + "\nctx.strokeRect(10.0, 10.0, 20.0, 10.0);\nctx.restore();\n        ctx.save();"));
  EXPECT_THAT(body, HasSubstr("ctx.drawImage(document.getElementById(\"image2\"), 40.0, 40.0);" + frame +
                              "\nctx.strokeRect(40.0, 40.0, 20.0, 20.0);\nctx.restore();"));
}

}  // namespace
}  // namespace lumetra::testing::art
