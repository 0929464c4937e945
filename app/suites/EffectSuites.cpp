// Opacity masks and live effects over the model. An art object stands for its own art style, and
// a parsed style lists the object's effects in the order they apply.
#include "host/suites/EffectSuites.h"

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Leads a plug-in from an art object to its opacity mask and its live effects. The style handle is
// the art pointer under another type, and a parser merely remembers that pointer. The order is
// NewParser, ParseStyle, then counting and fetching effects, and finally DisposeParser. One
// LiveEffect address then serves as parser effect, live effect handle and parameter dictionary, so
// none of these is released separately.
struct StyleParser {
  const model::Art* art = nullptr;
};

StyleParser* toParser(AIArtStyleParser parser) {
  return reinterpret_cast<StyleParser*>(parser);
}
const model::LiveEffect* toEffect(AIParserLiveEffect effect) {
  return reinterpret_cast<const model::LiveEffect*>(effect);
}

// The mask handle points at the object the art holds, and is null when the art has no mask.
const AIMaskSuite maskSuite{
    .GetMask = [](AIArtHandle art, AIMaskRef* mask) -> AIErr {
      *mask = reinterpret_cast<AIMaskRef>(toArt(art)->opacityMask.get());
      return kNoErr;
    },
};

const AIArtStyleSuite artStyleSuite{
    .GetArtStyle = [](AIArtHandle art, AIArtStyleHandle* style) -> AIErr {
      *style = reinterpret_cast<AIArtStyleHandle>(art);
      return kNoErr;
    },
};

const AIArtStyleParserSuite artStyleParserSuite{
    .NewParser = [](AIArtStyleParser* parser) -> AIErr {
      *parser = reinterpret_cast<AIArtStyleParser>(new StyleParser);
      return kNoErr;
    },
    .DisposeParser = [](AIArtStyleParser parser) -> AIErr {
      // Frees only the parser. Effect handles obtained through it point into the model and remain
      // usable.
      delete toParser(parser);
      return kNoErr;
    },
    .ParseStyle = [](AIArtStyleParser parser, AIArtStyleHandle style) -> AIErr {
      // Nothing is copied, so later calls see the art's current effects. Parsing another style
      // with the same parser just replaces the pointer.
      toParser(parser)->art = reinterpret_cast<const model::Art*>(style);
      return kNoErr;
    },
    .CountPostEffects = [](AIArtStyleParser parser, int32_t* count) -> AIErr {
      // A parser that has not been given a style counts zero effects, so a loop over them ends at
      // once.
      const model::Art* art = toParser(parser)->art;
      *count = art == nullptr ? 0 : static_cast<int32_t>(art->effects.size());
      return kNoErr;
    },
    .GetNthPostEffect = [](AIArtStyleParser parser, int32_t n, AIParserLiveEffect* effect) -> AIErr {
      const model::Art* art = toParser(parser)->art;
      // With two effects, n may be 0 or 1. The handle is the address of the element in the art's
      // list, so changing that list can invalidate it.
      if (art == nullptr || n < 0 || static_cast<size_t>(n) >= art->effects.size()) return kBadParameterErr;
      *effect =
          reinterpret_cast<AIParserLiveEffect>(const_cast<model::LiveEffect*>(&art->effects[static_cast<size_t>(n)]));
      return kNoErr;
    },
    .GetLiveEffectHandle = [](AIParserLiveEffect effect, AILiveEffectHandle* liveEffect) -> AIErr {
      *liveEffect = reinterpret_cast<AILiveEffectHandle>(effect);
      return kNoErr;
    },
    // The parameters are the effect's own; the dictionary suite reads them.
    .GetLiveEffectParams = [](AIParserLiveEffect effect, AIDictionaryRef* params) -> AIErr {
      *params = toEffect(effect)->parameters.empty() ? nullptr : reinterpret_cast<AIDictionaryRef>(effect);
      return kNoErr;
    },
};

// The name is lent, not copied: the pointer is good only while the effect exists and its name is
// unchanged.
const AILiveEffectSuite liveEffectSuite{
    .GetLiveEffectName = [](AILiveEffectHandle effect, const char** name) -> AIErr {
      *name = reinterpret_cast<const model::LiveEffect*>(effect)->name.c_str();
      return kNoErr;
    },
};

}  // namespace

void registerEffectSuites(SuiteRegistry& registry) {
  registry.add(kAIMaskSuite, kAIMaskSuiteVersion, &maskSuite);
  registry.add(kAIArtStyleSuite, kAIArtStyleSuiteVersion, &artStyleSuite);
  registry.add(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion, &artStyleParserSuite);
  registry.add(kAILiveEffectSuite, kAILiveEffectSuiteVersion, &liveEffectSuite);
}

}  // namespace lumetra::suites
