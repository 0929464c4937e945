// Shared definitions an art object can refer to: symbols, patterns and plug-in art results;
// and the object's opacity and blending.
#pragma once
#include "host/AITypes.h"
#include "host/UnicodeString.h"

constexpr const char* kAISymbolSuite = "AI Symbol Suite";
constexpr int32_t kAISymbolSuiteVersion = aiSuiteVersion(7);
constexpr const char* kAIPatternSuite = "AI Pattern Suite";
constexpr int32_t kAIPatternSuiteVersion = aiSuiteVersion(10);
constexpr const char* kAIPluginGroupSuite = "AI Plugin Group Suite";
constexpr int32_t kAIPluginGroupSuiteVersion = aiSuiteVersion(6);
constexpr const char* kAIBlendStyleSuite = "AI Blend Style Suite";
constexpr int32_t kAIBlendStyleSuiteVersion = aiSuiteVersion(5);

struct AISymbolSuite {
  AIErr (*GetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle* symbol);
  // Maps the definition's artwork coordinates to the document's.
  AIErr (*GetSymbolArtTransform)(AIArtHandle art, AIRealMatrix* transform);
};

struct AIPatternSuite {
  // The definition's art: a group.
  AIErr (*GetPatternArt)(AIPatternHandle pattern, AIArtHandle* art);
  AIErr (*GetPatternName)(AIPatternHandle pattern, ai::UnicodeString& name);
};

struct AIPluginGroupSuite {
  // The name of the plug-in that owns the art, e.g. "Pathfinder Suite".
  AIErr (*GetPluginArtName)(AIArtHandle art, ai::UnicodeString& pluginName);
  AIErr (*GetPluginArtResultArt)(AIArtHandle art, AIArtHandle* resultGroup);
  AIErr (*GetPluginArtClipping)(AIArtHandle art, AIBoolean* isClipping);
};

// Blending modes as the host numbers them; 0 is normal.
using AIBlendingMode = int32_t;

struct AIBlendStyleSuite {
  AIErr (*GetOpacity)(AIArtHandle art, AIReal* opacity);
  AIErr (*GetBlendingMode)(AIArtHandle art, AIBlendingMode* mode);
};

extern const AISymbolSuite* sAISymbol;
extern const AIPatternSuite* sAIPattern;
extern const AIPluginGroupSuite* sAIPluginGroup;
extern const AIBlendStyleSuite* sAIBlendStyle;
