/*
 * Reads clock options from key and value pairs and writes the script statements that create and
 * run the clock. parseOption looks the key up in a table whose functions change the clock's fields
 * and record in an OptionReport what was set or refused. The write methods then turn those fields
 * into script, so options have to be parsed before anything is written. A direction of 0 silences
 * all of the write methods.
 */
#include "export/functions/AnimationClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "export/functions/OptionNumbers.h"
#include "export/functions/ScriptNames.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

// One row of the option table: how the option is spelled and described, and the function that
// reads its value into the clock.
struct ClockOption {
  OptionDefinition definition;
  void (*apply)(AnimationClock& clock, const std::string& value, OptionReport& report);
};

std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The leading number of value, when it has one that fits a single-precision field; text after it
// other than one of units is reported, as is a value without a number.
std::optional<float> readClockNumber(const std::string& value, std::initializer_list<std::string_view> units,
                                     OptionReport& report) {
  // The range is tested on the double, before the cast, because converting a value too large for a
  // float is undefined. Text after the number does not reject it: with seconds as the unit, "2.5s"
  // passes silently, while "2.5min" still gives 2.5 but adds a problem.
  const size_t length = numberLength(value);
  const double number = readNumber(value);
  if (length == 0 || std::abs(number) > std::numeric_limits<float>::max()) {
    report.problems.push_back(quoted(value) + " is not a number");
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(value).substr(length);
  if (!rest.empty() && std::find(units.begin(), units.end(), rest) == units.end())
    report.problems.push_back("only the number " + quoted(value.substr(0, length)) + " of " + quoted(value) +
                              " counts");
  return static_cast<float>(number);
}

// Adds what the field is now to a problem the value left, so a warning says what is used instead.
void noteKept(OptionReport& report, const std::string& kept) {
  // The note goes onto the last problem in the report, so a caller must add its problem before
  // calling this, and add no other in between.
  if (!report.problems.empty()) report.problems.back() += "; using " + kept;
}

// Zero and negative numbers are read but refused. On a new clock "-2s" leaves the duration at 5,
// and the problem ends by naming those 5 seconds. The setting is recorded in either case, since it
// states the value in use and noteKept takes its text from there.
void applyDuration(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const std::optional<float> number = readClockNumber(value, {"s", "sec", "seconds"}, report);
  if (number && *number <= 0) report.problems.push_back("a duration must be more than 0 seconds");
  if (number && *number > 0) clock.duration = *number;
  report.settings.push_back({"duration", fixedText(clock.duration, 2), " seconds"});
  if (!number || *number <= 0) noteKept(report, report.settings.back().value + " seconds");
}

// Unlike a duration, a delay has no lower limit here: zero and negative numbers are stored as they
// are.
void applyDelay(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const std::optional<float> number = readClockNumber(value, {"s", "sec", "seconds"}, report);
  if (number) clock.delay = *number;
  report.settings.push_back({"delay", fixedText(clock.delay, 2), " seconds"});
  if (!number) noteKept(report, report.settings.back().value + " seconds");
}

std::string_view directionWord(int32_t direction) {
  return direction == 0 ? "none" : direction > 0 ? "forward" : "backward";
}

// A direction or yes/no word, as the report names it; other values leave the field.
void applyDirection(AnimationClock& clock, const std::string& value, OptionReport& report) {
  // The order of the words carries meaning: the positions 0 and 1 are the direction values
  // themselves, and position 2 is turned into -1. A word added or moved here needs the conversion
  // below changed with it.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> words{
      {{"none", "n"}, {"forward", "f"}, {"backward", "b"}}};
  for (size_t i = 0; i < words.size(); ++i) {
    if (!isWord(value, words[i].first, words[i].second)) continue;
    clock.direction = static_cast<int32_t>(i == 2 ? -1 : i);
    report.word = words[i].first;
    report.settings.push_back({"direction", report.word});
    return;
  }
  report.problems.push_back(quoted(value) + " is not a direction (forward, backward or none); using " +
                            std::string(directionWord(clock.direction)));
}

// A refused value leaves the report without a setting, whereas the number options record the value
// they kept.
void applyReverses(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const bool isYes = isWord(value, "yes", "y");
  if (!isYes && !isWord(value, "no", "n")) {
    report.problems.push_back(quoted(value) + " is neither yes nor no; using " + (clock.reverses ? "yes" : "no"));
    return;
  }
  clock.reverses = isYes;
  report.word = isYes ? "yes" : "no";
  report.settings.push_back({"reverses", report.word});
}

// The words are tried before the digits. Endless running is stored as 0, so "infinite" and "0" end
// in the same count. A value such as "-1" starts with no digit, so it is reported and the earlier
// count stays.
void applyIterations(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const bool isDigit = !value.empty() && value[0] >= '0' && value[0] <= '9';
  if (isWord(value, "infinite", "i")) {
    clock.iterations = 0;
    report.word = "infinite";
  } else if (value == "once") {
    clock.iterations = 1;
    report.word = "once";
  } else if (isDigit) {
    clock.iterations = readUnsigned(value);
  } else {
    report.problems.push_back(quoted(value) + " is not a count (a whole number, once or infinite); using " +
                              std::to_string(clock.iterations) + (clock.iterations == 0 ? " (endless)" : ""));
  }
  report.settings.push_back({"iterations", std::to_string(clock.iterations)});
}

// The page calls the timing function by name, so only names the support script defines are
// written; anything else runs linear.
void applyTimingFunction(AnimationClock& clock, const std::string& value, OptionReport& report) {
  // An unknown name does not keep an earlier choice as the other options do: it sets linear again,
  // even after a valid name was read. The name is later written into the page unquoted, as a
  // script identifier. An empty result from nearestWord means there is nothing to suggest.
  if (isWord(value, "linear", "l")) {
    clock.timingFunction = "linear";
    report.word = "linear";
  } else if (const auto name = findTimingFunction(value)) {
    clock.timingFunction = *name;
  } else {
    clock.timingFunction = "linear";
    std::vector<std::string> names(timingFunctionNames().begin(), timingFunctionNames().end());
    const std::string nearest = nearestWord(value, names);
    report.problems.push_back(quoted(value) + " is not a timing function of the support script; using linear" +
                              (nearest.empty() ? "" : " (did you mean " + quoted(nearest) + "?)"));
  }
  report.settings.push_back({"Timing function name", clock.timingFunction});
}

// A multiplier has no unit, so any text after the number is reported: "2s" counts as 2 with a
// problem. Zero and negative numbers are accepted.
void applyMultiplier(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const std::optional<float> number = readClockNumber(value, {}, report);
  if (number) clock.multiplier = *number;
  report.settings.push_back({"multiplier", fixedText(clock.multiplier, 2)});
  if (!number) noteKept(report, report.settings.back().value);
}

// The report rounds to two decimals, but writeInit writes four, so an offset of 0.125 reaches the
// page unrounded.
void applyOffset(AnimationClock& clock, const std::string& value, OptionReport& report) {
  const std::optional<float> number = readClockNumber(value, {}, report);
  if (number) clock.offset = *number;
  report.settings.push_back({"offset", fixedText(clock.offset, 2)});
  if (!number) noteKept(report, report.settings.back().value);
}

// parseOption tries every row and does not stop at a match, so no spelling may occur in two rows.
// Reports keep pointers to these definitions, which is why the table has static storage. A new
// option needs a row here and the array's size raised.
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

// These keys are compared in full and have no short spelling, unlike the clock options.
constexpr std::array<std::string_view, 8> triggerActions{"reset",  "start",  "restart",      "stop",
                                                         "toggle", "rewind", "fast-forward", "reverse"};

// One definition stands for all the trigger actions in a report. Its own key is not looked up by
// parseOption, so optionKeys leaves it out.
constexpr OptionDefinition triggerOption{"trigger", "trigger", "\n//     Found trigger parameter",
                                         "an action on this clock when another clock reports an event"};

}  // namespace

// A clock made without a direction starts at 0 and writes nothing until a direction option sets it
// running.
AnimationClock::AnimationClock(std::string clockName, std::string clockRange, int32_t clockDirection)
    : name(std::move(clockName)), direction(clockDirection), range(std::move(clockRange)) {}

std::vector<std::string_view> AnimationClock::optionKeys() {
  std::vector<std::string_view> keys;
  for (const ClockOption& option : clockOptions) {
    keys.push_back(option.definition.key);
    keys.push_back(option.definition.shortKey);
  }
  keys.insert(keys.end(), triggerActions.begin(), triggerActions.end());
  return keys;
}

// A key that matches nothing returns a report with no options in it, which is how a caller can
// tell that the key is unknown here.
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
    // The report gets a copy before the trigger is moved into the clock's list. An invalid trigger
    // therefore still appears in the report, though the clock does not keep it.
    report.trigger = trigger;
    if (!trigger.valid) {
      report.problems.push_back(quoted(value) +
                                " is not SOURCE-EVENT or SOURCE-CLOCK-EVENT (the events are started, stopped, "
                                "iterated and finished); the trigger is dropped");
    }
    if (trigger.valid) triggers.push_back(std::move(trigger));
  }
  return report;
}

// The arguments are positional, so their order must agree with the script's clock constructor. A
// forward clock with default values passes 5, 0, 1, false, 0, linear, its range, 1 and 0. The
// timing function and the range go in unquoted, as expressions the page evaluates when it creates
// the clock.
void AnimationClock::writeInit(const std::string& owner) const {
  if (!runs()) return;
  pageStream << "\n      " << owner << "." << name << " = new clock(" << fixed(duration, 2) << ", " << fixed(delay, 2)
             << ", " << direction << ", " << (reverses ? "true" : "false") << ", " << iterations << ", "
             << timingFunction << ", " << range << ", " << fixed(multiplier, 2) << ", " << fixed(offset, 4) << ");";
  // The time provider is a property of the clock object, so this line has to follow its creation.
  if (debugMode) {
    pageStream << "\n      " << owner << "." << name
               << ".timeProvider = debug; // Debug animation clock (comment out for normal animation)";
  }
}

// A clock with a start trigger waits for that event instead of starting with the page. Other
// actions, such as restart, do not hold it back.
void AnimationClock::writeStart(const std::string& owner) const {
  if (runs() && !hasStartTrigger()) pageStream << "\n      " << owner << "." << name << ".start();";
}

void AnimationClock::writeUpdate(const std::string& owner) const {
  if (runs()) pageStream << "\n      " << owner << "." << name << ".update();";
}

// With direction 0 the page has no clock object to subscribe, so the triggers are skipped.
void AnimationClock::writeTriggers(const std::string& owner) const {
  if (!runs()) return;
  for (const Trigger& trigger : triggers)
    trigger.writeSubscription(owner, name);
}

// The direction is not considered: a clock that does not run can still answer true, though
// writeTriggers writes nothing for it.
bool AnimationClock::hasTriggers() const {
  return std::any_of(triggers.begin(), triggers.end(), [](const Trigger& t) { return t.valid; });
}

bool AnimationClock::hasStartTrigger() const {
  return std::any_of(triggers.begin(), triggers.end(),
                     [](const Trigger& t) { return t.valid && t.triggeredFunction == "start"; });
}

}  // namespace CanvasExport
