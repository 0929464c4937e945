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

// A word for an origin, with its fractions of the drawing's width and height; v counts down from
// the top edge, so a lower corner has 1.
struct NamedOrigin {
  std::string_view word;
  std::string_view shortWord;
  double h;
  double v;
};

// Searched from the top, and the first match wins. The long words also serve as suggestions when
// parseOriginOption meets a word it cannot read.
constexpr std::array<NamedOrigin, 6> namedOrigins{{
    {"center", "c", 0.5, 0.5},
    {"centre", "center", 0.5, 0.5},
    {"upper-left", "ul", 0.0, 0.0},
    {"upper-right", "ur", 1.0, 0.0},
    {"lower-right", "lr", 1.0, 1.0},
    {"lower-left", "ll", 0.0, 1.0},
}};

// A clock prefix with the direction words that stand for forward and backward on that clock.
struct ClockPrefix {
  // Its key and short key are beginnings of option keys, not whole keys.
  OptionDefinition definition;
  std::string_view clockName;
  // A pointer to member, so that this one table serves every draw function; parseOption binds it
  // to its own object.
  AnimationClock DrawFunction::*clock;
  std::array<std::string_view, 2> forward;
  std::array<std::string_view, 2> backward;
};

// The hyphen that ends each prefix must stay its only one, because parseOption cuts the key at the
// first hyphen. It also keeps "a-" from catching the plain key "a" or "animation", which belong to
// the motion path option.
const std::array<ClockPrefix, 3> clockPrefixes{{
    {{"rotate-", "r-", "\n//     Found rotation parameters", "the rotation clock (one turn per iteration)"},
     "the rotation clock",
     &DrawFunction::rotateClock,
     {"clockwise", "cw"},
     {"counterclockwise", "ccw"}},
    {{"scale-", "s-", "\n//     Found scale parameters", "the scale clock (0 to 1 per iteration)"},
     "the scale clock",
     &DrawFunction::scaleClock,
     {"grow", "g"},
     {"shrink", "s"}},
    {{"alpha-", "a-", "\n//     Found alpha parameters", "the opacity clock (0 to 1 per iteration)"},
     "the opacity clock",
     &DrawFunction::alphaClock,
     {"fade-in", "f-i"},
     {"fade-out", "f-o"}},
}};

// Reports keep pointers to these definitions and to the prefix definitions above, so they have to
// outlive every report; namespace scope gives them that.
constexpr OptionDefinition originOption{"origin", "o", "\n//     Found origin parameter",
                                        "the point the drawing turns and scales about"};
constexpr OptionDefinition animationOption{"animation", "a", "\n//     Found animation parameter",
                                           "the motion path the drawing rides on"};
// The short key has the same text as the short word for fading out, but one is looked up among
// keys and the other among values of the opacity clock, so they do not meet.
constexpr OptionDefinition followOrientationOption{"follow-orientation", "f-o",
                                                   "\n//     Found follow orientation parameter",
                                                   "turns the drawing with the path's direction of travel"};
constexpr OptionDefinition rasterizeOption{"rasterize", "rast", "\n//     Found rasterize parameter",
                                           "draws the layer as one PNG image"};
constexpr OptionDefinition cropOption{"crop", "c", "\n//     Found crop parameter",
                                      "makes the page exactly the size of this layer"};

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The result starts with a space, or is empty when no candidate is near enough, so callers can
// append it to a message without a test.
std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates) {
  const std::string nearest = nearestWord(word, candidates);
  return nearest.empty() ? "" : " (did you mean " + quoted(nearest) + "?)";
}

std::string suggestion(const std::string& word, std::initializer_list<std::string_view> candidates) {
  return didYouMean(word, std::vector<std::string>(candidates.begin(), candidates.end()));
}

// Turns a clock's own direction words into the two that AnimationClock is given: "ccw" on the
// rotation clock becomes "backward". Other text passes through as typed, including "none" and the
// plain words forward and backward.
std::string clockValue(const ClockPrefix& prefix, const std::string& value) {
  if (isWord(value, prefix.forward[0], prefix.forward[1])) return "forward";
  if (isWord(value, prefix.backward[0], prefix.backward[1])) return "backward";
  return value;
}

}  // namespace

// Has to be kept in step with parseOption, as an option left out here is never suggested. The five
// plain options give ten keys, and each clock key adds six: a long and a short form for each of
// the three prefixes.
std::vector<std::string> DrawFunction::optionKeys() const {
  std::vector<std::string> keys;
  for (const OptionDefinition* option :
       {&originOption, &animationOption, &followOrientationOption, &rasterizeOption, &cropOption}) {
    keys.emplace_back(option->key);
    keys.emplace_back(option->shortKey);
  }
  for (const ClockPrefix& prefix : clockPrefixes) {
    for (const std::string_view clockKey : AnimationClock::optionKeys()) {
      keys.push_back(std::string(prefix.definition.key) + std::string(clockKey));
      keys.push_back(std::string(prefix.definition.shortKey) + std::string(clockKey));
    }
  }
  return keys;
}

// Tests the key against the plain options and the clock prefixes in turn. A key that matches none
// of them changes nothing and gives back a report with no options and no problems.
OptionReport DrawFunction::parseOption(const std::string& key, const std::string& value) {
  OptionReport report{key, value};
  if (originOption.matches(key)) {
    report.options.push_back(&originOption);
    parseOriginOption(value, report);
  }
  if (animationOption.matches(key)) {
    report.options.push_back(&animationOption);
    // Only the cleaned name is kept here. FunctionCollection::linkAnimations turns it into a
    // pointer later, so the layer with the motion path may come after this one.
    animationName = value;
    cleanName(animationName, true);
    report.settings.push_back({"Animation function name", animationName});
  }
  for (const ClockPrefix& prefix : clockPrefixes) {
    if (!key.starts_with(prefix.definition.key) && !key.starts_with(prefix.definition.shortKey)) continue;
    // The first hyphen ends the prefix, so "rotate-direction" and "r-direction" both leave
    // "direction" for the clock.
    const std::string clockKey = key.substr(key.find('-') + 1);
    OptionReport clockReport = (this->*prefix.clock).parseOption(clockKey, clockValue(prefix, value));
    // Replaces the clock's general complaint with one that lists the words for this clock. It runs
    // after the clock has parsed the value, so runs() tells whether an earlier direction is still
    // in force.
    if (clockReport.options.size() == 1 && clockReport.options.front()->key == "direction" &&
        !clockReport.problems.empty()) {
      const AnimationClock& clock = this->*prefix.clock;
      clockReport.problems = {quoted(value) + " is not a direction of " + std::string(prefix.clockName) + " (" +
                              std::string(prefix.forward[0]) + ", " + std::string(prefix.backward[0]) +
                              ", forward, backward or none)" +
                              suggestion(value, {prefix.forward[0], prefix.forward[1], prefix.backward[0],
                                                 prefix.backward[1], "forward", "backward", "none"}) +
                              (clock.runs() ? "; the clock keeps its direction" : "; the clock stays still")};
    }
    // Suggestions carry the prefix as the user typed it: a mistyped key that begins with "r-" is
    // compared with keys that begin with "r-", not "rotate-".
    if (!clockReport.isKnown()) {
      std::vector<std::string> keys;
      for (const std::string_view known : AnimationClock::optionKeys())
        keys.push_back(key.substr(0, key.find('-') + 1) + std::string(known));
      clockReport.problems.push_back(std::string(prefix.clockName) + " has no option " + quoted(clockKey) +
                                     didYouMean(key, keys));
    }
    // The clock saw only the end of the key and perhaps a translated value. The report gets the
    // prefix as its first option and the key and value as typed, so that it reads like that of any
    // other option.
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

// Tries "normal", then the named points, then two numbers parted by a comma. A value that fits
// none of them leaves an earlier origin in force, and the problem text says which.
void DrawFunction::parseOriginOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "normal", "n")) {
    // The fractions keep their old values; hasOrigin alone decides whether they are used.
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
  // The count is tested first, so both pieces exist when they are read. A number has to fill its
  // whole piece, so "0.5,0.5px" is refused instead of being read up to the unit.
  if (pieces.size() != 2 || numberLength(pieces[0]) != pieces[0].size() ||
      numberLength(pieces[1]) != pieces[1].size()) {
    std::vector<std::string> words{"normal"};
    for (const NamedOrigin& named : namedOrigins)
      words.emplace_back(named.word);
    report.problems.push_back(
        quoted(value) + " is no origin (center, upper-left, upper-right, lower-right, " +
        "lower-left, normal or two fractions such as 0.5,0.5)" + didYouMean(value, words) +
        (hasOrigin ? "; the origin stays at " + fixedText(translateH, 1) + ", " + fixedText(translateV, 1)
                   : "; the drawing keeps no origin"));
    return;
  }
  // The range is not limited: a first fraction of 1.5 puts the origin half a width beyond the
  // right edge. The stored numbers keep their precision, while the report shows one decimal.
  hasOrigin = true;
  translateH = readNumber(pieces[0]);
  translateV = readNumber(pieces[1]);
  report.settings = {{"translateH", fixedText(translateH, 1)}, {"translateV", fixedText(translateV, 1)}};
}

// Unlike a bad origin, a value that is not an angle still takes effect: following is switched on
// with whatever number was read, and the problem text names the angle in use.
void DrawFunction::parseFollowOrientationOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "none", "n")) {
    hasFollowOrientation = false;
    report.word = "none";
    report.settings.push_back({"Follow orientation", "none"});
    return;
  }
  hasFollowOrientation = true;
  followOrientationDegrees = readNumber(value);
  // "yes" plainly means following the path as it is.
  const size_t length = numberLength(value);
  // What follows the number may be nothing or a unit: "90deg" has a number of length 2 and leaves
  // "deg". The length test refuses a bare "deg", which has a unit but no number.
  const std::string_view rest = std::string_view(value).substr(length);
  if (!isWord(value, "yes", "y") && !(length > 0 && (rest.empty() || rest == "deg" || rest == "degrees"))) {
    report.problems.push_back(quoted(value) + " is not an angle in degrees (or none); using " +
                              fixedText(followOrientationDegrees, 2) + " degrees");
  }
  report.settings.push_back({"Follow orientation", fixedText(followOrientationDegrees, 2), " degrees"});
}

// The file name doubles as the switch: writeBody draws the art as script while it is empty and as
// an image otherwise. An empty value leaves the present setting alone.
void DrawFunction::parseRasterizeOption(const std::string& value, OptionReport& report) {
  if (isWord(value, "no", "n")) {
    rasterizeFileName.clear();
    report.word = "no";
    report.settings.push_back({"Rasterize file name", "none"});
    return;
  }
  if (value.empty()) return;
  // Only the text after the last dot is replaced, so "logo", "logo.png" and "logo.jpg" all become
  // "logo.png".
  const size_t dot = value.rfind('.');
  rasterizeFileName = (dot == std::string::npos ? value : value.substr(0, dot)) + ".png";
  report.settings.push_back({"Rasterize file name", rasterizeFileName});
}

// A value that is neither yes nor no keeps the present setting, and the problem text tells which
// one that is.
void DrawFunction::parseCropOption(const std::string& value, OptionReport& report) {
  const bool isCropped = isWord(value, "yes", "y");
  if (!isCropped && !isWord(value, "no", "n")) {
    report.problems.push_back(quoted(value) + " is neither yes nor no; the page " +
                              (crop ? "stays cropped to this layer" : "stays the size of all layers"));
    return;
  }
  crop = isCropped;
  // The setting is also put on the first layer, when there is one; an option parsed before a layer
  // is added reaches only the function.
  if (!layers.empty()) layers.front()->crop = isCropped;
  report.word = isCropped ? "yes" : "no";
  report.settings.push_back({"crop", report.word});
}

}  // namespace CanvasExport
