/*
 * Has the host render art into PNG files and reads their pixel sizes back. writePng and
 * writeDensePng each let the budget settle the scale, then meet in renderPng, which hands a render
 * step and a size reader to writeThroughHost. The dense picture is built from the result of the
 * plain one, so the plain one must be written first. writeThroughHost knows nothing of rendering
 * and serves any writer that fills a data filter.
 */
#include "export/art/PngFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>

#include "export/page/DurableFile.h"
#include "export/page/ExportFiles.h"
#include "export/page/FileError.h"
#include "host/FileErrors.h"
#include "host/ResultCodes.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/ImageSuites.h"

namespace CanvasExport {
namespace {

constexpr double largestSide = 65535;
const std::string picture = "the picture";

// Progress callback for the renderer; true tells it to go on.
AIBoolean alwaysContinue(AIReal /*portionDone*/) {
  return true;
}

// PNG stores its integers with the highest byte first: 0, 0, 1, 44 reads as 300. Each byte is
// widened before the shift, so a high top byte cannot overflow a signed int.
uint32_t bigEndian32(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

bool hasArea(const AIRealRect& bounds) {
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  // Also turns away reversed bounds and sides that are infinite or not a number.
  return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

double pngScaleFactor(double width, double height) {
  double factor = 1;
  const double small = std::min(width, height);
  double large = std::max(width, height);
  if (small < 1) {
    factor = 1 / small;
    large = large * factor;
  }
  if (large > largestSide) factor = factor * largestSide / large;
  return factor;
}

void writeThroughHost(const std::string& fullPath, const std::function<AIErr(AIDataFilter)>& write,
                      const std::function<void(const std::string&)>& readBack) {
  // The host writes the file under a temporary name beside it, which takes the file's name once
  // the file is complete.
  durable::TemporaryFile temporary;
  checkWrite(durable::createBeside(fullPath, temporary), fullPath, picture);
  AIErr error = durable::finish(temporary);
  AIDataFilter filter = nullptr;
  // Each step runs only while error is clear, so the first failure is the one reported.
  if (error == kNoErr) {
    error = sAIDataFilter->NewFileDataFilter(ai::UnicodeString(temporary.path), "write", kPNGFileCreator, kPNGFileType,
                                             &filter);
  }
  if (error == kNoErr && filter != nullptr) error = sAIDataFilter->LinkDataFilter(nullptr, filter);
  if (error == kNoErr) error = write(filter);
  // Unlinking also frees a filter whose file did not open, and closes the file.
  if (filter != nullptr) {
    AIDataFilter previous = nullptr;
    const AIErr closed = sAIDataFilter->UnlinkDataFilter(filter, &previous);
    // A failure to close counts as a failed write, but does not hide an earlier error.
    if (error == kNoErr) error = closed;
  }
  // Discarding comes before checkWrite, which throws on an error and would leave the temporary
  // file behind.
  if (error != kNoErr) durable::discard(temporary);
  checkWrite(error, fullPath, picture);
  // Reads the temporary path, because the final name may not exist yet when this function returns.
  if (readBack) readBack(temporary.path);
  replaceWithFinished(temporary.path, fullPath, picture);
}

namespace {

// Renders art at scale pixels per unit over area, or over its bounds when area is empty.
WrittenPng renderPng(AIArtHandle art, const std::string& fullPath, const AIRealRect& area, double scale) {
  AIRealRect bounds;
  sAIArt->GetArtBounds(art, &bounds);
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  // The default area has all sides equal and so means no crop.
  const bool hasCrop = area.right > area.left && area.top > area.bottom;
  PixelSize size;
  const auto render = [&](AIDataFilter filter) -> AIErr {
    AIImageOptPNGParams params;
    // 72 per inch is one pixel per unit, so a scale of 2 asks for 144. The output width and height
    // below stay in units, with fractions cut off: 10.7 becomes 10.
    params.resolution = static_cast<float>(72 * scale);
    params.outWidth = static_cast<int32_t>(hasCrop ? area.right - area.left : width);
    params.outHeight = static_cast<int32_t>(hasCrop ? area.top - area.bottom : height);
    params.cropBox = area;
    // Art the host cannot render leaves an empty file, which reads as 0 by 0; a file that cannot
    // be written ends the export.
    const AIErr rendered = sAIImageOpt->MakePNG24(art, filter, params, alwaysContinue);
    return ai::isFileError(rendered) ? rendered : kNoErr;
  };
  writeThroughHost(fullPath, render, [&](const std::string& written) { size = readPngSize(written); });
  // Resolution compares the scale used with the one the art would get without a budget: 0.5 where
  // 1 was due gives 0.5, and a dense twin at 2 gives 2.
  WrittenPng png{size, scale / pngScaleFactor(width, height), scale, area};
  if (!hasCrop) {
    // The renderer centres its pixels on the art's bounds.
    const double cx = (bounds.left + bounds.right) / 2;
    const double cy = (bounds.top + bounds.bottom) / 2;
    const double halfWidth = size.width / scale / 2;
    const double halfHeight = size.height / scale / 2;
    png.covered = {cx - halfWidth, cy + halfHeight, cx + halfWidth, cy - halfHeight};
  }
  return png;
}

AIRealRect artBounds(AIArtHandle art) {
  AIRealRect bounds;
  sAIArt->GetArtBounds(art, &bounds);
  return bounds;
}

}  // namespace

WrittenPng writePng(AIArtHandle art, const std::string& fullPath, PictureBudget& budget, const AIRealRect& area) {
  const AIRealRect bounds = artBounds(art);
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  return renderPng(art, fullPath, area, budget.fit(fullPath, width, height, pngScaleFactor(width, height)));
}

std::optional<WrittenPng> writeDensePng(AIArtHandle art, const std::string& fullPath, PictureBudget& budget,
                                        const WrittenPng& plain) {
  // An uncropped plain picture of no pixels covers a single point, which renderPng would take as
  // no crop.
  if (plain.size.width == 0 || plain.size.height == 0) return {};
  const AIRealRect bounds = artBounds(art);
  const double scale = budget.fit(fullPath, bounds.right - bounds.left, bounds.top - bounds.bottom, 2 * plain.scale);
  // A budget that has no finer pixels left gets no second file.
  if (!(scale > plain.scale * 1.25)) return {};
  return renderPng(art, fullPath, plain.covered, scale);
}

PixelSize readPngSize(const std::string& fullPath) {
  static constexpr unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  std::ifstream file(fullPath, std::ios::binary);
  // 24 bytes reach the end of the height: signature 8, chunk length 4, chunk type 4, width 4,
  // height 4. A shorter file, such as the empty one of a failed render, gives 0 by 0.
  unsigned char header[24] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  if (!std::equal(std::begin(signature), std::end(signature), header)) return {};
  if (!std::equal(header + 12, header + 16, "IHDR")) return {};
  return {bigEndian32(header + 16), bigEndian32(header + 20)};
}

}  // namespace CanvasExport
