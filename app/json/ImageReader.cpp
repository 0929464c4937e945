// Placed and raster image data.
#include <limits>

#include "app/json/Base64.h"
#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

// Placed art links a file; a relative name means the folder of the document, as it would for
// any file that ships beside it.
std::string resolveFile(const Value& value) {
  const std::string name = value.string();
  // A NUL would silently cut the name short where the file is opened.
  if (name.find('\0') != std::string::npos) value.fail("a file name cannot contain a NUL character");
  const std::filesystem::path path(name);
  const std::string resolved =
      name.empty() || path.is_absolute() ? name : (value.context().sourceFolder / path).lexically_normal().string();
  if (!resolved.empty()) value.context().linkedFiles.push_back(resolved);
  return resolved;
}

}  // namespace

model::Image readImage(const Value& value) {
  const Object object = value.object({"file", "data", "mime", "width", "height", "matrix"});
  model::Image image;
  if (auto file = object.find("file")) image.file = resolveFile(*file);
  if (auto data = object.find("data")) {
    auto bytes = decodeBase64(data->string());
    if (!bytes) data->fail("not valid base64 (RFC 4648, padded, no line breaks)");
    image.encoded = std::move(*bytes);
  }
  if (auto mime = object.find("mime")) {
    image.mimeType = mime->string();
    if (image.mimeType != "image/png" && image.mimeType != "image/jpeg" && image.mimeType != "image/gif" &&
        image.mimeType != "image/webp") {
      mime->fail("the image type must be \"image/png\", \"image/jpeg\", \"image/gif\" or \"image/webp\"");
    }
  } else if (!image.encoded.empty()) {
    value.fail("missing required field 'mime' (image data needs its type)");
  }
  constexpr int maxPixels = std::numeric_limits<int>::max();
  if (auto width = object.find("width")) image.pixelWidth = width->integer(0, maxPixels);
  if (auto height = object.find("height")) image.pixelHeight = height->integer(0, maxPixels);
  if (double(image.pixelWidth) * double(image.pixelHeight) > maxImagePixels) {
    value.fail("an image of " + std::to_string(image.pixelWidth) + " by " + std::to_string(image.pixelHeight) +
               " pixels is larger than the limit");
  }
  object.read("matrix", image.matrix);
  return image;
}

}  // namespace lumetra::json
