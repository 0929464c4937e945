// Placed and raster images, embedded as data: URLs: the renderer is given no file access.
#include <filesystem>

#include "app/render/DataUrl.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

// Guards memory against a link to something that is not an image of sensible size.
constexpr std::uintmax_t maxLinkedFileBytes = 512u << 20;

std::string linkedFilePath(const model::Document& document, const std::string& file) {
  const std::filesystem::path path(file);
  if (path.is_absolute() || document.sourceFolder.empty()) return file;
  return (std::filesystem::path(document.sourceFolder) / path).string();
}

}  // namespace

void SvgWriter::writeImage(const model::Art& art, std::string& out) {
  const model::Image& image = *art.image;
  if (image.pixelWidth <= 0 || image.pixelHeight <= 0) return;
  std::vector<std::uint8_t> linked;
  std::span<const std::uint8_t> bytes = image.encoded;
  if (art.kind == model::ArtKind::Placed) {
    if (image.file.empty()) return;
    auto read = readFileBytes(linkedFilePath(document_, image.file), maxLinkedFileBytes);
    if (!read) return;
    linked = std::move(*read);
    bytes = linked;
  }
  std::string mimeType = sniffImageType(bytes);
  if (mimeType.empty()) mimeType = image.mimeType;
  if (bytes.empty() || mimeType.empty()) return;
  out += "<image";
  svg::appendAttribute(out, "width", image.pixelWidth);
  svg::appendAttribute(out, "height", image.pixelHeight);
  out += " preserveAspectRatio=\"none\"";
  svg::appendMatrixAttribute(out, "transform", image.matrix);
  svg::appendAttribute(out, "xlink:href", dataUrl(mimeType, bytes));
  out += "/>";
}

}  // namespace lumetra::render
