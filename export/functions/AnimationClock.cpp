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
  OptionDefinition definition;
  void (*apply)(AnimationClock& clock, const std::string& value, OptionReport& report);
};

void applyDuration(AnimationClock& clock, const std::string& value, OptionReport& report) {
  clock.duration = readSingle(value);
  report.settings.push_back({"duration", fixedText(clock.duration, 2), " seconds"});
}

void applyDelay(AnimationClock& clock, const std::string& value, OptionReport& report) {
  clock.delay = readSingle(value);
  report.settings.push_back({"delay", fixedText(clock.delay, 2), " seconds"});
}

// A direction or yes/no word, as the report names it; other values leave the field.
void applyDirection(AnimationClock& clock, const std::string& value, OptionReport& report) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> words{
      {{"none", "n"}, {"forward", "f"}, {"backward", "b"}}};
  for (size_t i = 0; i < words.size(); ++i) {
    if (!isWord(value, words[i].first, words[i].second)) continue;
    clock.direction = static_cast<int32_t>(i == 2 ? -1 : i);
    report.word = words[i].first;
    report.settings.push_back({"direction", report.word});
  }
}

void applyReverses(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const bool isYes = isWord(value, "yes", "y");
  if (!isYes && !isWord(value, "no", "n")) return;
  clock.reverses = isYes;
  report.word = isYes ? "yes" : "no";
  report.settings.push_back({"reverses", report.word});
}

void applyIterations(AnimationClock& clock, const std::string& value, OptionReport& report) {
  if (isWord(value, "infinite", "i")) {
    clock.iterations = 0;
    report.word = "infinite";
  } else {
    clock.iterations = readUnsigned(value);
  }
  report.settings.push_back({"iterations", std::to_string(clock.iterations)});
}

// The name is written as a bare identifier; one that cannot be an identifier (empty, or led by a
// digit) would stop the page's script, so it leaves the timing function as it was.
void applyTimingFunction(AnimationClock& clock, const std::string& value, OptionReport& report) {
  if (isWord(value, "linear", "l")) {
    clock.timingFunction = "linear";
    report.word = "linear";
  } else {
    std::string name = value;
    cleanName(name, false);
    if (!name.empty() && !(name[0] >= '0' && name[0] <= '9')) clock.timingFunction = name;
  }
  report.settings.push_back({"Timing function name", clock.timingFunction});
}

void applyMultiplier(AnimationClock& clock, const std::string& value, OptionReport& report) {
  clock.multiplier = readSingle(value);
  report.settings.push_back({"multiplier", fixedText(clock.multiplier, 2)});
}

void applyOffset(AnimationClock& clock, const std::string& value, OptionReport& report) {
  clock.offset = readSingle(value);
  report.settings.push_back({"offset", fixedText(clock.offset, 2)});
}

constexpr std::array<ClockOption, 8> clockOptions{{
    {{"duration", "dur", "\n//     Found animation duration parameter", "seconds per iteration"}, applyDuration},
    {{"delay", "del", "\n//     Found animation delay parameter", "seconds before the first iteration"}, applyDelay},
    {{"direction", "dir", "\n//     Found animation direction parameter", "which way the clock runs"}, applyDirection},
    {{"reverses", "rev", "\n//     Found animation reverses parameter", "whether every other iteration runs back"},
     applyReverses},
    {{"iterations", "iter", "\n//     Found animation iterations parameter", "how often it runs (0 is endless)"},
     applyIterations},
    {{"timing-function", "t-f", "\n//     Found animation timing function parameter", "the pace within an iteration"},
     applyTimingFunction},
    {{"multiplier", "mult", "\n//     Found animation multiplier parameter", "how far it goes, in units of its range"},
     applyMultiplier},
    {{"offset", "off", "\n//     Found animation offset parameter", "where it starts, in units of its range"},
     applyOffset},
}};

constexpr std::array<std::string_view, 8> triggerActions{"reset",  "start",  "restart",      "stop",
                                                         "toggle", "rewind", "fast-forward", "reverse"};

constexpr OptionDefinition triggerOption{"trigger", "trigger", "\n//     Found trigger parameter",
                                         "an action on this clock when another clock reports an event"};

}  // namespace

AnimationClock::AnimationClock(std::string clockName, std::string clockRange, int32_t clockDirection)
    : name(std::move(clockName)), direction(clockDirection), range(std::move(clockRange)) {}

OptionReport AnimationClock::parseOption(const std::string& key, const std::string& value) {
  OptionReport report{key, value};
  for (const ClockOption& option : clockOptions) {
    if (!option.definition.matches(key)) continue;
    report.options.push_back(&option.definition);
    option.apply(*this, value, report);
  }
  if (std::find(triggerActions.begin(), triggerActions.end(), key) != triggerActions.end()) {
    report.options.push_back(&triggerOption);
    Trigger trigger;
    trigger.parse(key, value);
    report.trigger = trigger;
    if (trigger.valid) triggers.push_back(std::move(trigger));
  }
  return report;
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
