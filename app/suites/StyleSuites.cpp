// Path style, opacity and blending of art objects.
#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "app/suites/PaintConversion.h"
#include "host/ResultCodes.h"
#include "host/suites/DefinitionSuites.h"

namespace lumetra::host {
namespace {

const AIPathStyleSuite pathStyleSuite{
    [](AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill) -> AIErr {
      writeHostPathStyle(*hostContext().document, toArt(art)->style, *style);
      if (hasAdvancedFill != nullptr) *hasAdvancedFill = false;
      return kNoErr;
    },
};

const AIBlendStyleSuite blendStyleSuite{
    [](AIArtHandle art, AIReal* opacity) -> AIErr {
      *opacity = toArt(art)->opacity;
      return kNoErr;
    },
    [](AIArtHandle art, AIBlendingMode* mode) -> AIErr {
      *mode = toArt(art)->blendMode;
      return kNoErr;
    },
};

}  // namespace

void registerStyleSuites(SuiteRegistry& registry) {
  registry.add(kAIPathStyleSuite, 13, &pathStyleSuite);
  registry.add(kAIBlendStyleSuite, 5, &blendStyleSuite);
}

}  // namespace lumetra::host
