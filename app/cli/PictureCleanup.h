// Keeps a folder that is exported into again and again to one page's pictures: each export names
// its picture files afresh (image1.png is taken, so image2.png), and the pictures of the page it
// replaced would pile up.
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lumetra::cli {

class PictureCleanup {
 public:
  explicit PictureCleanup(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Call right before each export.
  void beforeExport();
  // Call after each export, good or failed: the picture files that exports of this session made and
  // that no page in the folder names any more are removed. Files that were there before the
  // session are never touched.
  void afterExport();

 private:
  std::set<std::string> pictures() const;
  // The text of every page in the folder; none when one cannot be read.
  std::vector<std::string> pages() const;

  std::filesystem::path folder_;
  std::set<std::string> before_;
  std::set<std::string> made_;
};

}  // namespace lumetra::cli
