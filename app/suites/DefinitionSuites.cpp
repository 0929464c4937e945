// Symbols, patterns and plug-in art over the model's shared definitions.
#include "host/suites/DefinitionSuites.h"

#include <utility>

#include "app/suites/AllSuites.h"
#include "app/suites/Handles.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Gives plug-ins access to symbol instances, the shared definitions behind them, and plug-in art.
// A symbol instance stores an index into the document's definitions, which becomes a pattern
// handle, so the pattern suite then supplies the definition's art and name. The art handed out
// still belongs to the model. The transform is dereferenced unchecked, so it may be asked for only
// on art that carries one.
const AISymbolSuite symbolSuite{
    .GetSymbolPatternOfSymbolArt = [](AIArtHandle handle, AIPatternHandle* symbol) -> AIErr {
      const model::Art* art = toArt(handle);
      auto& definitions = hostContext().document->definitions;
      // The index is checked against the current list before a handle is made from it. With three
      // definitions, 0 to 2 pass, while -1 or 3 gives a null symbol and kNotFoundErr.
      if (art->symbol < 0 || art->symbol >= static_cast<int>(definitions.size())) {
        *symbol = nullptr;
        return kNotFoundErr;
      }
      *symbol = toPatternHandle(static_cast<size_t>(art->symbol));
      return kNoErr;
    },
    .GetSymbolArtTransform = [](AIArtHandle handle, AIRealMatrix* transform) -> AIErr {
      *transform = toHost(*std::as_const(*toArt(handle)).symbolTransform);
      return kNoErr;
    },
};

const AIPatternSuite patternSuite{
    .GetPatternArt = [](AIPatternHandle pattern, AIArtHandle* art) -> AIErr {
      *art = toHandle(toDefinition(pattern)->art.get());
      return kNoErr;
    },
    .GetPatternName = [](AIPatternHandle pattern, ai::UnicodeString& name) -> AIErr {
      name.assign(toDefinition(pattern)->name);
      return kNoErr;
    },
};

// These calls read plug-in fields of the art without checking its kind, so the caller should
// establish the kind first.
const AIPluginGroupSuite pluginGroupSuite{
    .GetPluginArtName = [](AIArtHandle art, ai::UnicodeString& pluginName) -> AIErr {
      pluginName.assign(toArt(art)->pluginName);
      return kNoErr;
    },
    // The model keeps a plug-in art's result as its children, so the art is its own result group.
    .GetPluginArtResultArt = [](AIArtHandle art, AIArtHandle* resultGroup) -> AIErr {
      *resultGroup = art;
      return kNoErr;
    },
    .GetPluginArtClipping = [](AIArtHandle art, AIBoolean* isClipping) -> AIErr {
      *isClipping = toArt(art)->isPluginClipping;
      return kNoErr;
    },
};

}  // namespace

void registerDefinitionSuites(SuiteRegistry& registry) {
  registry.add(kAISymbolSuite, kAISymbolSuiteVersion, &symbolSuite);
  registry.add(kAIPatternSuite, kAIPatternSuiteVersion, &patternSuite);
  registry.add(kAIPluginGroupSuite, kAIPluginGroupSuiteVersion, &pluginGroupSuite);
}

}  // namespace lumetra::suites
