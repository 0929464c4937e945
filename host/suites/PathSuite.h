// The outline of path art: its segments, whether it is closed and whether it is a guide.
#pragma once
#include "host/AITypes.h"

constexpr const char* kAIPathSuite = "AI Path Suite";
constexpr int32_t kAIPathSuiteVersion = aiSuiteVersion(12);

// An anchor with its incoming and outgoing control points, artwork coordinates.
struct AIPathSegment {
  AIRealPoint p;
  AIRealPoint in;
  AIRealPoint out;
  AIBoolean corner = false;
};

struct AIPathSuite {
  AIErr (*GetPathSegmentCount)(AIArtHandle path, int32_t* count);
  // Copies count segments starting at index into segments.
  AIErr (*GetPathSegments)(AIArtHandle path, int32_t index, int32_t count, AIPathSegment* segments);
  AIErr (*GetPathClosed)(AIArtHandle path, AIBoolean* closed);
  AIErr (*GetPathIsGuide)(AIArtHandle path, AIBoolean* isGuide);
};

extern const AIPathSuite* sAIPath;
