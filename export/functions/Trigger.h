// Ties an action of one clock (start, stop, reverse, ...) to an event of another clock.
#pragma once
#include <string>

namespace CanvasExport {

struct Trigger {
  bool valid = false;
  // As parsed: the source function's name and an optional clock word. After resolution by the
  // function collection: the script expression of the source object and its clock's property.
  std::string sourceObject;
  std::string sourceClock;
  std::string sourceEvent;        // "started", "stopped", "iterated" or "finished"
  std::string triggeredFunction;  // the clock method to call on the owning clock

  // value is 'source-event' or 'source-clock-event'.
  void parse(const std::string& action, const std::string& value);
  void writeSubscription(const std::string& owner, const std::string& clockName) const;
};

}  // namespace CanvasExport
