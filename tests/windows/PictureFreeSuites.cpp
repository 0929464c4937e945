// The colour, picture and file-filter suites of the smoke host. The application converts colours
// through a colour management library, renders pictures through an SVG library and writes them
// with POSIX calls, none of which is built for Windows here; a document without pictures needs
// only RGB and gray converted, which is exact. Gradients, custom colours, pictures and data filters
// stay present and empty, so a document that uses them fails loudly instead of passing.
#include <algorithm>

#include "app/suites/AllSuites.h"
#include "host/ResultCodes.h"
#include "host/suites/ColorSuites.h"
#include "host/suites/ImageSuites.h"

namespace lumetra::suites {
namespace {

const AIColorConversionSuite plainConversionSuite{
    .ConvertSampleColor = [](AIColorConversionSpace srcSpace, const AISampleComponent* src,
                             AIColorConversionSpace dstSpace, AISampleComponent* dst, int32_t /*options*/,
                             AIBoolean* inGamut) -> AIErr {
      if (dstSpace != kAIRGBColorSpace) return kBadParameterErr;
      const auto clamped = [](AISampleComponent value) { return std::clamp(value, 0.0f, 1.0f); };
      switch (srcSpace) {
        case kAIGrayColorSpace: dst[0] = dst[1] = dst[2] = clamped(src[0]); break;
        case kAIRGBColorSpace:
          for (int i = 0; i < 3; ++i)
            dst[i] = clamped(src[i]);
          break;
        default: return kBadParameterErr;
      }
      if (inGamut != nullptr) *inGamut = true;
      return kNoErr;
    },
};

}  // namespace

void registerColourSuites(SuiteRegistry& registry) {
  registry.addEmpty(kAIGradientSuite, kAIGradientSuiteVersion);
  registry.addEmpty(kAICustomColorSuite, kAICustomColorSuiteVersion);
  registry.add(kAIColorConversionSuite, kAIColorConversionSuiteVersion, &plainConversionSuite);
}

void registerDataFilterSuite(SuiteRegistry& registry) {
  registry.addEmpty(kAIDataFilterSuite, kAIDataFilterSuiteVersion);
}

void registerImageSuites(SuiteRegistry& registry) {
  registry.addEmpty(kAIPlacedSuite, kAIPlacedSuiteVersion);
  registry.addEmpty(kAIRasterSuite, kAIRasterSuiteVersion);
  registry.addEmpty(kAIImageOptSuite, kAIImageOptSuiteVersion);
}

}  // namespace lumetra::suites
