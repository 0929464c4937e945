// The text of the animation support script "LumetraAnimation.js" that animated pages load, in
// the four pieces in which the document writes it. Together they are the whole file: it begins
// with the header's first line and ends with the closing brace of the last timing function.
#pragma once
#include <ostream>

namespace CanvasExport {

inline constexpr const char* supportScriptFileName = "LumetraAnimation.js";

void writeSupportScriptHeader(std::ostream& out);
// Global variables, the clock with its update, the time source and the event object.
void writeSupportScriptClock(std::ostream& out);
// The motion-path update and its curve helpers.
void writeSupportScriptPath(std::ostream& out);
void writeSupportScriptTimingFunctions(std::ostream& out);

}  // namespace CanvasExport
