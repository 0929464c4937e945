// The layer-name options of a draw function: origin, motion path, clock prefixes, follow
// orientation, rasterizing and cropping.
#include <array>
#include <string_view>

#include "export/functions/DrawFunction.h"
#include "export/functions/Layer.h"
#include "export/functions/OptionNumbers.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

bool isWord(const std::string& value, std::string_view word, std::string_view shortWord) {
  return value == word || value == shortWord;
}

struct NamedOrigin {
  std::string_view word;
  std::string_view shortWord;
  double h;
  double v;
};

constexpr std::array<NamedOrigin, 5> namedOrigins{{
    {"center", "c", 0.5, 0.5},
    {"upper-left", "ul", 0.0, 0.0},
    {"upper-right", "ur", 1.0, 0.0},
    {"lower-right", "lr", 1.0, 1.0},
    {"lower-left", "ll", 0.0, 1.0},
}};

// A clock prefix with the direction words that stand for forward and backward on that clock.
struct ClockPrefix {
  std::string_view word;
  std::string_view shortWord;
  std::string_view comment;
  AnimationClock DrawFunction::*clock;
  std::array<std::string_view, 2> forward;
  std::array<std::string_view, 2> backward;
};

const std::array<ClockPrefix, 3> clockPrefixes{{
    {"rotate-",
     "r-",
     "\n//     Found rotation parameters",
     &DrawFunction::rotateClock,
     {"clockwise", "cw"},
     {"counterclockwise", "ccw"}},
    {"scale-", "s-", "\n//     Found scale parameters", &DrawFunction::scaleClock, {"grow", "g"}, {"shrink", "s"}},
    {"alpha-",
     "a-",
     "\n//     Found alpha parameters",
     &DrawFunction::alphaClock,
     {"fade-in", "f-i"},
     {"fade-out", "f-o"}},
}};

std::string clockValue(const ClockPrefix& prefix, const std::string& value) {
  if (isWord(value, prefix.forward[0], prefix.forward[1])) return "forward";
  if (isWord(value, prefix.backward[0], prefix.backward[1])) return "backward";
  return value;
}

}  // namespace

void DrawFunction::parseOption(const std::string& key, const std::string& value) {
  if (isWord(key, "origin", "o")) {
    if (debugMode) pageStream << "\n//     Found origin parameter";
    parseOriginOption(value);
  }
  if (isWord(key, "animation", "a")) {
    if (debugMode) pageStream << "\n//     Found animation parameter";
    animationName = value;
    cleanName(animationName, true);
    if (debugMode) pageStream << "\n//     Animation function name = " << animationName;
  }
  for (const ClockPrefix& prefix : clockPrefixes) {
    if (!key.starts_with(prefix.word) && !key.starts_with(prefix.shortWord)) continue;
    if (debugMode) pageStream << prefix.comment;
    (this->*prefix.clock).parseOption(key.substr(key.find('-') + 1), clockValue(prefix, value));
  }
  if (isWord(key, "follow-orientation", "f-o")) {
    if (debugMode) pageStream << "\n//     Found follow orientation parameter";
    parseFollowOrientationOption(value);
  }
  if (isWord(key, "rasterize", "rast")) {
    if (debugMode) pageStream << "\n//     Found rasterize parameter";
    parseRasterizeOption(value);
  }
  if (isWord(key, "crop", "c")) {
    if (debugMode) pageStream << "\n//     Found crop parameter";
    parseCropOption(value);
  }
}

void DrawFunction::parseOriginOption(const std::string& value) {
  if (isWord(value, "normal", "n")) {
    hasOrigin = false;
    return;
  }
  for (const NamedOrigin& named : namedOrigins) {
    if (!isWord(value, named.word, named.shortWord)) continue;
    hasOrigin = true;
    translateH = named.h;
    translateV = named.v;
    return;
  }
  const auto pieces = split(value, ",");
  if (pieces.size() != 2) return;
  hasOrigin = true;
  translateH = readNumber(pieces[0]);
  translateV = readNumber(pieces[1]);
  if (debugMode)
    pageStream << "\n//     translateH = " << fixed(translateH, 1) << ", translateV = " << fixed(translateV, 1);
}

void DrawFunction::parseFollowOrientationOption(const std::string& value) {
  if (isWord(value, "none", "n")) {
    hasFollowOrientation = false;
    return;
  }
  hasFollowOrientation = true;
  followOrientationDegrees = readNumber(value);
  if (debugMode) pageStream << "\n//     Follow orientation = " << fixed(followOrientationDegrees, 2) << " degrees";
}

void DrawFunction::parseRasterizeOption(const std::string& value) {
  if (isWord(value, "no", "n")) {
    rasterizeFileName.clear();
    return;
  }
  if (value.empty()) return;
  const size_t dot = value.rfind('.');
  rasterizeFileName = (dot == std::string::npos ? value : value.substr(0, dot)) + ".png";
  if (debugMode) pageStream << "\n//     Rasterize file name = " << rasterizeFileName;
}

void DrawFunction::parseCropOption(const std::string& value) {
  bool isCropped = false;
  if (isWord(value, "yes", "y"))
    isCropped = true;
  else if (!isWord(value, "no", "n"))
    return;
  crop = isCropped;
  if (!layers.empty()) layers.front()->crop = isCropped;
}

}  // namespace CanvasExport
