// Colour definitions behind a path style: gradients, custom (spot) colours, and the host's
// conversion of colour samples between colour spaces.
#pragma once
#include "host/AITypes.h"
#include "host/suites/PathStyleSuite.h"

constexpr const char* kAIGradientSuite = "AI Gradient Suite";
constexpr int32_t kAIGradientSuiteVersion = aiSuiteVersion(9);
constexpr const char* kAICustomColorSuite = "AI Custom Color Suite";
constexpr int32_t kAICustomColorSuiteVersion = aiSuiteVersion(8);
constexpr const char* kAIColorConversionSuite = "AI Color Conversion Suite";
constexpr int32_t kAIColorConversionSuiteVersion = aiSuiteVersion(10);

enum AIGradientType : int16_t { kLinearGradient = 0, kRadialGradient = 1 };

struct AIGradientStop {
  AIReal midPoint = 50;  // percent of the way to the next stop where the colours mix half and half
  AIReal rampPoint = 0;  // position, percent 0 to 100
  AIColor color;
  AIReal opacity = 1;
};

struct AIGradientSuite {
  AIErr (*GetGradientType)(AIGradientHandle gradient, int16_t* type);
  AIErr (*GetGradientStopCount)(AIGradientHandle gradient, int16_t* count);
  AIErr (*GetNthGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
};

enum AICustomColorTag : int32_t { kCustomFourColor = 0, kCustomThreeColor = 1 };

struct AICustomColorValues {
  AIFourColorStyle f;
  AIThreeColorStyle rgb;
};

// Only the member that kind names is meaningful.
struct AICustomColor {
  AICustomColorTag kind = kCustomFourColor;
  AICustomColorValues c;
};

struct AICustomColorSuite {
  AIErr (*GetCustomColor)(AICustomColorHandle color, AICustomColor* definition);
};

enum AIColorConversionSpace : int32_t {
  kAIGrayColorSpace = 1,  // one component, 0 black to 1 white
  kAIRGBColorSpace = 2,   // red, green, blue
  kAICMYKColorSpace = 3,  // cyan, magenta, yellow, black
};

using AISampleComponent = float;

struct AIColorConversionSuite {
  // Converts one sample; src holds as many components as srcSpace has, dst receives dstSpace's.
  AIErr (*ConvertSampleColor)(AIColorConversionSpace srcSpace, const AISampleComponent* src,
                              AIColorConversionSpace dstSpace, AISampleComponent* dst, int32_t options,
                              AIBoolean* inGamut);
};

extern const AIGradientSuite* sAIGradient;
extern const AICustomColorSuite* sAICustomColor;
extern const AIColorConversionSuite* sAIColorConversion;
