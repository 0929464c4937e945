/*
 * Turns an image element into placed or embedded raster art, or into imported vector art when it
 * refers to an SVG. buildImage picks the route from the reference: a data: URI is decoded in
 * memory, a network reference is refused, and the remaining ones are resolved to a local file that
 * must pass the context's read check. SVG content leaves early through importSvgImage, which does
 * its own sizing and clipping. Raster content carries on to a shared tail that checks the pixel
 * count, works out the viewport and sets the matrix. A null result means nothing is drawn.
 */
#include <fstream>
#include <iterator>

#include "app/svg/document/Builders.h"
#include "app/svg/document/Gzip.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/images/DataUri.h"
#include "app/svg/images/ImageHeader.h"
#include "app/svg/images/SvgImage.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// Far above any drawing, far below what a small hostile stream can inflate to.
constexpr std::size_t maxInflatedSvgBytes = std::size_t(64) << 20;

bool isNetworkReference(std::string_view href) {
  if (href.starts_with("//")) return true;
  const auto colon = href.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;  // "C:" is a drive, not a scheme
  return !href.substr(0, colon).starts_with("file") && href.substr(0, colon).find('/') == std::string_view::npos;
}

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits are checked before std::stoi, which throws on text without a number. A percent
    // sign that starts no full escape is copied as it is, so "100%.png" keeps its name.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<std::filesystem::path> localFile(const std::filesystem::path& folder, std::string_view href) {
  // The query and fragment are cut before decoding, so an escaped "#" stays in the file name:
  // "a%23b.png?v=2" gives "a#b.png".
  std::string text = percentDecoded(href.substr(0, href.find_first_of("?#")));
  if (text.starts_with("file://"))
    text.erase(0, 7);
  else if (text.starts_with("file:"))
    text.erase(0, 5);
  if (text.empty()) return std::nullopt;
  std::filesystem::path path(text);
  // Relative references start from the given folder, not from the process's working directory.
  if (path.is_relative()) path = folder / path;
  std::error_code error;
  // The error_code overload turns a file system error into "not found" instead of an exception.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // The path is made absolute and its ".." parts are folded away here, so the caller's read check
  // and the stored file name both see the normalised form.
  return std::filesystem::absolute(path, error).lexically_normal();
}

std::vector<std::uint8_t> fileStart(const std::filesystem::path& path, std::size_t count) {
  std::ifstream stream(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(count);
  stream.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  // Cut to what was really read: a short file gives fewer bytes, and one that cannot be opened
  // gives none, which readImageHeader then rejects.
  bytes.resize(std::size_t(stream.gcount()));
  return bytes;
}

// An SVG image's text, inflated when it is compressed (.svgz); nothing, with a warning, when
// that fails.
std::optional<std::string> svgText(ImportContext& context, pugi::xml_node element, std::string bytes) {
  // A view into the parameter's own buffer, so bytes must stay unchanged until the inflating is
  // done.
  const auto raw = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (!isGzip(raw)) return bytes;
  auto text = inflateGzip(raw, maxInflatedSvgBytes);
  if (!text)
    context.warn(element, "the compressed SVG image is corrupt or inflates past " +
                              std::to_string(maxInflatedSvgBytes >> 20) + " MiB; left out");
  return text;
}

// Keeps "not given" apart from zero, because importSvgImage fills a missing side from the SVG
// document's own size.
ImageFrame imageFrame(pugi::xml_node element, const ComputedStyle& style, const Scope& inner) {
  const UnitFrame units{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  auto given = [&](const char* name, Axis axis) -> std::optional<double> {
    if (!element.attribute(name)) return std::nullopt;
    return lengthAttribute(element, name, 0, axis, units);
  };
  const auto aspect = parseAspectRatio(element.attribute("preserveAspectRatio").value());
  return ImageFrame{given("x", Axis::X), given("y", Axis::Y), given("width", Axis::X), given("height", Axis::Y),
                    aspect && aspect->x == Align::None};
}

}  // namespace

std::unique_ptr<model::Art> buildImage(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                       const Scope& inner) {
  const std::string_view href = hrefOf(element);
  if (href.empty()) return nullptr;
  std::unique_ptr<model::Art> art;
  std::optional<ImageHeader> header;
  if (href.substr(0, 5) == "data:" || href.substr(0, 5) == "DATA:") {
    auto uri = parseDataUri(href);
    if (!uri) {
      context.warn(element, "the image's data: URI is corrupt; left out");
      return nullptr;
    }
    if (uri->mediaType == "image/svg+xml") {
      auto text = svgText(context, element, std::string(uri->bytes.begin(), uri->bytes.end()));
      if (!text) return nullptr;
      return importSvgImage(context, element, std::move(*text), context.xml.path().string() + " (embedded SVG image)",
                            imageFrame(element, style, inner), inner);
    }
    // The header is read before the bytes are moved into the art below. Its finding decides the
    // stored type, so a PNG declared as image/jpeg is still kept as image/png.
    header = readImageHeader(uri->bytes);
    if (!header) {
      context.warn(element,
                   "image data of type " + uri->mediaType + " is not a PNG, JPEG, GIF or WebP image; left out");
      return nullptr;
    }
    art = model::Art::make(model::ArtKind::Raster);
    art->image->encoded = std::move(uri->bytes);
    art->image->mimeType = header->mimeType;
  } else if (isNetworkReference(href)) {
    context.warn(element, "images on a network are not fetched; left out");
    return nullptr;
  } else {
    const auto file = localFile(context.xml.path().parent_path(), href);
    if (!file) {
      context.warn(element, "image file '" + std::string(href) + "' not found; left out");
      return nullptr;
    }
    if (!context.files.mayRead(*file)) {
      context.warn(element, "image file '" + std::string(href) + "' " + model::outsideTheFolder);
      return nullptr;
    }
    // Recorded as soon as reading is allowed, before the content is examined, so a file that later
    // proves unusable is listed too.
    context.document.linkedFiles.push_back(file->string());
    if (file->extension() == ".svg" || file->extension() == ".svgz") {
      std::ifstream stream(*file, std::ios::binary);
      auto text = svgText(context, element,
                          std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>()));
      if (!text) return nullptr;
      return importSvgImage(context, element, std::move(*text), file->string(), imageFrame(element, style, inner),
                            inner);
    }
    // A JPEG's frame header can follow large metadata blocks.
    header = readImageHeader(fileStart(*file, 1 << 20));
    if (!header) {
      context.warn(element, "image file '" + std::string(href) + "' is not a PNG, JPEG, GIF or WebP image; left out");
      return nullptr;
    }
    art = model::Art::make(model::ArtKind::Placed);
    art->image->file = file->string();
    art->image->mimeType = header->mimeType;
  }
  // Multiplied as doubles because each side may reach 1048576, and the product of two such sides
  // does not fit in an int.
  if (double(header->width) * double(header->height) > ImportLimits::maxImagePixels) {
    context.warn(element, "image of " + std::to_string(header->width) + " by " + std::to_string(header->height) +
                              " pixels is larger than the limit; left out");
    return nullptr;
  }
  art->image->pixelWidth = header->width;
  art->image->pixelHeight = header->height;

  const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  // A missing size is the image's own, in pixels; one given side keeps the proportions.
  const double ratio = double(header->width) / header->height;
  // The -1 default marks a missing side, and a negative length is handled the same way. For a 400
  // by 200 image the ratio is 2, so width="100" alone gives a height of 50. The division is sound
  // because readImageHeader never returns a zero side.
  double width = lengthAttribute(element, "width", -1, Axis::X, frame);
  double height = lengthAttribute(element, "height", -1, Axis::Y, frame);
  if (width < 0 && height < 0) {
    width = header->width;
    height = header->height;
  } else if (width < 0) {
    width = height * ratio;
  } else if (height < 0) {
    height = width / ratio;
  }
  // An explicit zero size draws nothing, and does so without a warning.
  if (width <= 0 || height <= 0) return nullptr;
  const Viewport viewport{lengthAttribute(element, "x", 0, Axis::X, frame),
                          lengthAttribute(element, "y", 0, Axis::Y, frame), width, height};
  // Missing or unparsable text leaves the default-constructed aspect in force.
  AspectRatio aspect;
  if (const auto text = element.attribute("preserveAspectRatio"))
    if (const auto parsed = parseAspectRatio(text.value())) aspect = *parsed;
  // Read from right to left: the pixel rectangle is fitted into a box of width by height at the
  // origin, then moved to the viewport's corner. The user space matrix and the artwork flip
  // follow, so the stored matrix takes image pixels straight to model space.
  const Matrix pixels = Matrix::translation(viewport.x, viewport.y) *
                        viewBoxTransform({0, 0, double(header->width), double(header->height)}, aspect, width, height);
  const Matrix toRoot = inner.ctm * pixels;
  art->image->matrix = toModel(artworkFlip() * toRoot);
  art->opacity = inner.opacity;
  if (!style.isVisible) art->isHidden = true;
  if (!aspect.isSlice) return art;
  // A sliced image overflows its viewport, which cuts it.
  auto group = model::Art::make(model::ArtKind::Group);
  group->children.push_back(std::move(art));
  // The viewport is in user space, so the clip gets inner.ctm and not the image's pixel matrix.
  return clipToRectangle(context, element, std::move(group), viewport, inner.ctm);
}

}  // namespace lumetra::svg
