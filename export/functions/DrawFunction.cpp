/*
 * Writes the page script for one drawing: the setup, trigger, start and update lines of its
 * clocks, the function that draws the artwork, and the call made for it in a frame. The body draws
 * the artwork with its origin point at 0,0, and the frame call first moves the page context to
 * that same point or to the current point of a motion path. Both take the point from origin(), so
 * a change to one side must be matched on the other. The canvas, name, bounds and options have to
 * be set before anything is written, as the methods read them directly.
 */
#include "export/functions/DrawFunction.h"

#include "export/art/ArtWalker.h"
#include "export/art/RasterizedArt.h"
#include "export/functions/AnimationFunction.h"
#include "export/functions/Layer.h"
#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

DrawFunction::DrawFunction() : Function(FunctionKind::draw) {}

// Follow orientation counts although it is not a clock, because its angle is written by
// writeClockInit, which the collection calls only when some drawing reports animation.
bool DrawFunction::hasAnimation() const {
  return hasFollowOrientation || rotateClock.runs() || scaleClock.runs() || alphaClock.runs();
}

void DrawFunction::writeClockInit() {
  rotateClock.writeInit(name);
  // A scale of exactly zero would make the drawing's transform singular.
  if (scaleClock.offset <= 0.0f) scaleClock.offset = 0.0001f;
  scaleClock.writeInit(name);
  alphaClock.writeInit(name);
  if (hasFollowOrientation) {
    pageStream << "\n      " << name << ".followOrientation = " << fixed(followOrientationDegrees, 2)
               << " * Math.PI / 180.0;";
  }
}

void DrawFunction::writeTriggerHookup() {
  for (const AnimationClock* clock : {&rotateClock, &scaleClock, &alphaClock})
    clock->writeTriggers(name);
}

void DrawFunction::writeClockStart() {
  for (const AnimationClock* clock : {&rotateClock, &scaleClock, &alphaClock})
    clock->writeStart(name);
}

void DrawFunction::writeClockUpdate() {
  for (const AnimationClock* clock : {&rotateClock, &scaleClock, &alphaClock})
    clock->writeUpdate(name);
}

bool DrawFunction::hasTriggers() const {
  return rotateClock.hasTriggers() || scaleClock.hasTriggers() || alphaClock.hasTriggers();
}

// Gives the origin in page coordinates, measured right and down from the document's upper-left
// corner, while the artwork's own vertical axis points up. With a document at left 0, top 100 and
// bounds of left 20, right 60, top 80, bottom 40, the fractions 0.5, 0.5 give h = 20 + 40 * 0.5 =
// 40 and v = 20 + 40 * 0.5 = 40.
AIRealPoint DrawFunction::origin(const AIRealRect& documentBounds) const {
  return {(bounds.left - documentBounds.left) + (bounds.right - bounds.left) * translateH,
          (documentBounds.top - bounds.top) + (bounds.top - bounds.bottom) * translateV};
}

void DrawFunction::writeBody(const AIRealRect& documentBounds) {
  pageStream << "\n\n    function " << name << "(ctx) {";
  // The declarations go out before any art is walked, so the three usage flags must already be
  // final here.
  writeVariableDeclarations(usesAlpha, usesGradient, usesPattern);
  // A reference into the canvas's current state, so the steps below set the transform that the art
  // is drawn with. The flip comes before the shift: a point x, y becomes x - left, top - y.
  AIRealMatrix& transform = canvas->currentState().internalTransform;
  check(sAIRealMath->AIRealMatrixSetIdentity(&transform));
  check(sAIRealMath->AIRealMatrixConcatScale(&transform, 1, -1));
  check(sAIRealMath->AIRealMatrixConcatTranslate(&transform, -documentBounds.left, documentBounds.top));
  if (hasOrigin) {
    const AIRealPoint point = origin(documentBounds);
    check(sAIRealMath->AIRealMatrixConcatTranslate(&transform, -point.h, -point.v));
  }
  if (rasterizeFileName.empty()) {
    for (Layer* layer : layers) {
      drawArtList(*canvas, layer->firstArt, 1);
      // Returns to the depth the list was drawn at, so that the next layer starts from the same
      // state.
      canvas->setStateDepth(1);
    }
  } else if (!layers.empty()) {
    pageStream << "\n\n" << indent(1) << "// " << name;
    rasterizeArt(*canvas, layers.front()->firstArt, rasterizeFileName, 1);
  }
  pageStream << "\n    }";
}

void DrawFunction::writeOriginTranslate(const AIRealRect& documentBounds) {
  const AIRealPoint point = origin(documentBounds);
  pageStream << "\n      " << canvas->contextName << ".translate(" << coordinate(point.h) << ", " << coordinate(point.v)
             << ");";
}

void DrawFunction::writeFrameCall(const AIRealRect& documentBounds) {
  const std::string& context = canvas->contextName;
  const auto statement = [&](const std::string& text) { pageStream << "\n      " << text; };
  const auto writeOriginMarker = [&] {
    if (!debugMode) return;
    statement(context + ".save();");
    statement(context + ".fillStyle = \"rgb(0, 0, 255)\";");
    statement(context + ".fillRect(-2.0, -2.0, 5, 5);");
    statement(context + ".restore();");
  };
  const std::string call = name + "(" + context + ");";
  pageStream << "\n";
  // Follow orientation is not tested here, since without a motion path there is no direction to
  // follow.
  if (animation || rotateClock.runs() || scaleClock.runs() || alphaClock.runs()) {
    statement(context + ".save();");
    // The path's point takes the place of the origin translation. As the body has already put the
    // origin at 0,0, the origin is the part of the drawing that rides on the path.
    if (animation) {
      const std::string path = animation->ownerExpression();
      statement(context + ".translate(" + path + ".x, " + path + ".y);");
      if (hasFollowOrientation)
        statement(context + ".rotate(" + name + ".followOrientation + " + path + ".orientation);");
    } else if (hasOrigin) {
      writeOriginTranslate(documentBounds);
    }
    const std::string rotate = name + "." + rotateClock.name + ".value";
    const std::string scale = name + "." + scaleClock.name + ".value";
    // Rotation and scale must follow the translation to turn and size the drawing about its
    // origin. The surrounding save and restore keep them, and the opacity, from reaching the next
    // drawing.
    if (rotateClock.runs()) statement(context + ".rotate(" + rotate + ");");
    if (scaleClock.runs()) statement(context + ".scale(" + scale + ", " + scale + ");");
    if (alphaClock.runs()) statement(context + ".globalAlpha = " + name + "." + alphaClock.name + ".value;");
    statement(call);
    writeOriginMarker();
    statement(context + ".restore();");
  } else {
    // This translation cancels the shift inside the body, so a still drawing with an origin lands
    // where it stood in the document.
    if (hasOrigin) {
      statement(context + ".save();");
      writeOriginTranslate(documentBounds);
    }
    statement(call);
    writeOriginMarker();
    if (hasOrigin) statement(context + ".restore();");
  }
}

}  // namespace CanvasExport
