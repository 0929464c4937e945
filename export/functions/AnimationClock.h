// One animated value of the page: the clock options of a layer name, and the statements that
// create, start, update and hook up a clock object of the support script.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/functions/OptionReport.h"
#include "export/functions/Trigger.h"

namespace CanvasExport {

class AnimationClock {
 public:
  AnimationClock(std::string clockName, std::string clockRange, int32_t clockDirection = 0);

  // Keys that are not clock options change nothing; the report says so.
  OptionReport parseOption(const std::string& key, const std::string& value);
  // Every key parseOption knows, in both spellings, the trigger actions included.
  static std::vector<std::string_view> optionKeys();

  // Each writes statements on lines of their own, six spaces in; owner is the script expression
  // that holds the clock. A clock whose direction is none writes nothing.
  void writeInit(const std::string& owner) const;
  void writeStart(const std::string& owner) const;
  void writeUpdate(const std::string& owner) const;
  void writeTriggers(const std::string& owner) const;

  bool hasTriggers() const;
  bool hasStartTrigger() const;
  bool runs() const { return direction != 0; }

  std::string name = "animationClock";
  float duration = 5.0f;  // seconds per iteration
  float delay = 0.0f;     // seconds before the first iteration
  int32_t direction = 0;  // 0 none, 1 forward, -1 backward
  bool reverses = false;
  uint32_t iterations = 0;  // 0 is endless
  std::string timingFunction = "linear";
  std::string range;  // script expression for the span of the value
  float multiplier = 1.0f;
  float offset = 0.0f;
  std::vector<Trigger> triggers;  // valid ones only, in option order
};

}  // namespace CanvasExport
