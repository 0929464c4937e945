// Support script text: the per-frame step of motion-path animations and its curve helpers.
#include "export/functions/SupportScript.h"

namespace CanvasExport {
namespace {

// Every line, the first included, begins with its line break.
constexpr const char* text = R"js(

// Per-frame step of a motion-path animation: position and direction of travel from its clock
function updatePath() {
  var clock = this.pathClock;
  var t = clock.value;
  if (t != this.lastValue) {

    // Stay on the path
    if (t < 0.0 || t > (this.linear.length - 1)) {
      t = (t < 0.0) ? 0.0 : (this.linear.length - 1);
    }

    // Sample at or before the position, and the fraction on to the next one
    var tIndex = Math.floor(t);
    var d = (t - tIndex);

    // Both samples, the second equal to the first at the end of the path
    var segment1Index = this.linear[tIndex][0];
    var u1 = this.linear[tIndex][1];
    var t1 = this.linear[tIndex][2];
    var segment2Index = segment1Index;
    var u2 = u1;
    var t2 = t1;
    if ((tIndex + 1) < (this.linear.length))
    {
      var segment2Index = this.linear[(tIndex + 1)][0];
      var u2 = this.linear[(tIndex + 1)][1];
      var t2 = this.linear[(tIndex + 1)][2];
    }

    // Curve parameter between the two samples
    var segmentIndex = segment1Index;
    var u = 0.0;
    if (segment1Index == segment2Index)
    {
      u = (d * (u2 - u1)) + u1;
    }
    else
    {

      // The samples straddle the end anchor of the first segment
      var deltaT = t2 - t1;
      var tDistance = d * deltaT;
      var segment1T = (this.segmentT[segment1Index] - t1);
      if ((t1 + tDistance) < this.segmentT[segment1Index])
      {
        var p = (segment1T == 0 ? 0 : tDistance / segment1T);
        u = ((1.0 - u1) * p) + u1;
      }
      else
      {
        segmentIndex = segment2Index;
        var segment2T = (t2 - this.segmentT[segment1Index]);
        var tRemaining = tDistance - segment1T;
        var p = (segment2T == 0 ? 0 : tRemaining / segment2T);
        u = p * u2;
      }
    }

    // Position on the curve
    this.x = bezier(u,
                    this.points[segmentIndex][0][0],
                    this.points[segmentIndex][1][0],
                    this.points[segmentIndex][2][0],
                    this.points[segmentIndex][3][0]);
    this.y = bezier(u,
                    this.points[segmentIndex][0][1],
                    this.points[segmentIndex][1][1],
                    this.points[segmentIndex][2][1],
                    this.points[segmentIndex][3][1]);

    // Direction of travel, against a reference point on the segment
    var qx = 0.0;
    var qy = 0.0;
    if (u == 0.0) {
      qx = this.points[segmentIndex][1][0];
      qy = this.points[segmentIndex][1][1];
      this.orientation = followOrientation(this.x, this.y, qx, qy, clock.d);
    }
    else if (u == 1.0) {
      qx = this.points[segmentIndex][2][0];
      qy = this.points[segmentIndex][2][1];
      this.orientation = followOrientation(qx, qy, this.x, this.y, clock.d);
    }
    else {
      qx = quadratic(u,
                     this.points[segmentIndex][0][0],
                     this.points[segmentIndex][1][0],
                     this.points[segmentIndex][2][0]);
      qy = quadratic(u,
                     this.points[segmentIndex][0][1],
                     this.points[segmentIndex][1][1],
                     this.points[segmentIndex][2][1]);
      this.orientation = followOrientation(qx, qy, this.x, this.y, clock.d);
    }

    // Value shown
    this.lastValue = t;
  }

  // On to the next frame
  clock.update();
}

// Angle of travel between two points, turned around when travelling backward
function followOrientation(x1, y1, x2, y2, direction) {
  if (direction == 1) {
    return slope(x1, y1, x2, y2);
  }
  else {
    return slope(x2, y2, x1, y1);
  }
}

// One coordinate of a cubic Bezier curve
function bezier(u, p0, p1, p2, p3) {
  return Math.pow(u, 3) * (p3 + 3 * (p1 - p2) - p0)
         + 3 * Math.pow(u, 2) * (p0 - 2 * p1 + p2)
         + 3 * u * (p1 - p0) + p0;
}

// One coordinate of a quadratic Bezier curve
function quadratic(u, p0, p1, p2) {
  u = Math.max(Math.min(1.0, u), 0.0);
  return Math.pow((1.0 - u), 2) * p0 +
         2 * u * (1.0 - u) * p1 +
         u * u * p2;
}

// Angle of the vector from the first point to the second
function slope(x1, y1, x2, y2) {
  var dx = (x2 - x1);
  var dy = (y2 - y1);
  return Math.atan2(dy, dx);
})js";

}  // namespace

// The clock's value is a position in the samples of this.linear, each holding segment index, curve
// parameter and normalised distance. At 2.25 the step stands a quarter of the way from sample 2 to
// sample 3; with parameters 0.2 and 0.6 on one segment that gives 0.3. When the samples lie on
// different segments, this.segmentT splits the way at the anchor: from distance 0.4 to 0.6 with
// the anchor at 0.5, a fraction of 0.75 reaches 0.55, halfway from the anchor to the second
// sample, so the parameter is half of that sample's. A sample exactly on the anchor would divide
// by zero, hence the tests for 0.
void writeSupportScriptPath(std::ostream& out) {
  // For the direction, the quadratic through the first three control points gives a point on the
  // curve's tangent, behind the current position. At parameter 0 the two points coincide, so the
  // first handle is used instead, and at 1 the second handle. This is why writeSegment moves the
  // handles of straight segments off the anchors: equal points would give an angle of 0 whatever
  // the line's slope. updatePath advances its clock last, so a frame shows the value left by the
  // update before it, and the position is recomputed only when that value differs from the last
  // one shown.
  out << text;
}

}  // namespace CanvasExport
