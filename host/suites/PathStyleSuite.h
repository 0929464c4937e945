// Paint of an art object: the host's colour record and the path style with its fill and stroke.
#pragma once
#include "host/AITypes.h"

constexpr const char* kAIPathStyleSuite = "AI Path Style Suite";
constexpr int32_t kAIPathStyleSuiteVersion = aiSuiteVersion(13);

enum AIColorTag : int32_t {
  kGrayColor = 0,
  kFourColor = 1,
  kPattern = 2,
  kCustomColor = 3,
  kGradient = 4,
  kThreeColor = 5,
  kNoneColor = 6,
};

struct AIGrayColorStyle {
  AIReal gray = 0;  // 0 white, 1 black
};

struct AIFourColorStyle {
  AIReal cyan = 0, magenta = 0, yellow = 0, black = 0;
};

struct AIThreeColorStyle {
  AIReal red = 0, green = 0, blue = 0;
};

struct AICustomColorStyle {
  AICustomColorHandle color = nullptr;
  AIReal tint = 0;
};

struct AIPatternStyle {
  AIPatternHandle pattern = nullptr;
  AIReal shiftDist = 0, shiftAngle = 0;
  AIRealPoint scale{1, 1};
  AIReal rotate = 0;
  AIBoolean reflect = false;
  AIReal reflectAngle = 0, shearAngle = 0, shearAxis = 0;
  AIRealMatrix transform;
};

struct AIGradientStyle {
  AIGradientHandle gradient = nullptr;
  AIRealPoint gradientOrigin;
  AIReal gradientAngle = 0;   // degrees
  AIReal gradientLength = 0;  // artwork units
  AIRealMatrix matrix;
  AIReal hiliteAngle = 0;   // degrees
  AIReal hiliteLength = 0;  // fraction of the length
};

// Only the member that kind names is meaningful.
struct AIColorValues {
  AIGrayColorStyle g;
  AIFourColorStyle f;
  AIThreeColorStyle rgb;
  AICustomColorStyle c;
  AIPatternStyle p;
  AIGradientStyle b;
};

struct AIColor {
  AIColorTag kind = kNoneColor;
  AIColorValues c;
};

struct AIFillStyle {
  AIColor color;
  AIBoolean overprint = false;
};

struct AIDashStyle {
  AIReal offset = 0;
  int32_t length = 0;  // number of entries of array in use; 0 is a solid line
  AIReal array[6] = {};
};

enum AILineCap : int32_t { kAIButtCap = 0, kAIRoundCap = 1, kAIProjectingCap = 2 };
enum AILineJoin : int32_t { kAIMiterJoin = 0, kAIRoundJoin = 1, kAIBevelJoin = 2 };

struct AIStrokeStyle {
  AIColor color;
  AIBoolean overprint = false;
  AIReal width = 1;
  AIDashStyle dash;
  AILineCap cap = kAIButtCap;
  AILineJoin join = kAIMiterJoin;
  AIReal miterLimit = 4;
};

struct AIPathStyle {
  AIBoolean fillPaint = false;
  AIBoolean strokePaint = false;
  AIFillStyle fill;
  AIStrokeStyle stroke;
  AIBoolean clip = false;
  AIBoolean lockClip = false;
  AIBoolean evenodd = false;
  AIReal resolution = 800;
};

struct AIPathStyleSuite {
  AIErr (*GetPathStyle)(AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill);
};

extern const AIPathStyleSuite* sAIPathStyle;
