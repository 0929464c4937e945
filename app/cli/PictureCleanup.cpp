#include "app/cli/PictureCleanup.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace lumetra::cli {
namespace fs = std::filesystem;
namespace {

// Rendered pictures are PNG; a bitmap of the drawing keeps its own format.
const std::set<fs::path> pictureExtensions{".png", ".jpg", ".jpeg", ".gif", ".webp"};

}  // namespace

std::set<std::string> PictureCleanup::pictures() const {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (pictureExtensions.contains(entry.path().extension()) && entry.is_regular_file(error))
      names.insert(entry.path().filename());
  }
  return names;
}

std::vector<std::string> PictureCleanup::pages() const {
  std::vector<std::string> texts;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().extension() != ".html" || !entry.is_regular_file(error)) continue;
    std::ifstream stream(entry.path(), std::ios::binary);
    // A page that cannot be read might name anything.
    if (!stream) return {};
    texts.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  return texts;
}

void PictureCleanup::beforeExport() {
  before_ = pictures();
}

void PictureCleanup::afterExport() {
  for (const std::string& name : pictures()) {
    if (!before_.contains(name)) made_.insert(name);
  }
  const std::vector<std::string> texts = pages();
  if (texts.empty()) return;
  // Any mention counts, in any page: a picture is removed only when nothing could still show it.
  const auto isNamed = [&](const std::string& picture) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(picture) != std::string::npos; });
  };
  for (auto name = made_.begin(); name != made_.end();) {
    std::error_code error;
    if (!isNamed(*name) && (fs::remove(folder_ / *name, error) || !fs::exists(folder_ / *name, error))) {
      name = made_.erase(name);
    } else {
      ++name;
    }
  }
}

}  // namespace lumetra::cli
