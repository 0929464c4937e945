/*
 * Answers the host's art, path and path style calls from a tree of plain FakeArt nodes. A handle
 * is simply the address of a node, so the callbacks cast it back and read the fields. The builders
 * make nodes, add links them into a tree, and a SuiteScope points the suite globals at these
 * tables and at math and Bezier suites from its own registry. Code that calls through the globals
 * must run while the scope lives, and a tree must outlive its handles.
 */
#include "tests/unit/functions/FakeArt.h"

#include <algorithm>

#include "app/suites/AllSuites.h"
#include "host/ResultCodes.h"

namespace CanvasExport::testing {
namespace {

FakeArt* fake(AIArtHandle art) {
  return reinterpret_cast<FakeArt*>(art);
}

// The entries left null have no fake behind them, so code under test must not call them.
const AIArtSuite fakeArtSuite{
    .GetFirstArtOfLayer = nullptr,
    .GetArtType = [](AIArtHandle art, short* type) -> AIErr {
      *type = fake(art)->type;
      return kNoErr;
    },
    .GetArtUserAttr = [](AIArtHandle art, int32_t mask, int32_t* attributes) -> AIErr {
      *attributes = fake(art)->attributes & mask;
      return kNoErr;
    },
    .GetArtName = nullptr,
    .GetArtFirstChild = [](AIArtHandle art, AIArtHandle* child) -> AIErr {
      auto& children = fake(art)->children;
      *child = children.empty() ? nullptr : children.front()->handle();
      return kNoErr;
    },
    .GetArtSibling = [](AIArtHandle art, AIArtHandle* sibling) -> AIErr {
      FakeArt* next = fake(art)->nextSibling;
      *sibling = next ? next->handle() : nullptr;
      return kNoErr;
    },
    .GetArtBounds = nullptr,
};

const AIPathSuite fakePathSuite{
    .GetPathSegmentCount = [](AIArtHandle path, int32_t* count) -> AIErr {
      *count = static_cast<int32_t>(fake(path)->segments.size());
      return kNoErr;
    },
    .GetPathSegments = [](AIArtHandle path, int32_t index, int32_t count, AIPathSegment* segments) -> AIErr {
      const auto& all = fake(path)->segments;
      // With two segments, index 1 and count 2 reach 3 and are refused, leaving the caller's
      // buffer untouched.
      if (index < 0 || count < 0 || static_cast<size_t>(index + count) > all.size()) return kBadParameterErr;
      std::copy_n(all.begin() + index, count, segments);
      return kNoErr;
    },
    .GetPathClosed = [](AIArtHandle path, AIBoolean* closed) -> AIErr {
      *closed = fake(path)->isClosed;
      return kNoErr;
    },
    .GetPathIsGuide = [](AIArtHandle path, AIBoolean* isGuide) -> AIErr {
      *isGuide = fake(path)->isGuide;
      return kNoErr;
    },
};

// Only the clipping flag: a fake path paints nothing.
const AIPathStyleSuite fakePathStyleSuite{
    .GetPathStyle = [](AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill) -> AIErr {
      *style = AIPathStyle{};
      style->clip = fake(art)->isClip;
      if (hasAdvancedFill != nullptr) *hasAdvancedFill = false;
      return kNoErr;
    },
};

// The caller must pair the Suite type with the right name and version, as the cast cannot check
// it. A successful acquire needs a matching release.
template <typename Suite>
const Suite* acquire(lumetra::suites::SuiteRegistry& registry, const char* name, int32_t version) {
  const void* suite = nullptr;
  registry.acquire(name, version, &suite);
  return static_cast<const Suite*>(suite);
}

}  // namespace

FakeArt& FakeArt::add(std::unique_ptr<FakeArt> child) {
  // The elder sibling has to be linked before push_back, while back() still returns it. The
  // returned reference stays valid as the list grows, since the vector moves pointers and not
  // nodes.
  if (!children.empty()) children.back()->nextSibling = child.get();
  children.push_back(std::move(child));
  return *children.back();
}

std::unique_ptr<FakeArt> cornerPath(std::initializer_list<AIRealPoint> anchors, bool isClosed) {
  auto path = std::make_unique<FakeArt>();
  path->type = kPathArt;
  path->isClosed = isClosed;
  for (const AIRealPoint& anchor : anchors)
    path->segments.push_back({anchor, anchor, anchor, true});
  return path;
}

std::unique_ptr<FakeArt> curvePath(std::initializer_list<AIPathSegment> segments, bool isClosed) {
  auto path = std::make_unique<FakeArt>();
  path->type = kPathArt;
  path->isClosed = isClosed;
  path->segments = segments;
  return path;
}

std::unique_ptr<FakeArt> group() {
  return std::make_unique<FakeArt>();
}

std::unique_ptr<FakeArt> compoundPath() {
  auto compound = std::make_unique<FakeArt>();
  compound->type = kCompoundPathArt;
  return compound;
}

// The initialiser list saves the old globals before the body replaces them.
SuiteScope::SuiteScope()
    : art_(sAIArt), path_(sAIPath), pathStyle_(sAIPathStyle), realMath_(sAIRealMath), realBezier_(sAIRealBezier) {
  lumetra::suites::registerDocumentSuites(registry_);
  lumetra::suites::registerRealBezierSuite(registry_);
  sAIArt = &fakeArtSuite;
  sAIPath = &fakePathSuite;
  sAIPathStyle = &fakePathStyleSuite;
  sAIRealMath = acquire<AIRealMathSuite>(registry_, kAIRealMathSuite, kAIRealMathSuiteVersion);
  sAIRealBezier = acquire<AIRealBezierSuite>(registry_, kAIRealBezierSuite, kAIRealBezierSuiteVersion);
}

// The releases match the two acquires in the constructor. Nested scopes must end in reverse order
// to restore the right pointers.
SuiteScope::~SuiteScope() {
  registry_.release(kAIRealMathSuite, kAIRealMathSuiteVersion);
  registry_.release(kAIRealBezierSuite, kAIRealBezierSuiteVersion);
  sAIArt = art_;
  sAIPath = path_;
  sAIPathStyle = pathStyle_;
  sAIRealMath = realMath_;
  sAIRealBezier = realBezier_;
}

}  // namespace CanvasExport::testing
