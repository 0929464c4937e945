// The script sections that the functions write as a whole: the animations array, the parts of
// init(), the body of updateAnimations(), the frame calls, the draw function bodies and the
// debug report's list of functions.
#include "export/functions/FunctionCollection.h"
#include "export/page/PageStream.h"

namespace CanvasExport {

// Writes the array first and the constructors after it. Two motion paths named path and path1 give
// "var animations = [ new path(), new path1() ];", with the comma written before each element but
// the first.
void FunctionCollection::writeAnimations(const AIRealRect& documentBounds) {
  // writeUpdateSection tests the same flag before it writes its loop, so the script never reads an
  // array that was not declared.
  if (!hasAnimationFunctions) return;
  pageStream << "\n\n    // Animations"
             << "\n    var animations = [";
  bool isFirst = true;
  forEach<AnimationFunction>([&](AnimationFunction& animation) {
    pageStream << (isFirst ? "" : ",") << " new " << animation.name << "()";
    isFirst = false;
  });
  pageStream << " ];";
  forEach<AnimationFunction>([&](AnimationFunction& animation) { animation.writeConstructor(documentBounds); });
}

// The clocks of all drawings are set up before the first trigger is hooked up, because a trigger
// may name a clock of a function further down the list. Setup covers drawings only, while the
// hookup goes through both kinds.
void FunctionCollection::writeInitSection() {
  if (hasDrawAnimations()) {
    pageStream << "\n\n      // Initialize animations";
    forEach<DrawFunction>([](DrawFunction& draw) { draw.writeClockInit(); });
  }
  if (hasTriggers()) {
    pageStream << "\n\n      // Configure animation triggers";
    for (const auto& function : functions)
      function->writeTriggerHookup();
  }
}

// Goes through both kinds in list order and writes its heading even when no function has a clock
// to start.
void FunctionCollection::writeStartSection() {
  pageStream << "\n\n      // Start animation clocks";
  for (const auto& function : functions)
    function->writeClockStart();
}

void FunctionCollection::writeUpdateSection() {
  if (hasDrawAnimations()) {
    pageStream << "\n\n      // Update animation clocks"
               << "\n      updateAllClocks();";
  }
  // The loop takes its length from the script's own array, so nothing here depends on how many
  // motion paths there are.
  if (hasAnimationFunctions) {
    pageStream << "\n\n      // Update animation paths"
               << "  \n      var animationCount = animations.length;"
               << "\n      for (var i = 0; i < animationCount; i++) {"
               << "\n        animations[i].update();"
               << "\n      }";
  }
}

// List order is painting order: a later function draws over an earlier one. The order of the
// bodies below has no such effect.
void FunctionCollection::writeFrameCalls(const AIRealRect& documentBounds) {
  forEach<DrawFunction>([&](DrawFunction& draw) { draw.writeFrameCall(documentBounds); });
}

void FunctionCollection::writeDrawFunctionBodies(const AIRealRect& documentBounds) {
  forEach<DrawFunction>([&](DrawFunction& draw) { draw.writeBody(documentBounds); });
}

void FunctionCollection::writeFunctionList() const {
  size_t animationCount = 0;
  size_t drawCount = 0;
  // The conditional picks one of the two counters itself, not a copy, so the increment lands on
  // it. Anything that is not a motion path counts as a drawing.
  for (const auto& function : functions)
    (function->kind == FunctionKind::animation ? animationCount : drawCount)++;
  pageStream << "\n<p>Animation functions: " << animationCount << "</p>";
  // The list tags are written only when there is an entry to put between them.
  if (animationCount > 0) {
    pageStream << "\n<ul>";
    forEach<AnimationFunction>([](const AnimationFunction& animation) {
      pageStream << "\n  <li>name: " << animation.name << ", index: " << animation.index
                 << ", segments: " << animation.segments.size()
                 << ", linear segment length: " << coordinate(animation.linearSegmentLength) << "</li>";
    });
    pageStream << "\n</ul>";
  }
  pageStream << "\n<p>Draw functions: " << drawCount << "</p>";
  if (drawCount > 0) {
    pageStream << "\n<ul>";
    forEach<DrawFunction>([](const DrawFunction& draw) {
      pageStream << "\n  <li>name: " << draw.name << ", layers: " << draw.layers.size() << "</li>";
    });
    pageStream << "\n</ul>";
  }
}

}  // namespace CanvasExport
