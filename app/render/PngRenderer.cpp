/*
 * Renders model art or SVG text to PNG bytes. The public render functions for art and documents
 * hand their bounds and an SVG writer to renderWithin, which fixes the pixel size and the final
 * scale first, has the SVG written for that scale, and passes it to renderSvgToPng for parsing,
 * painting and encoding. Cairo and GLib objects are held by owning pointers, so they are released
 * when a RenderError is thrown midway.
 */
#include "app/render/PngRenderer.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <librsvg/rsvg.h>
#include <memory>

#include "app/render/ArtToSvg.h"
#include "app/render/LazyLibrary.h"

// cairo and librsvg are opened on the first picture (LazyLibrary.h).
#define cairo_create LAZY_FUNCTION(cairoLibrary, cairo_create)
// These macros must follow the cairo and librsvg headers, whose declarations need the plain names.
// A macro is not expanded again inside its own expansion, so LAZY_FUNCTION still sees the real
// function for its type and its name.
#define cairo_destroy LAZY_FUNCTION(cairoLibrary, cairo_destroy)
#define cairo_image_surface_create LAZY_FUNCTION(cairoLibrary, cairo_image_surface_create)
#define cairo_scale LAZY_FUNCTION(cairoLibrary, cairo_scale)
#define cairo_set_antialias LAZY_FUNCTION(cairoLibrary, cairo_set_antialias)
#define cairo_surface_destroy LAZY_FUNCTION(cairoLibrary, cairo_surface_destroy)
#define cairo_surface_flush LAZY_FUNCTION(cairoLibrary, cairo_surface_flush)
#define cairo_surface_status LAZY_FUNCTION(cairoLibrary, cairo_surface_status)
#define cairo_surface_write_to_png_stream LAZY_FUNCTION(cairoLibrary, cairo_surface_write_to_png_stream)
#define rsvg_handle_get_intrinsic_size_in_pixels LAZY_FUNCTION(rsvgLibrary, rsvg_handle_get_intrinsic_size_in_pixels)
#define rsvg_handle_new_from_stream_sync LAZY_FUNCTION(rsvgLibrary, rsvg_handle_new_from_stream_sync)
#define rsvg_handle_render_document LAZY_FUNCTION(rsvgLibrary, rsvg_handle_render_document)

namespace lumetra::render {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct ObjectDeleter {
  void operator()(void* object) const { g_object_unref(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Takes ownership of the error: the text is copied before the error is freed, so the pointer must
// not be used afterwards.
std::string takeMessage(GError* error) {
  std::string message = error != nullptr ? error->message : "unknown error";
  if (error != nullptr) g_error_free(error);
  return message;
}

Surface transparentSurface(PixelSize size) {
  Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width), static_cast<int>(size.height)));
  // Cairo reports failure through the status of the surface it returns, not through a null
  // pointer. A new ARGB32 surface starts fully transparent, so nothing has to be cleared.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw RenderError("cannot create a " + std::to_string(size.width) + " by " + std::to_string(size.height) +
                      " pixel surface");
  }
  return surface;
}

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
  std::vector<std::uint8_t> bytes;
  // Cairo hands over the PNG in pieces, so each call appends. The lambda captures nothing because
  // it must convert to a C function pointer; the vector travels as the closure argument.
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS) {
    throw RenderError("cannot encode the PNG");
  }
  return bytes;
}

// An extent of 100.0000000001 pixels stays 100, while 100.5 becomes 101. A tiny extent would round
// to 0, hence the minimum of 1.
std::uint32_t sidePixels(double extent, double scale) {
  // Rounding noise must not add a column of empty pixels.
  return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::ceil(extent * scale - 1e-6)));
}

struct Raster {
  PixelSize size;
  double scale = 0;  // 0: nothing to paint
};

// The one place where size and scale are decided, so pixelSizeFor and the actual rendering agree.
Raster rasterFor(const model::Rect& bounds, double scale) {
  const double width = bounds.isEmpty() ? 0 : bounds.right - bounds.left;
  const double height = bounds.isEmpty() ? 0 : bounds.top - bounds.bottom;
  // Nothing is painted on a line or a point: one transparent pixel keeps the file a valid PNG.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return {{1, 1}, 0};
  if (!(scale > 0) || !std::isfinite(scale)) throw std::invalid_argument("the scale must be a positive number");
  // The smallest of the wanted scale and the three limits wins, and both sides share it to keep
  // the proportions. Bounds of 40000 by 100 at scale 1 are lowered to 32767 / 40000, about 0.819,
  // and give 32767 by 82 pixels.
  scale = std::min({scale, maxPixelSide / width, maxPixelSide / height,
                    std::sqrt(static_cast<double>(maxPixelCount) / (width * height))});
  return {{sidePixels(width, scale), sidePixels(height, scale)}, scale};
}

template <class WriteSvg>
RenderedPng renderWithin(const model::Rect& bounds, double scale, WriteSvg&& writeSvg) {
  const Raster raster = rasterFor(bounds, scale);
  // Without an area no SVG is written and librsvg is not called.
  if (raster.scale == 0) return {encodePng(transparentSurface(raster.size).get()), raster.size};
  // The writer gets the scale after lowering, not the one the caller asked for, so that the SVG
  // matches the pixels it is painted on.
  return {renderSvgToPng(writeSvg(raster.scale), raster.size.width, raster.size.height, raster.scale), raster.size};
}

}  // namespace

std::vector<std::uint8_t> renderSvgToPng(std::string_view svg, std::uint32_t width, std::uint32_t height,
                                         double scale) {
  if (width == 0 || height == 0 || width > maxPixelSide || height > maxPixelSide) {
    throw RenderError("unsupported pixel size " + std::to_string(width) + " by " + std::to_string(height));
  }
  GError* error = nullptr;
  // The stream borrows the text of svg without copying or freeing it. That is enough because the
  // document is read completely by the synchronous call below.
  std::unique_ptr<GInputStream, ObjectDeleter> stream(
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
  // No base file: librsvg then loads nothing but data: URLs. The XML parser's size limits go,
  // for the data: URL of an image beyond 10 MB is one attribute value; the document is this
  // service's own, and no entity declaration can reach it (its prolog is written here).
  std::unique_ptr<RsvgHandle, ObjectDeleter> handle(
      rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  if (!handle) throw RenderError("SVG rejected: " + takeMessage(error));

  Surface surface = transparentSurface({width, height});
  Context context(cairo_create(surface.get()));
  cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_GOOD);
  cairo_scale(context.get(), scale, scale);
  // The context is already scaled, so the viewport is in user units: pixels divided by scale,
  // which must therefore not be 0.
  RsvgRectangle viewport{0, 0, width / scale, height / scale};
  double intrinsicWidth = 0;
  double intrinsicHeight = 0;
  // With 101 pixels at scale 2 the viewport is 50.5 units wide; a document 50 units wide starts at
  // 0.25, which leaves half a pixel on each side. If librsvg can give no size in pixels, the
  // document gets the whole viewport.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &intrinsicWidth, &intrinsicHeight)) {
    // Centred, so the caller can centre the pixels on the art's bounds.
    viewport = {(viewport.width - intrinsicWidth) / 2, (viewport.height - intrinsicHeight) / 2, intrinsicWidth,
                intrinsicHeight};
  }
  // The error pointer can be used again because it is still null after a successful load, as GLib
  // requires.
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    throw RenderError("SVG not rendered: " + takeMessage(error));
  }
  context.reset();
  return encodePng(surface.get());
}

PixelSize pixelSizeFor(const model::Rect& bounds, double scale) {
  return rasterFor(bounds, scale).size;
}

RenderedPng renderArt(const model::Document& document, const model::Art& art, double scale,
                      const ColourConverter& colours) {
  return renderWithin(art.bounds, scale,
                      [&](double pixelsPerUnit) { return artToSvg(document, art, colours, pixelsPerUnit); });
}

RenderedPng renderArtIn(const model::Document& document, const model::Art& art, const model::Rect& area, double scale,
                        const ColourConverter& colours) {
  return renderWithin(area, scale,
                      [&](double pixelsPerUnit) { return artToSvgIn(document, art, area, colours, pixelsPerUnit); });
}

RenderedPng renderDocument(const model::Document& document, double scale, const ColourConverter& colours) {
  // Bounds and SVG both come from the document here; empty bounds end in the single transparent
  // pixel.
  return renderWithin(visibleLayersBounds(document), scale,
                      [&](double pixelsPerUnit) { return documentToSvg(document, colours, pixelsPerUnit); });
}

PixelSize renderArtToPng(const model::Document& document, const model::Art& art, double scale,
                         const std::string& outputPath, const ColourConverter& colours) {
  // Rendering comes before the file is opened, so a failed render leaves an existing file at
  // outputPath untouched.
  const RenderedPng png = renderArt(document, art, scale, colours);
  std::ofstream file(outputPath, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
  // Closing flushes the last buffered bytes, so the test after it also catches a write that fails
  // only then, such as on a full disk.
  file.close();
  if (!file) throw RenderError("cannot write " + outputPath);
  return png.size;
}

}  // namespace lumetra::render
