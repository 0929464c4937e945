// High-density screens on the modern page: the main canvas's backing store has the screen's
// pixels (again whenever the window moves to a screen of another density), its size on the page
// stays the drawing's, and everything is drawn through the scale between the two.
#pragma once
#include <string>

namespace CanvasExport {

// The page's fitToScreen(canvas, ctx, draw) function.
void writeFitToScreenFunction();
// The page's picture(id, denseId) function: the element of the picture that suits the screen.
void writePictureFunction();
// Opens the call that fits the canvas; a page that draws once then writes its drawing as the body
// of the function that fitting calls, and closes it with writeFitToScreenEnd.
void writeFitToScreenStart(const std::string& id, const std::string& contextName);
// The call for an animated page, whose next frame draws at the new density: redraw (a function's
// name, or none) draws what is drawn once, before it.
void writeFitToScreen(const std::string& id, const std::string& contextName, const std::string& redraw);
void writeFitToScreenEnd();

}  // namespace CanvasExport
