// Placed and raster images reach the renderer as data: URLs; the renderer itself reads no file.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/unit/render/RenderFixture.h"

namespace lumetra::render::testing {
namespace {

// The surface's PNG file bytes; the surface is released.
std::vector<std::uint8_t> encodeAndRelease(cairo_surface_t* surface) {
  std::vector<std::uint8_t> bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        // cairo hands over the PNG in pieces, so each call appends to the vector passed as the
        // closure instead of replacing its content.
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

// 10 by 10 pixels in quarters: green, blue at the top; red, transparent below.
std::vector<std::uint8_t> quadrantPng() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_t* context = cairo_create(surface);
  // x and y count quarters, not pixels, in cairo's y-down order: {1, 0} fills pixels 5 to 9 across
  // and 0 to 4 down. The quarter {1, 1} is not listed and keeps the clear pixels a new ARGB32
  // surface starts with.
  const struct {
    int x, y;
    double r, g, b;
  } cells[] = {{0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}, {0, 1, 1, 0, 0}};
  for (const auto& cell : cells) {
    cairo_set_source_rgb(context, cell.r, cell.g, cell.b);
    cairo_rectangle(context, cell.x * 5, cell.y * 5, 5, 5);
    cairo_fill(context);
  }
  // The context holds its own reference to the surface, so it has to go first for encodeAndRelease
  // to drop the last one.
  cairo_destroy(context);
  return encodeAndRelease(surface);
}

// Image pixels 2 artwork units each, the image's top-left at artwork (0, 20).
std::unique_ptr<Art> imageArt(ArtKind kind) {
  auto art = Art::make(kind);
  art->image->pixelWidth = 10;
  art->image->pixelHeight = 10;
  // Maps pixel (x, y) to artwork (2x, 20 - 2y), so (10, 10) lands on (20, 0). The vertical scale
  // is negative because image rows run down while artwork y runs up.
  art->image->matrix = {2, 0, 0, -2, 0, 20};
  return art;
}

// Samples the middle of each 10-unit quarter of the image from imageArt, rendered at scale 1. The
// ASSERT leaves only this helper, which is enough to skip the lookups when the size is wrong.
void expectQuadrants(const Rendered& out) {
  ASSERT_EQ(out.pixels.width(), 20);
  EXPECT_TRUE(isNear(out.atArtwork(5, 15), green));
  EXPECT_TRUE(isNear(out.atArtwork(15, 15), blue));
  EXPECT_TRUE(isNear(out.atArtwork(5, 5), red));
  EXPECT_TRUE(isNear(out.atArtwork(15, 5), transparent));
}

// Creates a folder on construction and deletes it with its content on destruction. The process id
// in the name keeps test processes running side by side apart. Two instances in one process would
// share the folder and the first to go would empty it, so a test holds one at a time.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / ("lumetra-render-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = path_ / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller gets the path and lets anything read the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(ImageRendering, RasterArtDrawsItsEncodedBytesThroughItsMatrix) {
  // The declared type is only a fallback: the bytes say what they are.
  for (const char* mimeType : {"image/png", "", "image/jpeg"}) {
    SCOPED_TRACE(mimeType);
    model::Document document;
    auto raster = imageArt(ArtKind::Raster);
    raster->image->encoded = quadrantPng();
    raster->image->mimeType = mimeType;
    const Art& art = place(document, std::move(raster));
    expectQuadrants(render(document, art));
  }
}

TEST(ImageRendering, PlacedArtEmbedsItsLinkedFile) {
  // Declared outside the loop because the linked file has to exist while each case renders; the
  // destructor deletes it at the end of the test.
  const TemporaryFolder folder;
  // The space and the # would both need escaping in a URL, so a path pasted into one unchanged
  // would not find this file.
  const std::string absolute = folder.write("linked #1.png", quadrantPng());
  struct Case {
    const char* name;
    std::string file, sourceFolder;
  };
  for (const Case& c :
       {Case{"absolute path", absolute, ""}, Case{"relative to the document", "linked #1.png", folder.path()}}) {
    SCOPED_TRACE(c.name);
    model::Document document;
    // Only the second case depends on this folder: its file is a bare name, while the first case
    // has an absolute path and leaves the folder empty.
    document.sourceFolder = c.sourceFolder;
    auto placed = imageArt(ArtKind::Placed);
    placed->image->file = c.file;
    const Art& art = place(document, std::move(placed));
    expectQuadrants(render(document, art));
  }
}

TEST(ImageRendering, ImageThatCannotBeReadDrawsNothing) {
  struct Case {
    const char* name;
    ArtKind kind;
    std::vector<std::uint8_t> encoded;
    std::string file;
  };
  const Case cases[] = {
      {"raster bytes that are no image", ArtKind::Raster, {1, 2, 3, 4}, ""},
      {"raster without bytes", ArtKind::Raster, {}, ""},
      {"placed file missing", ArtKind::Placed, {}, "/nonexistent/lumetra/missing.png"},
      {"placed without a file", ArtKind::Placed, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::Document document;
    auto image = imageArt(c.kind);
    image->image->encoded = c.encoded;
    image->image->file = c.file;
    // The small red square is the control: it must still be painted, so an unreadable image costs
    // only itself and not the whole rendering. The image also keeps its 20 by 20 bounds, or the
    // lookup at (10, 10) would fall outside the pixels and fail.
    const Art& art = place(document, groupOf(std::move(image), rectangle(0, 0, 1, 1)));
    const Rendered out = render(document, art);
    EXPECT_TRUE(isNear(out.atArtwork(10, 10), transparent));
    EXPECT_TRUE(isNear(out.atArtwork(0.5, 0.5), red));
  }
}

TEST(ImageRendering, RendererLoadsDataUrlsButNoFiles) {
  const TemporaryFolder folder;
  const std::string file = folder.write("outside.png", quadrantPng());
  struct Case {
    const char* name;
    std::string href;
  };
  // Encoded with the renderer's own writer, so the data: case is the baseline the others miss.
  model::Document document;
  auto raster = imageArt(ArtKind::Raster);
  raster->image->encoded = quadrantPng();
  const Art& embedded = place(document, std::move(raster));
  // Shows that these same PNG bytes do draw when embedded. Without it, the transparent results
  // below could simply mean a broken image.
  const Rendered baseline = render(document, embedded);
  EXPECT_TRUE(isNear(baseline.atArtwork(5, 15), green));
  for (const Case& c :
       {Case{"file URL", "file://" + file}, Case{"absolute path", file}, Case{"relative name", "outside.png"}}) {
    SCOPED_TRACE(c.name);
    // Written by hand because the point is to give the renderer references that are not data:
    // URLs, directly and without an Art object in between.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                            R"( width="20" height="20"><image width="20" height="20" xlink:href=")" +
                            c.href + R"("/></svg>)";
    const Pixels pixels(renderSvgToPng(svg, 20, 20, 1));
    // If the file were loaded, the 10-pixel PNG stretched to 20 would put its green quarter here.
    EXPECT_TRUE(isNear(pixels.at(5, 5), transparent));
  }
}

TEST(ImageRendering, ImageLargerThanTheXmlParsersValueLimitRenders) {
  // Random pixels do not compress: this PNG's data: URL is longer than 10 MB, one attribute value.
  const int side = 1700;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::uint32_t state = 1;
  for (int i = 0; i < side * cairo_image_surface_get_stride(surface); ++i) {
    // A linear congruential generator with a fixed seed, so each run gives the same image.
    // Unsigned overflow wraps by definition, and the top byte is used because the low bits of such
    // a generator repeat quickly.
    state = state * 1664525u + 1013904223u;
    data[i] = static_cast<unsigned char>(state >> 24);
  }
  // cairo has to be told about pixels written directly into its memory before it uses the surface
  // again.
  cairo_surface_mark_dirty(surface);
  model::Document document;
  auto raster = imageArt(ArtKind::Raster);
  raster->image->encoded = encodeAndRelease(surface);
  // Base64 turns 3 bytes into 4. At about 3 bytes a pixel, 1700 by 1700 gives roughly 8.7 million
  // bytes and 11.6 million characters. The check stops the test if the PNG came out too small to
  // reach the limit.
  ASSERT_GT(raster->image->encoded.size() * 4 / 3, 10'000'000u);
  raster->image->pixelWidth = side;
  raster->image->pixelHeight = side;
  // 1700 pixels at 0.01 units each make 17 units, hence the 17 by 17 result at scale 1.
  raster->image->matrix = {0.01, 0, 0, -0.01, 0, 17};
  const Art& art = place(document, std::move(raster));
  const RenderedPng png = renderArt(document, art, 1);
  EXPECT_EQ(png.size, (PixelSize{17, 17}));
  // The noise has no colour worth predicting, so an opaque pixel is the proof that the image was
  // drawn.
  EXPECT_EQ(Pixels(png.bytes).at(8, 8).alpha, 255);
}

TEST(ImageRendering, MalformedSvgIsReportedAsARenderError) {
  // The g element is never closed, so the text is not well-formed XML.
  EXPECT_THROW(renderSvgToPng("<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'><g></svg>", 2, 2, 1),
               RenderError);
}

}  // namespace
}  // namespace lumetra::render::testing
