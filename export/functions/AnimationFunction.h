// A motion path taken from the path artwork of an animation layer, with the clock that moves
// along it. It writes a script constructor whose instance the page keeps in `animations`.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "export/functions/AnimationClock.h"
#include "export/functions/Function.h"
#include "host/suites/PathSuite.h"
#include "host/suites/RealBezierSuite.h"

namespace CanvasExport {

// Both Bezier measures are asked to within this many canvas units (single precision, as the
// host's measures take it).
inline constexpr AIReal measureTolerance = 0.01f;

// Canvas coordinates (x to the right, y downwards).
struct PathSegment {
  AIRealBezier bezier;  // start anchor, first control point, second control point, end anchor
  double length = 0.0;
};

class AnimationFunction : public Function {
 public:
  AnimationFunction();

  OptionReport parseOption(const std::string& key, const std::string& value) override;
  std::vector<std::string> optionKeys() const override;
  void writeClockInit() override;
  void writeTriggerHookup() override;
  void writeClockStart() override;
  void writeClockUpdate() override;
  bool hasTriggers() const override;

  // Writes the constructor text; fills segments and linearSegmentLength.
  void writeConstructor(const AIRealRect& documentBounds);
  void collectPaths(AIArtHandle first, int depth);
  // Transforms current into canvas coordinates.
  void writeSegment(const AIPathSegment& previous, AIPathSegment& current, int depth);
  void writeLinearIndex(int depth);

  // The expression that names this animation outside its constructor.
  std::string ownerExpression() const;

  AnimationClock pathClock{"pathClock", "this.linear.length - 1", 1};
  int32_t index = 0;
  AIArtHandle art = nullptr;
  std::vector<PathSegment> segments;
  float linearSegmentLength = 0.0f;

 private:
  void writePathSet(AIArtHandle path, int depth);
  void writePath(AIArtHandle path, int depth);
};

}  // namespace CanvasExport
