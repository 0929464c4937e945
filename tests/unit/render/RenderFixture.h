// Small art builders and a PNG reader for the render service's tests.
#pragma once
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/model/Document.h"
#include "app/render/PngRenderer.h"

namespace lumetra::render::testing {

using model::Art;
using model::ArtKind;
using model::Colour;

// Builds small artworks, renders them and reads pixels back for comparison. A test makes paths
// with rectangle, combines them with groupOf, and hands the result to place, which stores it in
// the document and computes bounds. After that, render produces a PNG, decodes it into Pixels and
// keeps the bounds, so that atArtwork can look up a point in artwork units. The order matters,
// because the lookup relies on the bounds place computed. Colours are compared through isNear,
// which allows for rounding and antialiasing.
struct Rgba {
  int red = 0, green = 0, blue = 0, alpha = 0;
};

// Used by isNear's failure message and by tests that stream a pixel into an expectation.
inline std::ostream& operator<<(std::ostream& out, const Rgba& p) {
  return out << "rgba(" << p.red << ", " << p.green << ", " << p.blue << ", " << p.alpha << ")";
}

// Decoded PNG pixels, straight (not premultiplied) alpha.
class Pixels {
 public:
  explicit Pixels(std::span<const std::uint8_t> png) {
    struct Reader {
      std::span<const std::uint8_t> rest;
    } reader{png};
    // cairo asks for exact byte counts, front to back. Each call cuts what it copied off the span,
    // and asking for more than is left is reported as a read error, so a truncated PNG fails to
    // decode.
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
      auto* r = static_cast<Reader*>(closure);
      if (r->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
      std::copy_n(r->rest.begin(), length, data);
      r->rest = r->rest.subspan(length);
      return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    // If decoding failed, the size stays 0 by 0 and the pixel list empty, so each later lookup is
    // reported as outside the image.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      // Depending on the PNG, cairo may decode into a format other than ARGB32. Painting onto an
      // ARGB32 surface gives each pixel the one 32-bit layout that at() takes apart.
      cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                         cairo_image_surface_get_height(surface));
      cairo_t* context = cairo_create(argb);
      cairo_set_source_surface(context, surface, 0, 0);
      cairo_paint(context);
      cairo_destroy(context);
      // Finishes pending drawing before the memory is read directly.
      cairo_surface_flush(argb);
      width_ = cairo_image_surface_get_width(argb);
      height_ = cairo_image_surface_get_height(argb);
      const int stride = cairo_image_surface_get_stride(argb);
      const unsigned char* data = cairo_image_surface_get_data(argb);
      for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and may include padding, so rows are located by stride but only
        // width_ pixels of each are kept.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        pixels_.insert(pixels_.end(), row, row + width_);
      }
      cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(surface);
  }

  int width() const { return width_; }
  int height() const { return height_; }

  Rgba at(int x, int y) const {
    // Records a test failure but does not stop the test. The transparent result could satisfy a
    // comparison with transparent, so the failure here is what exposes a wrong coordinate.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
      ADD_FAILURE() << "pixel " << x << ", " << y << " outside " << width_ << " by " << height_;
      return {};
    }
    const std::uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    const int alpha = static_cast<int>(p >> 24);
    auto straight = [alpha](std::uint32_t premultiplied) {
      // cairo stores colour multiplied by alpha: a stored 64 at alpha 128 is 64 * 255 / 128 =
      // 127.5, rounded to 128. Alpha 0 has no colour to recover and would divide by zero.
      return alpha == 0 ? 0 : static_cast<int>(std::lround(premultiplied * 255.0 / alpha));
    };
    return {straight(p >> 16 & 255), straight(p >> 8 & 255), straight(p & 255), alpha};
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

inline ::testing::AssertionResult isNear(const Rgba& actual, const Rgba& expected, int tolerance = 2) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  // Colour does not matter where nothing is painted.
  const bool isColourNear =
      expected.alpha == 0 ||
      (close(actual.red, expected.red) && close(actual.green, expected.green) && close(actual.blue, expected.blue));
  if (close(actual.alpha, expected.alpha) && isColourNear) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline const Rgba transparent{0, 0, 0, 0};
inline const Rgba red{255, 0, 0, 255};
inline const Rgba green{0, 255, 0, 255};
inline const Rgba blue{0, 0, 255, 255};

inline Colour rgb(double r, double g, double b) {
  return Colour::rgb(r, g, b);
}

// A closed rectangle path from its artwork edges (y up).
inline std::unique_ptr<Art> rectangle(double left, double bottom, double right, double top,
                                      const Colour& fill = rgb(1, 0, 0)) {
  auto path = Art::make(ArtKind::Path);
  for (model::Point p : {model::Point{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
    // Both handles lie on the anchor, which makes the edges straight. The corners run
    // anticlockwise with y up, which matters to the non-zero fill rule.
    path->segments.push_back({p, p, p, true});
  }
  path->isClosed = true;
  // With Colour::none() the path paints nothing but still counts toward the bounds, so tests use
  // it to fix the size of the image.
  path->style.isFilled = fill.kind != Colour::Kind::None;
  path->style.fill = fill;
  return path;
}

// A gradient paint of a new two-stop gradient in the document; origin, angle and length still 0.
inline Colour gradientPaint(model::Document& document, const model::GradientStop& first,
                            const model::GradientStop& last, int type = model::Gradient::Linear) {
  model::Gradient gradient;
  gradient.type = type;
  gradient.stops = {first, last};
  document.gradients.push_back(gradient);
  Colour paint;
  paint.kind = Colour::Kind::Gradient;
  // The index of the gradient just added, so a document can collect several.
  paint.gradient = static_cast<int>(document.gradients.size()) - 1;
  return paint;
}

inline std::unique_ptr<Art> group(std::vector<std::unique_ptr<Art>> frontToBack) {
  auto art = Art::make(ArtKind::Group);
  art->children = std::move(frontToBack);
  return art;
}

// Takes any number of owned children. They are pushed in argument order, so the first argument is
// the frontmost; an initializer list could not hold them, because unique_ptr cannot be copied.
template <class... Children>
std::unique_ptr<Art> groupOf(Children... children) {
  std::vector<std::unique_ptr<Art>> list;
  (list.push_back(std::move(children)), ...);
  return group(std::move(list));
}

// Puts art into the document's only layer and computes bounds, as an importer leaves them.
inline const Art& place(model::Document& document, std::unique_ptr<Art> art) {
  if (document.layers.empty()) document.layers.emplace_back();
  auto& children = document.layers.front().group->children;
  children.push_back(std::move(art));
  model::computeBounds(document);
  // The reference is to the object the pointer owns, so it survives later growth of the list, but
  // not the document itself.
  return *children.back();
}

// The rendered art and a lookup by artwork coordinates (y up).
struct Rendered {
  Pixels pixels;
  model::Rect bounds;
  double scale = 1;

  // With bounds starting at left 100 and top 60 and a scale of 2, the point (105, 58) is pixel
  // (10, 4). floor instead of truncation sends a point just left of or above the bounds to -1,
  // which at() reports, and not to pixel 0.
  Rgba atArtwork(double x, double y) const {
    return pixels.at(static_cast<int>(std::floor((x - bounds.left) * scale)),
                     static_cast<int>(std::floor((bounds.top - y) * scale)));
  }
};

// The art must have been through place first: its stored bounds are the origin for the lookups.
inline Rendered render(const model::Document& document, const Art& art, double scale = 1) {
  return {Pixels(renderArt(document, art, scale).bytes), art.bounds, scale};
}

}  // namespace lumetra::render::testing
