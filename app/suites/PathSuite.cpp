// The outline of path art over the model's segments.
#include "host/suites/PathSuite.h"

#include <algorithm>

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

AIRealPoint toHost(const model::Point& p) {
  return {p.x, p.y};
}

// The functions read the model object behind the handle directly, so the handle must be that of
// live path art.
const AIPathSuite pathSuite{
    .GetPathSegmentCount = [](AIArtHandle art, int32_t* count) -> AIErr {
      *count = static_cast<int32_t>(toArt(art)->segments.size());
      return kNoErr;
    },
    .GetPathSegments = [](AIArtHandle art, int32_t index, int32_t count, AIPathSegment* segments) -> AIErr {
      const auto& source = toArt(art)->segments;
      // The signs are tested first because a negative number cast to size_t becomes huge. With 4
      // segments, index 2 and count 3 are refused, while index 4 and count 0 pass and copy
      // nothing.
      if (index < 0 || count < 0 || static_cast<size_t>(index) + static_cast<size_t>(count) > source.size()) {
        return kBadParameterErr;
      }
      // The caller's array must have room for count segments.
      std::transform(source.begin() + index, source.begin() + index + count, segments, [](const model::Segment& s) {
        return AIPathSegment{toHost(s.anchor), toHost(s.in), toHost(s.out), s.isCorner};
      });
      return kNoErr;
    },
    .GetPathClosed = [](AIArtHandle art, AIBoolean* closed) -> AIErr {
      *closed = toArt(art)->isClosed;
      return kNoErr;
    },
    .GetPathIsGuide = [](AIArtHandle art, AIBoolean* isGuide) -> AIErr {
      *isGuide = toArt(art)->isGuide;
      return kNoErr;
    },
};

}  // namespace

void registerPathSuite(SuiteRegistry& registry) {
  // The registry keeps just the address, so the table must have static storage.
  registry.add(kAIPathSuite, kAIPathSuiteVersion, &pathSuite);
}

}  // namespace lumetra::suites
