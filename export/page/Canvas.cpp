/*
 * Keeps a stack of drawing states in step with the save and restore calls written to the page,
 * moves points by the current state's transform, and writes the canvas elements. The constructor
 * puts one state with the identity transform at the bottom, and currentState is whatever lies on
 * top. The collection holds its canvases by pointer, so a reference returned by add stays good
 * when more are added.
 */
#include "export/page/Canvas.h"

#include <cmath>

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

Canvas::Canvas(std::string canvasId, DocumentResources* owner) : id(std::move(canvasId)), owner_(owner) {
  states_.emplace_back();
  check(sAIRealMath->AIRealMatrixSetIdentity(&states_.back().internalTransform));
}

void Canvas::setStateDepth(int n) {
  // The outermost state has no save of its own, so n must be at least 1; at 0 the stack would be
  // empty and currentState would have nothing to return.
  while (stateDepth() > n) {
    const int before = stateDepth();
    states_.pop_back();
    pageStream << "\n" << indent(before) << contextName << ".restore();";
  }
  while (stateDepth() < n) {
    // A copy, because the script's save also keeps the current properties; starting from defaults
    // would make the mirror differ from the real context.
    states_.push_back(states_.back());
    pageStream << "\n" << indent(stateDepth() + 1) << contextName << ".save();";
  }
}

bool Canvas::pushBreadcrumb(const std::string& name, int depth) {
  if (breadcrumb.size() >= maxBreadcrumb) return false;
  std::string cleaned = name;
  if (depth == 1) {
    stripCallSuffix(cleaned);
    cleanName(cleaned, true);
  }
  cleanName(cleaned, false);
  breadcrumb.push_back(std::move(cleaned));
  if (depth > 1) {
    // One comment per object of the page: written in one piece.
    Statement comment;
    comment << "\n\n" << indent(depth) << "// ";
    for (size_t i = 0; i < breadcrumb.size(); ++i)
      comment << (i == 0 ? "" : "/") << breadcrumb[i];
  }
  return true;
}

void Canvas::popBreadcrumb() {
  if (!breadcrumb.empty()) breadcrumb.pop_back();
}

void Canvas::transformPoint(AIRealPoint& point) const {
  transformPointWith(point, currentState().internalTransform);
}

void Canvas::transformPointWith(AIRealPoint& point, const AIRealMatrix& matrix) const {
  if (currentState().isProcessingSymbol) {
    check(sAIHardSoft->AIRealPointHarden(&point));
    return;
  }
  const AIRealPoint source = point;
  check(sAIRealMath->AIRealMatrixXformPoint(&matrix, &source, &point));
}

void Canvas::transformRect(AIRealRect& rect) const {
  AIRealPoint topLeft{rect.left, rect.top};
  AIRealPoint bottomRight{rect.right, rect.bottom};
  transformPoint(topLeft);
  transformPoint(bottomRight);
  rect = {topLeft.h, topLeft.v, bottomRight.h, bottomRight.v};
}

namespace {
// Whole pixels for an element size; an empty or degenerate size is 0.
long long elementPixels(double size) {
  // Written as a negation so that NaN gives 0 too. A size of 10.2 becomes 11, and the cap is
  // applied before the cast so that even infinity fits.
  if (!(size > 0)) return 0;
  constexpr double largest = 2147483647.0;
  return static_cast<long long>(std::ceil(size < largest ? size : largest));
}
}  // namespace

void Canvas::writeElement() const {
  pageStream << "\n   <canvas id=\"" << id << "\" ";
  if (isHidden && !debugMode) pageStream << "style=\"display: none\" ";
  pageStream << "width=\"" << elementPixels(width) << "\" height=\"" << elementPixels(height) << "\"></canvas>";
}

Canvas& CanvasCollection::add(const std::string& id, const std::string& contextName, DocumentResources* owner) {
  canvases_.push_back(std::make_unique<Canvas>(id, owner));
  canvases_.back()->contextName = contextName;
  return *canvases_.back();
}

void CanvasCollection::writeElements() const {
  for (const auto& canvas : canvases_)
    canvas->writeElement();
}

}  // namespace CanvasExport
