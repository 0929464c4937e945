// Bounds on the pictures (PNG files) one export renders, so that a small document cannot ask for
// unbounded work: the pixels of each picture, the pixels of all of them, and their number. A
// picture over a pixel bound is rendered at a lower resolution and drawn at its usual size; one
// past the number is left out. Each bound met is told as a warning of the export.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace CanvasExport {

struct PictureLimits {
  // Heavy filters cost seconds per million pixels; the largest picture of the corpus has 241,638.
  static constexpr double maxPicturePixels = 4'194'304;  // 2048 by 2048
  static constexpr double maxExportPixels = 16'777'216;  // four pictures of the largest size
  // Each picture after the export's pixels are spent.
  static constexpr double spentPicturePixels = 16'384;  // 128 by 128
  static constexpr size_t maxPictures = 500;            // the corpus has at most 34
};

class PictureBudget {
 public:
  // Whether one more picture may be written.
  bool takePicture();
  // The pixels per point (at most scale) at which the picture `name` of width by height points,
  // asked for at scale, stays within the bounds; its pixels are spent.
  double fit(const std::string& name, double width, double height, double scale);
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<std::string> warnings_;
  size_t pictures_ = 0;
  double pixels_ = 0;
  bool isPictureCapTold_ = false;
  bool isExportBudgetTold_ = false;
};

}  // namespace CanvasExport
