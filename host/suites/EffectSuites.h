// Appearance beyond fill and stroke: opacity masks, art styles and the live effects they apply.
#pragma once
#include "host/AITypes.h"

constexpr const char* kAIMaskSuite = "AI Mask Suite";
constexpr int32_t kAIMaskSuiteVersion = aiSuiteVersion(5);
constexpr const char* kAIArtStyleSuite = "AI Art Style Suite";
constexpr int32_t kAIArtStyleSuiteVersion = aiSuiteVersion(8);
constexpr const char* kAIArtStyleParserSuite = "AI Art Style Parser Suite";
constexpr int32_t kAIArtStyleParserSuiteVersion = aiSuiteVersion(8);
constexpr const char* kAILiveEffectSuite = "AI Live Effect Suite";
constexpr int32_t kAILiveEffectSuiteVersion = aiSuiteVersion(6);

struct AIMaskSuite {
  // Null when the object has no opacity mask.
  AIErr (*GetMask)(AIArtHandle art, AIMaskRef* mask);
};

struct AIArtStyleSuite {
  AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
};

struct AIArtStyleParserSuite {
  AIErr (*NewParser)(AIArtStyleParser* parser);
  AIErr (*DisposeParser)(AIArtStyleParser parser);
  AIErr (*ParseStyle)(AIArtStyleParser parser, AIArtStyleHandle style);
  // Effects the style applies to the object as a whole, after its fills and strokes.
  AIErr (*CountPostEffects)(AIArtStyleParser parser, int32_t* count);
  AIErr (*GetNthPostEffect)(AIArtStyleParser parser, int32_t n, AIParserLiveEffect* effect);
  AIErr (*GetLiveEffectHandle)(AIParserLiveEffect effect, AILiveEffectHandle* liveEffect);
  // Null when the effect has no parameters.
  AIErr (*GetLiveEffectParams)(AIParserLiveEffect effect, AIDictionaryRef* params);
};

struct AILiveEffectSuite {
  // The name stays valid for as long as the document is open.
  AIErr (*GetLiveEffectName)(AILiveEffectHandle effect, const char** name);
};

extern const AIMaskSuite* sAIMask;
extern const AIArtStyleSuite* sAIArtStyle;
extern const AIArtStyleParserSuite* sAIArtStyleParser;
extern const AILiveEffectSuite* sAILiveEffect;
