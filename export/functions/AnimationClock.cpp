#include "export/functions/AnimationClock.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "export/functions/OptionNumbers.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

struct ClockOption {
  std::string_view key;
  std::string_view shortKey;
  std::string_view comment;  // written in debug mode whenever the key matches
  void (*apply)(AnimationClock& clock, const std::string& value);
};

bool isWord(const std::string& value, std::string_view word, std::string_view shortWord) {
  return value == word || value == shortWord;
}

void applyDuration(AnimationClock& clock, const std::string& value) {
  clock.duration = readSingle(value);
  if (debugMode) pageStream << "\n//     duration = " << fixed(clock.duration, 2) << " seconds";
}

void applyDelay(AnimationClock& clock, const std::string& value) {
  clock.delay = readSingle(value);
  if (debugMode) pageStream << "\n//     delay = " << fixed(clock.delay, 2) << " seconds";
}

void applyDirection(AnimationClock& clock, const std::string& value) {
  if (isWord(value, "none", "n")) clock.direction = 0;
  if (isWord(value, "forward", "f")) clock.direction = 1;
  if (isWord(value, "backward", "b")) clock.direction = -1;
}

void applyReverses(AnimationClock& clock, const std::string& value) {
  if (isWord(value, "yes", "y")) clock.reverses = true;
  if (isWord(value, "no", "n")) clock.reverses = false;
}

void applyIterations(AnimationClock& clock, const std::string& value) {
  if (isWord(value, "infinite", "i")) {
    clock.iterations = 0;
    return;
  }
  clock.iterations = readUnsigned(value);
  if (debugMode) pageStream << "\n//     iterations = " << clock.iterations;
}

// The name is written as a bare identifier; one that cannot be an identifier (empty, or led by a
// digit) would stop the page's script, so it leaves the timing function as it was.
void applyTimingFunction(AnimationClock& clock, const std::string& value) {
  if (isWord(value, "linear", "l")) {
    clock.timingFunction = "linear";
    return;
  }
  std::string name = value;
  cleanName(name, false);
  if (!name.empty() && !(name[0] >= '0' && name[0] <= '9')) clock.timingFunction = name;
  if (debugMode) pageStream << "\n//     Timing function name = " << clock.timingFunction;
}

void applyMultiplier(AnimationClock& clock, const std::string& value) {
  clock.multiplier = readSingle(value);
  if (debugMode) pageStream << "\n//     multiplier = " << fixed(clock.multiplier, 2);
}

void applyOffset(AnimationClock& clock, const std::string& value) {
  clock.offset = readSingle(value);
  if (debugMode) pageStream << "\n//     offset = " << fixed(clock.offset, 2);
}

constexpr std::array<ClockOption, 8> clockOptions{{
    {"duration", "dur", "\n//     Found animation duration parameter", applyDuration},
    {"delay", "del", "\n//     Found animation delay parameter", applyDelay},
    {"direction", "dir", "\n//     Found animation direction parameter", applyDirection},
    {"reverses", "rev", "\n//     Found animation reverses parameter", applyReverses},
    {"iterations", "iter", "\n//     Found animation iterations parameter", applyIterations},
    {"timing-function", "t-f", "\n//     Found animation timing function parameter", applyTimingFunction},
    {"multiplier", "mult", "\n//     Found animation multiplier parameter", applyMultiplier},
    {"offset", "off", "\n//     Found animation offset parameter", applyOffset},
}};

constexpr std::array<std::string_view, 8> triggerActions{"reset",  "start",  "restart",      "stop",
                                                         "toggle", "rewind", "fast-forward", "reverse"};

}  // namespace

AnimationClock::AnimationClock(std::string clockName, std::string clockRange, int32_t clockDirection)
    : name(std::move(clockName)), direction(clockDirection), range(std::move(clockRange)) {}

void AnimationClock::parseOption(const std::string& key, const std::string& value) {
  for (const ClockOption& option : clockOptions) {
    if (key != option.key && key != option.shortKey) continue;
    if (debugMode) pageStream << option.comment;
    option.apply(*this, value);
  }
  if (std::find(triggerActions.begin(), triggerActions.end(), key) != triggerActions.end()) {
    if (debugMode) pageStream << "\n//     Found trigger parameter";
    Trigger trigger;
    trigger.parse(key, value);
    if (trigger.valid) triggers.push_back(std::move(trigger));
  }
}

void AnimationClock::writeInit(const std::string& owner) const {
  if (!runs()) return;
  pageStream << "\n      " << owner << "." << name << " = new clock(" << fixed(duration, 2) << ", " << fixed(delay, 2)
             << ", " << direction << ", " << (reverses ? "true" : "false") << ", " << iterations << ", "
             << timingFunction << ", " << range << ", " << fixed(multiplier, 2) << ", " << fixed(offset, 4) << ");";
  if (debugMode) {
    pageStream << "\n      " << owner << "." << name
               << ".timeProvider = debug; // Debug animation clock (comment out for normal animation)";
  }
}

void AnimationClock::writeStart(const std::string& owner) const {
  if (runs() && !hasStartTrigger()) pageStream << "\n      " << owner << "." << name << ".start();";
}

void AnimationClock::writeUpdate(const std::string& owner) const {
  if (runs()) pageStream << "\n      " << owner << "." << name << ".update();";
}

void AnimationClock::writeTriggers(const std::string& owner) const {
  if (!runs()) return;
  for (const Trigger& trigger : triggers)
    trigger.writeSubscription(owner, name);
}

bool AnimationClock::hasTriggers() const {
  return std::any_of(triggers.begin(), triggers.end(), [](const Trigger& t) { return t.valid; });
}

bool AnimationClock::hasStartTrigger() const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [](const Trigger& t) { return t.valid && t.triggeredFunction == "start"; });
}

}  // namespace CanvasExport
