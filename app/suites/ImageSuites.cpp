// Placed and raster art over the model's images, and the image export service: art rendered to a
// PNG by the render service and written through a data filter.
#include "host/suites/ImageSuites.h"

#include <cerrno>
#include <exception>

#include "app/render/LazyLibrary.h"
#include "app/render/PngRenderer.h"
#include "app/suites/AllSuites.h"
#include "app/suites/DataFilters.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "host/FileErrors.h"
#include "host/JfifDensity.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

const model::Image& imageOf(AIArtHandle art) {
  return *toArt(art)->image;
}

bool isPlacedFile(const model::Art& art) {
  return art.kind == model::ArtKind::Placed && !art.image->file.empty();
}

// The model maps image pixels (y down) into artwork coordinates (y up). The host's placed matrix
// works in the page's downward orientation on both sides, and sizes the image in points at the
// file's declared resolution, which the exporter divides out again.
AIRealMatrix placedMatrix(const model::Image& image) {
  const model::Matrix& m = image.matrix;
  const double k = ai::jfifDensity(image.file) / 72;
  // The exporter negates c and d; a zero it negates is handed over as -0, so that it writes 0.
  const auto negatedByExporter = [](double value) { return value == 0 ? -0.0 : value; };
  return {m.a * k, 0.0 - m.b * k, negatedByExporter(-(m.c * k)), negatedByExporter(m.d * k), m.tx, m.ty};
}

const AIPlacedSuite placedSuite{
    .GetPlacedType = [](AIArtHandle art, int16_t* type) -> AIErr {
      *type = isPlacedFile(*toArt(art)) ? kAIRasterPlacedType : kAINoPlacedType;
      return kNoErr;
    },
    .GetPlacedFilePath = [](AIArtHandle art, ai::UnicodeString& path) -> AIErr {
      path.assign(imageOf(art).file);
      return kNoErr;
    },
    .GetPlacedMatrix = [](AIArtHandle art, AIRealMatrix* matrix) -> AIErr {
      *matrix = placedMatrix(imageOf(art));
      return kNoErr;
    },
    .GetRasterInfo = [](AIArtHandle art, AIRasterRecord* info) -> AIErr {
      const model::Image& image = imageOf(art);
      info->bounds = {0, 0, image.pixelWidth, image.pixelHeight};
      return kNoErr;
    },
};

const char* extensionOf(const model::Image& image) {
  if (image.encoded.empty()) return "";
  if (image.mimeType == "image/png") return ".png";
  if (image.mimeType == "image/jpeg") return ".jpg";
  if (image.mimeType == "image/gif") return ".gif";
  if (image.mimeType == "image/webp") return ".webp";
  return "";
}

const AIRasterSuite rasterSuite{
    .GetRasterFilePath = [](AIArtHandle art, ai::UnicodeString& path) -> AIErr {
      path.assign(imageOf(art).file);
      return kNoErr;
    },
    .GetRasterInfo = [](AIArtHandle art, AIRasterRecord* info) -> AIErr {
      const model::Image& image = imageOf(art);
      info->bounds = {0, 0, image.pixelWidth, image.pixelHeight};
      return kNoErr;
    },
    .GetRasterMatrix = [](AIArtHandle art, AIRealMatrix* matrix) -> AIErr {
      const model::Matrix& m = imageOf(art).matrix;
      *matrix = {m.a, m.b, m.c, m.d, m.tx, m.ty};
      return kNoErr;
    },
    .GetRasterImageExtension = [](AIArtHandle art, ai::UnicodeString& extension) -> AIErr {
      extension.assign(extensionOf(imageOf(art)));
      return kNoErr;
    },
    .WriteRasterImage = [](AIArtHandle art, AIDataFilter filter) -> AIErr {
      const model::Image& image = imageOf(art);
      if (filter == nullptr || *extensionOf(image) == '\0') return kBadParameterErr;
      auto count = static_cast<int32_t>(image.encoded.size());
      return writeToDataFilter(filter, reinterpret_cast<const char*>(image.encoded.data()), &count);
    },
};

// Renders at resolution / 72 pixels per point; the renderer sizes the PNG from the art's bounds,
// or from the crop box (artwork coordinates) when it has one.
const AIImageOptSuite imageOptSuite{
    .MakePNG24 = [](AIArtHandle art, AIDataFilter filter, const AIImageOptPNGParams& params,
                    AIImageOptProgressProc /*progress*/) -> AIErr {
      if (filter == nullptr || !(params.resolution > 0)) return kBadParameterErr;
      try {
        const AIRealRect& crop = params.cropBox;
        const bool isCropped = crop.right > crop.left && crop.top > crop.bottom;
        const model::Rect area{crop.left, crop.top, crop.right, crop.bottom};
        const double scale = params.resolution / 72.0;
        const render::RenderedPng png = isCropped
                                            ? render::renderArtIn(*hostContext().document, *toArt(art), area, scale)
                                            : render::renderArt(*hostContext().document, *toArt(art), scale);
        auto count = static_cast<int32_t>(png.bytes.size());
        return writeToDataFilter(filter, reinterpret_cast<const char*>(png.bytes.data()), &count);
      } catch (const render::MissingLibraryError& error) {
        // Art that does not render leaves an empty picture and the export goes on; without the
        // renderer no picture can be made, so the export must end: a file error ends it.
        hostContext().failure = error.what();
        return ai::fileErrorCode(ELIBACC);
      } catch (const std::exception&) {
        return kCantHappenErr;
      }
    },
};

}  // namespace

void registerImageSuites(SuiteRegistry& registry) {
  registry.add(kAIPlacedSuite, kAIPlacedSuiteVersion, &placedSuite);
  registry.add(kAIRasterSuite, kAIRasterSuiteVersion, &rasterSuite);
  registry.add(kAIImageOptSuite, kAIImageOptSuiteVersion, &imageOptSuite);
}

}  // namespace lumetra::suites
