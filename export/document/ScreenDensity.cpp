/*
 * Writes into pageStream the script that matches a canvas's pixels to the screen's, and the calls
 * to that script. Two writers define the page's functions. The others write a call, either whole
 * or as a start and an end with the drawing statements streamed between them.
 */
#include "export/document/ScreenDensity.h"

#include "export/page/PageStream.h"

namespace CanvasExport {

// The script reads width and height once, before the first fit, so a later fit scales from the
// drawing's size and not from an enlarged one: 101 units at ratio 1.5 give 152 pixels and a scale
// of 152 / 101. A zero width makes 0 / 0, which is NaN, and the ratio stands in. The media query
// names the current ratio, so it serves one change and fit registers a new one.
void writeFitToScreenFunction() {
  // Setting the size clears the canvas and resets its context, so the drawing is made again.
  // An animated page passes no drawing: its next frame draws at the new density.
  pageStream
      << "\n\n    // The backing store follows the screen's pixel density; the canvas keeps its size on the page"
      << "\n    function fitToScreen(canvas, ctx, draw) {"
      << "\n      var width = canvas.width;"
      << "\n      var height = canvas.height;"
      << "\n      canvas.style.width = width + \"px\";"
      << "\n      canvas.style.height = height + \"px\";"
      << "\n      function fit() {"
      << "\n        var ratio = window.devicePixelRatio || 1;"
      << "\n        canvas.width = Math.round(width * ratio);"
      << "\n        canvas.height = Math.round(height * ratio);"
      << "\n        ctx.setTransform(canvas.width / width || ratio, 0, 0, canvas.height / height || ratio, 0, 0);"
      << "\n        if (draw) draw();"
      << "\n        window.matchMedia(\"(resolution: \" + ratio + \"dppx)\").addEventListener(\"change\", fit, { once: "
         "true });"
      << "\n      }"
      << "\n      fit();"
      << "\n    }";
}

void writePictureFunction() {
  pageStream << "\n\n    // A screen of more than one pixel per unit draws the finer of a picture's two files"
             << "\n    function picture(id, denseId) {"
             << "\n      return document.getElementById(window.devicePixelRatio > 1 ? denseId : id);"
             << "\n    }";
}

// An empty redraw is written as null, which makes fitToScreen skip its draw call.
void writeFitToScreen(const std::string& id, const std::string& contextName, const std::string& redraw) {
  pageStream << "\n      fitToScreen(" << id << ", " << contextName << ", " << (redraw.empty() ? "null" : redraw)
             << ");";
}

// The function body is left open: what is streamed before writeFitToScreenEnd runs again at each
// fit.
void writeFitToScreenStart(const std::string& id, const std::string& contextName) {
  pageStream << "\n      fitToScreen(" << id << ", " << contextName << ", function () {";
}

void writeFitToScreenEnd() {
  pageStream << "\n      });";
}

}  // namespace CanvasExport
