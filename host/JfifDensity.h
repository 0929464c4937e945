// The resolution a JPEG file declares in its JFIF header. The host sizes a linked image in points
// by it, and the exporter scales the image back to its pixels by it, so both read it the same way.
#pragma once
#include <string>

namespace ai {

// Dots per inch; 72 unless the file starts with a JFIF header in dots per inch whose horizontal
// density is not 0 (a density of 0 would scale the image to nothing).
double jfifDensity(const std::string& path);

}  // namespace ai
