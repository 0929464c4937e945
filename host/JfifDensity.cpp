/*
 * Reads the first 18 bytes of a file and takes the horizontal density from them, falling back to
 * 72.
 */
#include "host/JfifDensity.h"

#include <fstream>

namespace ai {

double jfifDensity(const std::string& path) {
  constexpr double defaultDensity = 72;
  std::ifstream file(path, std::ios::binary);
  unsigned char h[18] = {};
  // A missing or shorter file ends here.
  if (!file.read(reinterpret_cast<char*>(h), sizeof h)) return defaultDensity;
  const bool isJfif = h[0] == 255 && h[1] == 216 && h[2] == 255 && h[3] == 224 && h[6] == 'J' && h[7] == 'F' &&
                      h[8] == 'I' && h[9] == 'F' && h[10] == 0;
  const bool isPerInch = h[13] == 1;
  // The high byte comes first: 1 and 44 give 256 + 44 = 300.
  const unsigned density = (unsigned{h[14]} << 8) | unsigned{h[15]};
  if (!isJfif || !isPerInch || density == 0) return defaultDensity;
  return density;
}

}  // namespace ai
