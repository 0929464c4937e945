// The walk over an animation layer's art that turns its paths into motion-path segments.
#include <vector>

#include "export/functions/AnimationFunction.h"
#include "export/page/Canvas.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {
namespace {

bool isHidden(AIArtHandle art) {
  int32_t attributes = 0;
  check(sAIArt->GetArtUserAttr(art, kArtHidden, &attributes));
  return (attributes & kArtHidden) != 0;
}

AIArtHandle nextSibling(AIArtHandle art) {
  AIArtHandle sibling = nullptr;
  check(sAIArt->GetArtSibling(art, &sibling));
  return sibling;
}

AIArtHandle firstChild(AIArtHandle art) {
  AIArtHandle child = nullptr;
  check(sAIArt->GetArtFirstChild(art, &child));
  return child;
}

void transformSegment(const Canvas& canvas, AIPathSegment& segment) {
  canvas.transformPoint(segment.p);
  canvas.transformPoint(segment.in);
  canvas.transformPoint(segment.out);
}

}  // namespace

void AnimationFunction::collectPaths(AIArtHandle first, int depth) {
  for (AIArtHandle art = first; art != nullptr; art = nextSibling(art)) {
    if (isHidden(art)) continue;
    short type = kUnknownArt;
    check(sAIArt->GetArtType(art, &type));
    if (type == kGroupArt) {
      if (AIArtHandle child = firstChild(art)) collectPaths(child, depth + 1);
    } else if (type == kPathArt) {
      writePathSet(art, depth);
    } else if (type == kCompoundPathArt) {
      if (AIArtHandle child = firstChild(art)) writePathSet(child, depth + 1);
    }
  }
}

// Guides are no track, and neither is a clipping path: it only bounds what the layer shows,
// such as the page's edge around a track that runs beyond it.
void AnimationFunction::writePathSet(AIArtHandle path, int depth) {
  AIBoolean isGuide = false;
  check(sAIPath->GetPathIsGuide(path, &isGuide));
  if (isGuide) return;
  AIPathStyle style;
  check(sAIPathStyle->GetPathStyle(path, &style, nullptr));
  if (style.clip) return;
  writePath(path, depth);
  int32_t attributes = 0;
  check(sAIArt->GetArtUserAttr(path, kArtPartOfCompound, &attributes));
  if ((attributes & kArtPartOfCompound) == 0) return;
  for (AIArtHandle member = nextSibling(path); member != nullptr; member = nextSibling(member))
    writePath(member, depth);
}

// An open path of n anchors gives n - 1 segments, a closed one n; a path without anchors none.
void AnimationFunction::writePath(AIArtHandle path, int depth) {
  AIBoolean isClosed = false;
  int32_t count = 0;
  check(sAIPath->GetPathClosed(path, &isClosed));
  check(sAIPath->GetPathSegmentCount(path, &count));
  if (count <= 0) return;
  std::vector<AIPathSegment> read(static_cast<size_t>(count));
  check(sAIPath->GetPathSegments(path, 0, count, read.data()));
  AIPathSegment previous = read[0];
  transformSegment(*canvas, previous);
  for (size_t i = 1; i < read.size(); ++i) {
    writeSegment(previous, read[i], depth);
    previous = read[i];
  }
  if (isClosed) writeSegment(previous, read[0], depth);
}

void AnimationFunction::writeSegment(const AIPathSegment& previous, AIPathSegment& current, int depth) {
  transformSegment(*canvas, current);
  AIRealPoint p0 = previous.p, c1 = previous.out, c2 = current.in, p3 = current.p;
  const auto equals = [](const AIRealPoint& a, const AIRealPoint& b) { return a.h == b.h && a.v == b.v; };
  if (equals(c1, p0) && equals(c2, p3)) {
    // A straight segment gets its handles on the line, at the single-precision thirds.
    constexpr double first = 0.33f, second = 0.66f;
    c1 = {(p3.h - p0.h) * first + p0.h, (p3.v - p0.v) * first + p0.v};
    c2 = {(p3.h - p0.h) * second + p0.h, (p3.v - p0.v) * second + p0.v};
  }
  if (!segments.empty()) pageStream << ",";
  pageStream << "\n" << indent(depth) << "              [ ";
  const AIRealPoint* points[] = {&p0, &c1, &c2, &p3};
  for (int i = 0; i < 4; ++i) {
    pageStream << (i ? ", [" : "[") << coordinate(points[i]->h) << ", " << coordinate(points[i]->v) << "]";
  }
  pageStream << " ]";
  PathSegment segment;
  check(sAIRealBezier->SetBezier(&segment.bezier, &p0, &c1, &c2, &p3));
  check(sAIRealBezier->Length(&segment.bezier, measureTolerance, &segment.length));
  segments.push_back(segment);
}

}  // namespace CanvasExport
