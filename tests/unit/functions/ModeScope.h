// Sets the process-wide debug flag for one test and puts the previous value back.
#pragma once
#include "export/page/PageStream.h"

namespace CanvasExport::testing {

class DebugModeScope {
 public:
  explicit DebugModeScope(bool isDebug) : previous_(debugMode) { debugMode = isDebug; }
  ~DebugModeScope() { debugMode = previous_; }
  DebugModeScope(const DebugModeScope&) = delete;
  DebugModeScope& operator=(const DebugModeScope&) = delete;

 private:
  bool previous_;
};

}  // namespace CanvasExport::testing
