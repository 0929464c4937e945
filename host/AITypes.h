// Value types and handles shared by the plug-in and its host. Handles are opaque: only the host
// knows what stands behind them.
#pragma once
#include <cstdint>

using AIErr = int32_t;
using AIReal = double;
using AIBoolean = bool;
using ai_int32 = int32_t;

// A suite is registered under its name and a version; each suite header gives both once, for the
// plug-in that asks and the host that answers. On macOS the host numbers its "AI" suites 1000
// higher.
constexpr int32_t aiSuiteVersion(int32_t version) {
#ifdef __APPLE__
  return version + 1000;
#else
  return version;
#endif
}

struct AIRealPoint {
  AIReal h = 0;
  AIReal v = 0;
};

struct AIRealRect {
  AIReal left = 0;
  AIReal top = 0;
  AIReal right = 0;
  AIReal bottom = 0;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), as canvas transform(a, b, c, d, e, f) does.
struct AIRealMatrix {
  AIReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

struct AIRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

#define LUMETRA_HANDLE(name) \
  struct name##Opaque;       \
  using name = name##Opaque*

LUMETRA_HANDLE(AIArtHandle);
LUMETRA_HANDLE(AILayerHandle);
LUMETRA_HANDLE(AIPatternHandle);
LUMETRA_HANDLE(AIGradientHandle);
LUMETRA_HANDLE(AICustomColorHandle);
LUMETRA_HANDLE(AIFileFormatHandle);
LUMETRA_HANDLE(AIMenuItemHandle);
LUMETRA_HANDLE(AIMenuGroup);
LUMETRA_HANDLE(AINotifierHandle);
LUMETRA_HANDLE(AIArtStyleHandle);
LUMETRA_HANDLE(AILiveEffectHandle);
LUMETRA_HANDLE(AIDictionaryRef);
LUMETRA_HANDLE(AIDictionaryIterator);
LUMETRA_HANDLE(AIEntryRef);
LUMETRA_HANDLE(AIDataFilter);
LUMETRA_HANDLE(AIMaskRef);
LUMETRA_HANDLE(AIArtStyleParser);
LUMETRA_HANDLE(AIParserLiveEffect);
LUMETRA_HANDLE(AITextFrameRef);
LUMETRA_HANDLE(SPPluginRef);
LUMETRA_HANDLE(AIFilePathRef);

#undef LUMETRA_HANDLE
