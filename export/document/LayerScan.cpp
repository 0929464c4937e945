// Reads the visible layers bottom first and pre-scans their art once for what the page will need.
#include <algorithm>
#include <vector>

#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {
namespace {

// The definitions the art refers to, and the pattern tiles whose art is being scanned (a tile that
// refers to itself is met again while its own art is scanned).
struct Definitions {
  PatternCollection& patterns;
  std::vector<AIPatternHandle> tilesInScan;
};

void scanArt(AIArtHandle art, int depth, Layer& layer, Definitions& definitions);

// A definition's needs belong to its own drawing, not to the layer that refers to it.
void scanDefinitionArt(AIPatternHandle definition, int depth, Layer& needs, Definitions& definitions) {
  AIArtHandle art = nullptr;
  check(sAIPattern->GetPatternArt(definition, &art));
  if (art != nullptr) scanArt(art, depth + 1, needs, definitions);
}

// A tile's art is scanned before its pattern is listed: the symbols and patterns it draws must be
// there when the tiles are drawn, and patterns are drawn in the order they are listed.
void notePattern(AIPatternHandle pattern, int depth, Definitions& definitions) {
  std::vector<AIPatternHandle>& inScan = definitions.tilesInScan;
  if (definitions.patterns.find(pattern, false) != nullptr ||
      std::find(inScan.begin(), inScan.end(), pattern) != inScan.end()) {
    return;
  }
  inScan.push_back(pattern);
  Layer tileNeeds;
  scanDefinitionArt(pattern, depth, tileNeeds, definitions);
  inScan.pop_back();
  definitions.patterns.add(pattern, false);
}

void notePaint(const AIColor& colour, int depth, Layer& layer, Definitions& definitions) {
  if (colour.kind == kPattern) {
    notePattern(colour.c.p.pattern, depth, definitions);
    layer.usesPattern = true;
  } else if (colour.kind == kGradient) {
    layer.usesGradient = true;
  }
}

void scanSymbol(AIArtHandle art, int depth, Definitions& definitions) {
  AIPatternHandle symbol = nullptr;
  check(sAISymbol->GetSymbolPatternOfSymbolArt(art, &symbol));
  if (!definitions.patterns.add(symbol, true)) return;
  Layer definitionNeeds;
  scanDefinitionArt(symbol, depth, definitionNeeds, definitions);
  PatternEntry* entry = definitions.patterns.find(symbol, true);
  entry->usesGradient = definitionNeeds.usesGradient;
  entry->usesPattern = definitionNeeds.usesPattern;
  entry->usesAlpha = definitionNeeds.usesAlpha;
}

void scanArt(AIArtHandle art, int depth, Layer& layer, Definitions& definitions) {
  for (; art != nullptr; check(sAIArt->GetArtSibling(art, &art))) {
    int32_t attributes = 0;
    check(sAIArt->GetArtUserAttr(art, kArtHidden, &attributes));
    if (attributes & kArtHidden) continue;

    AIRealRect bounds;
    check(sAIArt->GetArtBounds(art, &bounds));
    unionBounds(bounds, layer.layerBounds);

    short type = kUnknownArt;
    check(sAIArt->GetArtType(art, &type));
    if (type == kSymbolArt) {
      scanSymbol(art, depth, definitions);
    } else if (type == kPluginArt) {
      AIArtHandle result = nullptr;
      check(sAIPluginGroup->GetPluginArtResultArt(art, &result));
      AIArtHandle firstResult = nullptr;
      if (result != nullptr) check(sAIArt->GetArtFirstChild(result, &firstResult));
      if (firstResult != nullptr) scanArt(firstResult, depth + 1, layer, definitions);
    }

    AIReal opacity = 1.0;
    check(sAIBlendStyle->GetOpacity(art, &opacity));
    if (opacity != 1.0) layer.usesAlpha = true;

    AIPathStyle style;
    check(sAIPathStyle->GetPathStyle(art, &style, nullptr));
    if (style.fillPaint) notePaint(style.fill.color, depth, layer, definitions);
    if (style.strokePaint) notePaint(style.stroke.color, depth, layer, definitions);

    AIArtHandle child = nullptr;
    check(sAIArt->GetArtFirstChild(art, &child));
    if (child != nullptr) scanArt(child, depth + 1, layer, definitions);
  }
}

Layer& addLayer(LayerCollection& layers, AILayerHandle hostLayer) {
  auto layer = std::make_unique<Layer>();
  ai::UnicodeString title;
  check(sAILayer->GetLayerTitle(hostLayer, title));
  layer->name = title.as_Platform();
  layer->hostLayer = hostLayer;
  if (debugMode) pageStream << "\n//   Layer name = " << commentSafe(layer->name);
  layers.push_back(std::move(layer));
  return *layers.back();
}

}  // namespace

void scanLayers(Document& document) {
  int32_t count = 0;
  check(sAILayer->CountLayers(&count));
  for (int32_t i = count - 1; i >= 0; --i) {
    AILayerHandle hostLayer = nullptr;
    check(sAILayer->GetNthLayer(i, &hostLayer));
    AIBoolean visible = false;
    check(sAILayer->GetLayerVisible(hostLayer, &visible));
    if (debugMode) pageStream << "\n\n// Layer visible = " << (visible ? 1 : 0);
    if (!visible) continue;
    Layer& layer = addLayer(document.layers, hostLayer);
    check(sAIArt->GetFirstArtOfLayer(hostLayer, &layer.firstArt));
    Definitions definitions{document.resources->patterns, {}};
    if (layer.firstArt != nullptr) scanArt(layer.firstArt, 1, layer, definitions);
  }
}

}  // namespace CanvasExport
