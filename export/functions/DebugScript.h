// Script functions of debug pages: overlays of the motion paths' samples and anchors, and a time
// source that the mouse scrubs.
#pragma once

namespace CanvasExport {

// plotAnchorPoints and plotLinearPoints; for pages with animation functions.
void writeDebugPlotFunctions();
// debugClock, setDebugClock and getMouseLocation; for animated pages.
void writeDebugClockFunctions();

}  // namespace CanvasExport
