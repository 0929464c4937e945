// The image export service: art of the model, or an SVG document, rendered to PNG with librsvg
// onto a transparent, antialiased cairo surface. The renderer opens no file: it gets no base
// location, so every reference that is not a data: URL or a fragment resolves to nothing.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/Document.h"
#include "app/render/Colour.h"
#include "app/render/PngSize.h"

namespace lumetra::render {

class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cairo's image surfaces end at 32767 pixels a side; past this many pixels in all the scale is
// lowered instead of asking for gigabytes.
inline constexpr std::uint32_t maxPixelSide = 32767;
inline constexpr std::uint64_t maxPixelCount = std::uint64_t{1} << 27;

// svg at scale pixels per user unit, centred on a width × height surface, as PNG file bytes.
// Throws RenderError when librsvg rejects the document.
std::vector<std::uint8_t> renderSvgToPng(std::string_view svg, std::uint32_t width, std::uint32_t height, double scale);

// The pixel size for bounds at scale pixels per artwork unit (the resolution divided by 72):
// each side rounded up, so no painted fraction is cut, and lowered within the limits above.
// Bounds without width or height give 1 by 1. Throws std::invalid_argument for a scale that is
// not a positive finite number when the bounds have an area.
PixelSize pixelSizeFor(const model::Rect& bounds, double scale);

struct RenderedPng {
  std::vector<std::uint8_t> bytes;
  PixelSize size;
};

// The art at scale pixels per artwork unit, centred on the pixel size of pixelSizeFor. Art whose
// bounds have no width or height gives one transparent pixel.
RenderedPng renderArt(const model::Document& document, const model::Art& art, double scale,
                      const ColourConverter& colours = systemColourConverter());

// The art within area (artwork coordinates) at scale pixels per artwork unit, on a pixel size of
// pixelSizeFor(area): a picture whose pixels lie on a grid the caller chose.
RenderedPng renderArtIn(const model::Document& document, const model::Art& art, const model::Rect& area, double scale,
                        const ColourConverter& colours = systemColourConverter());

// The visible layers (documentToSvg) in the same way, sized by their bounds.
RenderedPng renderDocument(const model::Document& document, double scale,
                           const ColourConverter& colours = systemColourConverter());

// renderArt written to outputPath; throws RenderError when the file cannot be written.
PixelSize renderArtToPng(const model::Document& document, const model::Art& art, double scale,
                         const std::string& outputPath, const ColourConverter& colours = systemColourConverter());

}  // namespace lumetra::render
