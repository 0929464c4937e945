// Path style, opacity and blending of art objects.
#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "app/suites/PaintConversion.h"
#include "host/ResultCodes.h"
#include "host/suites/DefinitionSuites.h"

namespace lumetra::suites {
namespace {

const AIPathStyleSuite pathStyleSuite{
    .GetPathStyle = [](AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill) -> AIErr {
      // Needs an open document in the context, since the style names gradients, patterns and
      // custom colours by index. The caller's whole record is overwritten.
      writeHostPathStyle(*hostContext().document, toArt(art)->style, *style);
      // The caller may pass null if it does not want this answer.
      if (hasAdvancedFill != nullptr) *hasAdvancedFill = false;
      return kNoErr;
    },
};

// Values pass through without conversion or range check, so the model must keep opacity and blend
// mode in the host's own terms.
const AIBlendStyleSuite blendStyleSuite{
    .GetOpacity = [](AIArtHandle art, AIReal* opacity) -> AIErr {
      *opacity = toArt(art)->opacity;
      return kNoErr;
    },
    .GetBlendingMode = [](AIArtHandle art, AIBlendingMode* mode) -> AIErr {
      *mode = toArt(art)->blendMode;
      return kNoErr;
    },
};

}  // namespace

void registerStyleSuites(SuiteRegistry& registry) {
  registry.add(kAIPathStyleSuite, kAIPathStyleSuiteVersion, &pathStyleSuite);
  registry.add(kAIBlendStyleSuite, kAIBlendStyleSuiteVersion, &blendStyleSuite);
}

}  // namespace lumetra::suites
