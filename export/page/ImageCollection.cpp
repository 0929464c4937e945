/*
 * Keeps the list of bitmaps a page uses and writes it out as HTML. Images are registered by path,
 * and a repeated path yields the entry already there, so one file gets one element and one id.
 * Both writers walk the list in order of registration and take each src from imageSource.
 */
#include "export/page/ImageCollection.h"

#include <algorithm>

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/FilePath.h"

namespace CanvasExport {

// Compares paths as plain strings. A new entry has only its id and path set; the rest keeps its
// defaults until the caller fills it in. The entries are held by pointer, so returned references
// and dense links survive growth of the list.
Image& ImageCollection::addImage(const std::string& path) {
  for (const auto& image : images_) {
    if (image->path == path) return *image;
  }
  auto image = std::make_unique<Image>();
  image->id = "image" + std::to_string(images_.size() + 1);
  image->path = path;
  images_.push_back(std::move(image));
  return *images_.back();
}

bool ImageCollection::hasDenseTwins() const {
  return std::any_of(images_.begin(), images_.end(), [](const auto& image) { return image->dense != nullptr; });
}

// File names and art names are outside input: every value is escaped, so none can end its
// attribute or add an element.
void ImageCollection::writeImageElements() const {
  for (const auto& image : images_) {
    pageStream << "\n   <img alt=\"" << htmlEscape(image->alt) << "\" id=\"" << htmlEscape(image->id)
               << "\" style=\"display: none\" src=\"" << htmlEscape(imageSource(*image)) << "\" />";
  }
}

void ImageCollection::writeImageList() const {
  pageStream << "\n<p>Bitmap images: " << images_.size() << "</p>";
  if (images_.empty()) return;
  pageStream << "\n<ul>";
  for (const auto& image : images_) {
    pageStream << "\n  <li>ID: " << htmlEscape(image->id) << ", path: <a href=\"" << htmlEscape(imageSource(*image))
               << "\" target=\"_blank\">" << htmlEscape(image->path) << "</a></li>";
  }
  pageStream << "\n</ul>";
}

std::string imageSource(const Image& image) {
  std::string url = ai::FilePath(ai::UnicodeString(image.path)).GetAsURL().as_Platform();
  if (image.isPlaced) return url;
  if (url.size() >= 5 && url.starts_with("file:")) url.erase(0, 5);
  if (url.size() >= 3 && url.starts_with("///")) url.erase(0, 3);
  return url;
}

}  // namespace CanvasExport
