// The samples at equal distances along a motion path, written as `this.linear`, and the
// normalised distance at the end of each segment, written as `this.segmentT`.
#include <charconv>
#include <cstdint>
#include <string>

#include "export/functions/AnimationFunction.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"

namespace CanvasExport {
namespace {

// The sampling step, a whole number of canvas units from 1 to 50 that is shorter than the
// shortest segment when that is longer than one unit.
uint32_t samplingStep(double shortestLength) {
  const double step = shortestLength * static_cast<double>(0.9f);
  uint32_t whole = step < 50 ? static_cast<uint32_t>(step) : 50;
  return whole == 0 ? 1 : whole;
}

}  // namespace

// Samples come in increasing distance, so the segment that holds a sample is found by walking
// on from the previous sample's segment: the cost grows with samples plus segments.
void AnimationFunction::writeLinearIndex(int depth) {
  double total = 0;
  double shortest = 65535.0;
  for (const PathSegment& segment : segments) {
    total += segment.length;
    if (segment.length < shortest) shortest = segment.length;
  }
  pageStream << "\n\n      // Linear motion index"
             << "\n      this.linear = [";
  const uint32_t step = samplingStep(shortest);
  linearSegmentLength = static_cast<float>(step);
  const double steps = total / step;
  // A path shorter than one step has no count to divide by: it gets the one sample at its start.
  const uint32_t count = steps < 4294967295.0 ? static_cast<uint32_t>(steps) : 4294967295u;
  size_t k = 0;
  double before = 0;  // length of the segments ahead of segment k
  // The text up to each sample's u goes out in one piece: a page of many samples spends more
  // time in stream calls than in geometry otherwise.
  const std::string lineStart = "\n" + indent(depth) + "              ";
  std::string head;
  for (uint64_t j = 0; static_cast<float>(j) < count + 1.0; ++j) {
    const double fraction = count == 0 ? 0.0 : static_cast<double>(j) / count;
    const double distance = fraction * total;
    while (k < segments.size() && segments[k].length < distance - before)
      before += segments[k++].length;
    size_t segmentIndex = k;
    AIReal u = 1.0;
    if (segments.empty()) {
      u = 0.0;  // the stand-in point of a path without segments
    } else if (k < segments.size()) {
      check(sAIRealBezier->TAtLength(&segments[k].bezier, distance - before, segments[k].length, measureTolerance, &u));
    } else {
      segmentIndex = segments.size() - 1;
    }
    head.assign(j > 0 ? "], " : "");
    if (j % 4 == 0) head += lineStart;
    head += '[';
    char digits[24];
    head.append(digits, std::to_chars(digits, digits + sizeof digits, segmentIndex).ptr);
    head += ", ";
    pageStream << head << fixed(u, 2) << ", " << fixed(fraction, 2);
  }
  pageStream << "]\n                    ];"
             << "\n\n      // Segment T boundaries"
             << "\n      this.segmentT = [";
  if (segments.empty()) pageStream << fixed(1.0, 2);
  double cumulative = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    cumulative += segments[i].length;
    // A path of zero length ends at every anchor.
    pageStream << (i ? ", " : "") << fixed(total > 0 ? cumulative / total : 1.0, 2);
  }
  pageStream << "];";
}

}  // namespace CanvasExport
