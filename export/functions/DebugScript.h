// Script functions of debug pages: overlays of the motion paths' samples and anchors, and a time
// source that the mouse scrubs. Their texts are the files scripts/debug-plot-functions.js and
// scripts/debug-clock-functions.js beside this header, embedded when the plug-in is built.
#pragma once
#include <string_view>

namespace CanvasExport {

extern const std::string_view debugPlotFunctionsScript;
extern const std::string_view debugClockFunctionsScript;

// plotAnchorPoints and plotLinearPoints; for pages with animation functions.
void writeDebugPlotFunctions();
// debugClock, setDebugClock and getMouseLocation; for animated pages.
void writeDebugClockFunctions();

}  // namespace CanvasExport
