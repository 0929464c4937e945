// Suites that walk the document: its page, layers, the art tree and the matrix arithmetic the
// exporter uses.
#pragma once
#include "host/AITypes.h"
#include "host/UnicodeString.h"

constexpr const char* kAIDocumentSuite = "AI Document Suite";
constexpr int32_t kAIDocumentSuiteVersion = aiSuiteVersion(16);
constexpr const char* kAILayerSuite = "AI Layer Suite";
constexpr int32_t kAILayerSuiteVersion = aiSuiteVersion(13);
constexpr const char* kAIArtSuite = "AI Art Suite";
constexpr int32_t kAIArtSuiteVersion = aiSuiteVersion(19);
constexpr const char* kAIRealMathSuite = "AI Real Math Suite";
constexpr int32_t kAIRealMathSuiteVersion = aiSuiteVersion(4);
constexpr const char* kAIHardSoftSuite = "AI Hard Soft Suite";
constexpr int32_t kAIHardSoftSuiteVersion = aiSuiteVersion(5);

// Art kinds as the host reports them.
enum AIArtType : short {
  kUnknownArt = 0,
  kGroupArt = 1,
  kPathArt = 2,
  kCompoundPathArt = 3,
  kTextArtUnsupported = 4,
  kTextPathArtUnsupported = 5,
  kTextRunArtUnsupported = 6,
  kPlacedArt = 7,
  kMysteryPathArt = 8,
  kRasterArt = 9,
  kPluginArt = 10,
  kMeshArt = 11,
  kTextFrameArt = 12,
  kSymbolArt = 13,
  kForeignArt = 14,
  kLegacyTextArt = 15,
};

// User attribute bits.
constexpr int32_t kArtHidden = 0x4;
constexpr int32_t kArtPartOfCompound = 0x800;

struct AIDocumentSuite {
  // The page the document is drawn on, artwork coordinates (y up); hasArtboard is false for a
  // document without one, whose page is then the extent of its art.
  AIErr (*GetDocumentArtboard)(AIRealRect* bounds, AIBoolean* hasArtboard);
};

struct AILayerSuite {
  AIErr (*CountLayers)(int32_t* count);
  // Index 0 is the top layer.
  AIErr (*GetNthLayer)(int32_t index, AILayerHandle* layer);
  AIErr (*GetLayerVisible)(AILayerHandle layer, AIBoolean* visible);
  AIErr (*GetLayerTitle)(AILayerHandle layer, ai::UnicodeString& title);
};

struct AIArtSuite {
  AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art);
  AIErr (*GetArtType)(AIArtHandle art, short* type);
  // attr receives the bits of mask that are set.
  AIErr (*GetArtUserAttr)(AIArtHandle art, int32_t mask, int32_t* attr);
  // The name as the host reports it; isDefaultName tells whether the user gave none.
  AIErr (*GetArtName)(AIArtHandle art, ai::UnicodeString& name, AIBoolean* isDefaultName);
  // Null when there is none.
  AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);
  AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);
  // Visual bounds, artwork coordinates (y up).
  AIErr (*GetArtBounds)(AIArtHandle art, AIRealRect* bounds);
};

struct AIRealMathSuite {
  AIErr (*AIRealMatrixSetIdentity)(AIRealMatrix* m);
  AIErr (*AIRealMatrixConcatScale)(AIRealMatrix* m, AIReal h, AIReal v);
  AIErr (*AIRealMatrixConcatTranslate)(AIRealMatrix* m, AIReal tx, AIReal ty);
  // result applies first, then second.
  AIErr (*AIRealMatrixConcat)(const AIRealMatrix* first, const AIRealMatrix* second, AIRealMatrix* result);
  AIErr (*AIRealMatrixXformPoint)(const AIRealMatrix* m, const AIRealPoint* p, AIRealPoint* result);
  AIErr (*DegreeToRadian)(AIReal degrees, AIReal* radians);
  AIErr (*AIRealPointLengthAngle)(AIReal length, AIReal angleDegrees, AIRealPoint* result);
  AIErr (*AIRealPointAdd)(const AIRealPoint* a, const AIRealPoint* b, AIRealPoint* result);
};

// Conversions between the host's two artwork coordinate systems, used while a symbol
// definition is drawn in the space of its symbol function.
struct AIHardSoftSuite {
  AIErr (*AIRealPointHarden)(AIRealPoint* point);
  AIErr (*AIRealMatrixHarden)(AIRealMatrix* matrix);
};

extern const AIDocumentSuite* sAIDocument;
extern const AILayerSuite* sAILayer;
extern const AIArtSuite* sAIArt;
extern const AIRealMathSuite* sAIRealMath;
extern const AIHardSoftSuite* sAIHardSoft;
