// A small art tree answered by fake Art, Path and Path Style suites, with the host application's real
// matrix and Bezier suites, so that motion paths and draw functions run without a document model.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/suites/SuiteRegistry.h"
#include "host/AITypes.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"
#include "host/suites/PathSuite.h"
#include "host/suites/RealBezierSuite.h"

namespace CanvasExport::testing {

struct FakeArt {
  short type = kGroupArt;
  int32_t attributes = 0;
  bool isClosed = false;
  bool isGuide = false;
  bool isClip = false;
  std::vector<AIPathSegment> segments;
  std::vector<std::unique_ptr<FakeArt>> children;
  FakeArt* nextSibling = nullptr;

  AIArtHandle handle() { return reinterpret_cast<AIArtHandle>(this); }
  // Appends a child and links it behind its elder sibling.
  FakeArt& add(std::unique_ptr<FakeArt> child);
};

// A path through anchors whose handles are retracted onto them (corner points).
std::unique_ptr<FakeArt> cornerPath(std::initializer_list<AIRealPoint> anchors, bool isClosed = false);
// A path from its segments as the host holds them: anchor, in-control and out-control points.
std::unique_ptr<FakeArt> curvePath(std::initializer_list<AIPathSegment> segments, bool isClosed = false);
std::unique_ptr<FakeArt> group();
std::unique_ptr<FakeArt> compoundPath();

// Puts the fake and the real suites into the plug-in's suite globals for its lifetime.
class SuiteScope {
 public:
  SuiteScope();
  ~SuiteScope();
  SuiteScope(const SuiteScope&) = delete;
  SuiteScope& operator=(const SuiteScope&) = delete;

 private:
  lumetra::suites::SuiteRegistry registry_;
  const AIArtSuite* art_;
  const AIPathSuite* path_;
  const AIPathStyleSuite* pathStyle_;
  const AIRealMathSuite* realMath_;
  const AIRealBezierSuite* realBezier_;
};

}  // namespace CanvasExport::testing
