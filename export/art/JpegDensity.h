// The resolution a linked JPEG file declares in its JFIF header.
#pragma once
#include <string>

#include "host/JfifDensity.h"

namespace CanvasExport {

// Dots per inch: the horizontal JFIF density in dots per inch, else 72.
inline double readJpegDensity(const std::string& path) {
  return ai::jfifDensity(path);
}

}  // namespace CanvasExport
