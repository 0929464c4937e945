/*
 * Writes the script constructor for a motion path and passes option reading and clock statements
 * on to pathClock. writeConstructor streams the points, the linear index and the clock in that
 * order, inside one function. The statements written outside it reach the instance through its
 * place in the animations array.
 */
#include "export/functions/AnimationFunction.h"

#include <string>

#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

AnimationFunction::AnimationFunction() : Function(FunctionKind::animation) {}

OptionReport AnimationFunction::parseOption(const std::string& key, const std::string& value) {
  return pathClock.parseOption(key, value);
}

std::vector<std::string> AnimationFunction::optionKeys() const {
  const auto keys = AnimationClock::optionKeys();
  return {keys.begin(), keys.end()};
}

// This statement stands inside the constructor, so the owner is "this"; the start and trigger
// statements stand outside and use ownerExpression.
void AnimationFunction::writeClockInit() {
  pathClock.writeInit("this");
}

void AnimationFunction::writeTriggerHookup() {
  pathClock.writeTriggers(ownerExpression());
}

void AnimationFunction::writeClockStart() {
  pathClock.writeStart(ownerExpression());
}

// The support script's path update advances the path clock itself.
void AnimationFunction::writeClockUpdate() {}

bool AnimationFunction::hasTriggers() const {
  return pathClock.hasTriggers();
}

// The index must already be the instance's place in the page's array when this is called.
std::string AnimationFunction::ownerExpression() const {
  return "animations[" + std::to_string(index) + "]";
}

void AnimationFunction::writeConstructor(const AIRealRect& documentBounds) {
  pageStream << "\n\n    function " << name << "() {"
             << "\n\n      // Control and anchor points"
             << "\n      this.points = [";
  // Artwork has y upwards from the document's bounds, the canvas has y downwards from its corner.
  // With left 10 and top 500, the point (30, 480) is flipped to (30, -480) and then moved to (20,
  // 20). The matrix lies in the canvas's current state, so canvas must be set.
  AIRealMatrix& transform = canvas->currentState().internalTransform;
  check(sAIRealMath->AIRealMatrixSetIdentity(&transform));
  check(sAIRealMath->AIRealMatrixConcatScale(&transform, 1, -1));
  check(sAIRealMath->AIRealMatrixConcatTranslate(&transform, -documentBounds.left, documentBounds.top));
  // Segments of an earlier call are dropped, so the test for an empty path below sees this call's
  // result.
  segments.clear();
  collectPaths(art, 1);
  // Without a usable segment the page still needs one entry to stand on: a point at the canvas
  // origin, which leaves a drawing bound to this path where it is.
  if (segments.empty())
    pageStream << "\n" << indent(1) << "              [ [0.0, 0.0], [0.0, 0.0], [0.0, 0.0], [0.0, 0.0] ]";
  pageStream << "\n                    ];";
  writeLinearIndex(1);
  pageStream << "\n\n      this.lastValue = -1.0;"
             << "\n      this.x = 0;"
             << "\n      this.y = 0;"
             << "\n      this.orientation = 0.0;";
  // The clock's range reads this.linear while the constructor runs, so the linear index has to be
  // written before the clock.
  writeClockInit();
  pageStream << "\n\n      // Update function"
             << "\n      this.update = updatePath;"
             << "\n    }";
}

}  // namespace CanvasExport
