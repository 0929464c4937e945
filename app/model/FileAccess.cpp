/*
 * Checks the files of placed images against the allowed folders and unlinks those outside. Folders
 * and files go through the same resolving, so both compare as absolute paths. Folders must be
 * allowed before the document is walked: with none, every placed image that names a file loses it.
 */
#include "app/model/FileAccess.h"

#include <algorithm>
#include <utility>

namespace lumetra::model {
namespace {

namespace fs = std::filesystem;

fs::path resolved(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::absolute(path).lexically_normal() : canonical;
}

bool isInside(const fs::path& file, const fs::path& folder) {
  // Compares whole path parts, not text: /art holds /art/a.png but not /art2/a.png.
  const auto mismatch = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  // A trailing separator gives the folder an empty last part.
  return mismatch.first == folder.end() || (std::next(mismatch.first) == folder.end() && mismatch.first->empty());
}

}  // namespace

void FileAccess::allow(const fs::path& folder) {
  folders_.push_back(resolved(folder));
}

bool FileAccess::mayRead(const fs::path& file) const {
  const fs::path path = resolved(file);
  return std::any_of(folders_.begin(), folders_.end(), [&](const fs::path& folder) { return isInside(path, folder); });
}

namespace {

void leaveOutFilesOutside(Art& art, const Document& document, const FileAccess& access,
                          std::vector<std::string>& leftOut) {
  // Read as const, since the non-const arrow would allocate an Image for every object without one.
  const std::string& file = std::as_const(art).image->file;
  if (art.kind == ArtKind::Placed && !file.empty()) {
    const fs::path path = fs::path(file).is_absolute() ? fs::path(file) : fs::path(document.sourceFolder) / file;
    if (!access.mayRead(path)) {
      // Copied before the clear, as file refers to the same string.
      leftOut.push_back(file);
      art.image->file.clear();
    }
  }
  for (auto& child : art.children)
    leaveOutFilesOutside(*child, document, access, leftOut);
  // The mask is not among the children, so it needs its own visit.
  if (art.opacityMask) leaveOutFilesOutside(*art.opacityMask, document, access, leftOut);
}

}  // namespace

std::vector<std::string> leaveOutFilesOutside(Document& document, const FileAccess& access) {
  std::vector<std::string> leftOut;
  for (Layer& layer : document.layers)
    leaveOutFilesOutside(*layer.group, document, access, leftOut);
  for (Definition& definition : document.definitions)
    leaveOutFilesOutside(*definition.art, document, access, leftOut);
  return leftOut;
}

}  // namespace lumetra::model
