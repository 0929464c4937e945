#include "export/functions/DebugScript.h"

#include "export/page/PageStream.h"

namespace CanvasExport {
namespace {

constexpr const char* plotFunctions = R"js(

    function plotAnchorPoints(ctx) {

      ctx.save();
      ctx.fillStyle = "rgb(255, 0, 0)";

      var animation;
      var animationCount = animations.length;
      for (var a = 0; a < animationCount; a++) {
        animation = animations[a];
        var pointCount = animation.points.length;
        for (var i = 0; i < pointCount; i++) {
          ctx.fillRect(animation.points[i][0][0] - 2, animation.points[i][0][1] - 2, 5, 5);
        }
      }
      // Final anchor point
      ctx.fillRect(animation.points[(animation.points.length - 1)][3][0] - 2,
                   animation.points[(animation.points.length - 1)][3][1] - 2, 5, 5);
      ctx.restore();
    }

    function plotLinearPoints(ctx) {
      ctx.save();
      ctx.fillStyle = "rgb(0, 0, 255)";
      var animationCount = animations.length;
      for (var a = 0; a < animationCount; a++) {
        var animation = animations[a];
        var linearCount = animation.linear.length;
        for (var i = 0; i < linearCount; i++) {
          var segmentIndex = animation.linear[i][0];
          var u = animation.linear[i][1];
          var x = bezier(u,
                         animation.points[segmentIndex][0][0],
                         animation.points[segmentIndex][1][0],
                         animation.points[segmentIndex][2][0],
                         animation.points[segmentIndex][3][0]);
          var y = bezier(u,
                         animation.points[segmentIndex][0][1],
                         animation.points[segmentIndex][1][1],
                         animation.points[segmentIndex][2][1],
                         animation.points[segmentIndex][3][1]);
          ctx.fillRect(x - 1, y - 1, 3, 3);
        }
      }
      ctx.restore();
    })js";

constexpr const char* clockFunctions = R"js(

    // Debug clock
    function debugClock() {
      // Mouse position over the canvas
      this.mouseX = 0;
      this.mouseY = 0;
      // Time window, taken from the vertical position of the last click
      this.resetMouse = true;
      this.y = 0.0;
      this.timeRange = 0.0;
      // Milliseconds picked by the horizontal position inside the window
      this.ticks = function() {
        // A click asks for a new window    
        if (this.resetMouse) {
          this.y = this.mouseY;
          this.timeRange = (this.y / canvas.height) * 120;
          this.resetMouse = false;
        }
        return ((this.mouseX / canvas.width) * this.timeRange * 1000);
      }
      // Ticks in one second
      this.ticksPerSecond = function() {
        return 1000;
      }
    }

    function setDebugClock() {
      debug.resetMouse = true;
    }

    function getMouseLocation(e) {
      debug.mouseX = e.clientX + document.body.scrollLeft +
                     document.documentElement.scrollLeft - canvas.offsetLeft;
      debug.mouseY = e.clientY + document.body.scrollTop +
                     document.documentElement.scrollTop - canvas.offsetTop;
    })js";

}  // namespace

void writeDebugPlotFunctions() {
  pageStream << plotFunctions;
}

void writeDebugClockFunctions() {
  pageStream << clockFunctions;
}

}  // namespace CanvasExport
