/*
 * Reads a trigger value into source, clock and event, then writes the script line that calls the
 * owner's clock on that event; parse comes first, and a trigger it left invalid writes nothing.
 */
#include "export/functions/Trigger.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

bool isClockEvent(const std::string& word) {
  static constexpr std::array<std::string_view, 4> events{"started", "stopped", "iterated", "finished"};
  return std::find(events.begin(), events.end(), word) != events.end();
}

}  // namespace

void Trigger::parse(const std::string& action, const std::string& value) {
  triggeredFunction = action == "fast-forward" ? "fastForward" : action;
  auto pieces = split(value, "-");
  // Clock words and events are matched without regard to case; the source is resolved later.
  for (size_t i = 1; i < pieces.size(); ++i)
    toLowerAscii(pieces[i]);
  // "Box-Fade-Started" gives Box, fade and started, the source keeping its case; "Box-Started"
  // leaves the clock word empty. A different number of pieces or an unknown event leaves valid as
  // it was.
  if ((pieces.size() == 2 || pieces.size() == 3) && isClockEvent(pieces.back())) {
    sourceObject = pieces[0];
    sourceClock = pieces.size() == 3 ? pieces[1] : "";
    sourceEvent = pieces.back();
    valid = true;
  }
}

void Trigger::writeSubscription(const std::string& owner, const std::string& clockName) const {
  if (!valid) return;
  pageStream << "\n      " << sourceObject << "." << sourceClock << "." << sourceEvent << ".subscribe(function() { "
             << owner << "." << clockName << "." << triggeredFunction << "(); });";
}

}  // namespace CanvasExport
