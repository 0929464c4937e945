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
  OptionDefinition definition;
  AnimationClock DrawFunction::*clock;
  std::array<std::string_view, 2> forward;
  std::array<std::string_view, 2> backward;
};

const std::array<ClockPrefix, 3> clockPrefixes{{
    {{"rotate-", "r-", "\n//     Found rotation parameters", "the rotation clock (one turn per iteration)"},
     &DrawFunction::rotateClock,
     {"clockwise", "cw"},
     {"counterclockwise", "ccw"}},
    {{"scale-", "s-", "\n//     Found scale parameters", "the scale clock (0 to 1 per iteration)"},
     &DrawFunction::scaleClock,
     {"grow", "g"},
     {"shrink", "s"}},
    {{"alpha-", "a-", "\n//     Found alpha parameters", "the opacity clock (0 to 1 per iteration)"},
     &DrawFunction::alphaClock,
     {"fade-in", "f-i"},
     {"fade-out", "f-o"}},
}};

constexpr OptionDefinition originOption{"origin", "o", "\n//     Found origin parameter",
                                        "the point the drawing turns and scales about"};
constexpr OptionDefinition animationOption{"animation", "a", "\n//     Found animation parameter",
                                           "the motion path the drawing rides on"};
constexpr OptionDefinition followOrientationOption{"follow-orientation", "f-o",
                                                   "\n//     Found follow orientation parameter",
                                                   "turns the drawing with the path's direction of travel"};
constexpr OptionDefinition rasterizeOption{"rasterize", "rast", "\n//     Found rasterize parameter",
                                           "draws the layer as one PNG image"};
constexpr OptionDefinition cropOption{"crop", "c", "\n//     Found crop parameter",
                                      "makes the page exactly the size of this layer"};

std::string clockValue(const ClockPrefix& prefix, const std::string& value) {
  if (isWord(value, prefix.forward[0], prefix.forward[1])) return "forward";
  if (isWord(value, prefix.backward[0], prefix.backward[1])) return "backward";
  return value;
}

}  // namespace

OptionReport DrawFunction::parseOption(const std::string& key, const std::string& value) {
  OptionReport report{key, value};
  if (originOption.matches(key)) {
    report.options.push_back(&originOption);
    parseOriginOption(value, report);
  }
  if (animationOption.matches(key)) {
    report.options.push_back(&animationOption);
    animationName = value;
    cleanName(animationName, true);
    report.settings.push_back({"Animation function name", animationName});
  }
  for (const ClockPrefix& prefix : clockPrefixes) {
    if (!key.starts_with(prefix.definition.key) && !key.starts_with(prefix.definition.shortKey)) continue;
    OptionReport clockReport =
        (this->*prefix.clock).parseOption(key.substr(key.find('-') + 1), clockValue(prefix, value));
    clockReport.options.insert(clockReport.options.begin(), &prefix.definition);
    clockReport.key = key;
    clockReport.value = value;
    report = std::move(clockReport);
  }
  if (followOrientationOption.matches(key)) {
    report.options.push_back(&followOrientationOption);
    parseFollowOrientationOption(value, report);
  }
  if (rasterizeOption.matches(key)) {
    report.options.push_back(&rasterizeOption);
    parseRasterizeOption(value, report);
  }
  if (cropOption.matches(key)) {
    report.options.push_back(&cropOption);
    parseCropOption(value, report);
  }
  return report;
}

void DrawFunction::parseOriginOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "normal", "n")) {
    hasOrigin = false;
    report.word = "normal";
    report.settings.push_back({"origin", "none"});
    return;
  }
  for (const NamedOrigin& named : namedOrigins) {
    if (!isWord(value, named.word, named.shortWord)) continue;
    hasOrigin = true;
    translateH = named.h;
    translateV = named.v;
    report.word = named.word;
    report.settings = {{"translateH", fixedText(translateH, 1)}, {"translateV", fixedText(translateV, 1)}};
    return;
  }
  const auto pieces = split(value, ",");
  if (pieces.size() != 2) return;
  hasOrigin = true;
  translateH = readNumber(pieces[0]);
  translateV = readNumber(pieces[1]);
  report.settings = {{"translateH", fixedText(translateH, 1)}, {"translateV", fixedText(translateV, 1)}};
}

void DrawFunction::parseFollowOrientationOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "none", "n")) {
    hasFollowOrientation = false;
    report.word = "none";
    report.settings.push_back({"Follow orientation", "none"});
    return;
  }
  hasFollowOrientation = true;
  followOrientationDegrees = readNumber(value);
  report.settings.push_back({"Follow orientation", fixedText(followOrientationDegrees, 2), " degrees"});
}

void DrawFunction::parseRasterizeOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "no", "n")) {
    rasterizeFileName.clear();
    report.word = "no";
    report.settings.push_back({"Rasterize file name", "none"});
    return;
  }
  if (value.empty()) return;
  const size_t dot = value.rfind('.');
  rasterizeFileName = (dot == std::string::npos ? value : value.substr(0, dot)) + ".png";
  report.settings.push_back({"Rasterize file name", rasterizeFileName});
}

void DrawFunction::parseCropOption(const std::string& value, OptionReport& report) {
  const bool isCropped = isWord(value, "yes", "y");
  if (!isCropped && !isWord(value, "no", "n")) return;
  crop = isCropped;
  if (!layers.empty()) layers.front()->crop = isCropped;
  report.word = isCropped ? "yes" : "no";
  report.settings.push_back({"crop", report.word});
}

}  // namespace CanvasExport
