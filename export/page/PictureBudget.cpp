/*
 * Counts the pictures and pixels an export has used and collects warnings as limits are met. The
 * two counts are separate: takePicture spends only the number, fit only the pixels.
 */
#include "export/page/PictureBudget.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace CanvasExport {

bool PictureBudget::takePicture() {
  if (pictures_ < PictureLimits::maxPictures) {
    ++pictures_;
    return true;
  }
  if (!isPictureCapTold_) {
    warnings_.push_back("the export has written " + std::to_string(PictureLimits::maxPictures) +
                        " pictures, as many as one export writes; further art that needs a picture is left out");
    // Later refusals are silent, so the warning appears once.
    isPictureCapTold_ = true;
  }
  return false;
}

double PictureBudget::fit(const std::string& name, double width, double height, double scale) {
  const double asked = width * height * scale * scale;
  double allowed = std::min(PictureLimits::maxPicturePixels, PictureLimits::maxExportPixels - pixels_);
  // Warns only when the limit for one picture is what binds, not a smaller remainder of the
  // export's pixels.
  if (asked > PictureLimits::maxPicturePixels && allowed == PictureLimits::maxPicturePixels) {
    warnings_.push_back(name + ": a picture of " + std::to_string(static_cast<long long>(asked)) +
                        " pixels is rendered at a lower resolution, as one picture has at most " +
                        std::to_string(static_cast<long long>(PictureLimits::maxPicturePixels)));
  }
  // The remainder can be tiny or negative, as pictures still spend pixels after the total is
  // reached; this floor keeps the root below valid.
  if (allowed < PictureLimits::spentPicturePixels) {
    allowed = PictureLimits::spentPicturePixels;
    if (!isExportBudgetTold_ && asked > allowed) {
      warnings_.push_back(name + ": the export's pictures have reached " +
                          std::to_string(static_cast<long long>(PictureLimits::maxExportPixels)) +
                          " pixels in all; this and later pictures are rendered at a lower resolution");
      isExportBudgetTold_ = true;
    }
  }
  if (!(asked > allowed)) {
    pixels_ += asked;
    return scale;
  }
  pixels_ += allowed;
  // Pixels grow with the square of the scale, hence the root: 2048 by 2048 points at scale 2 ask
  // for four times the limit, so the scale is halved to 1.
  return scale * std::sqrt(allowed / asked);
}

}  // namespace CanvasExport
