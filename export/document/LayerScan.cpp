// Reads the visible layers bottom first and pre-scans their art once for what the page will need.
#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {
namespace {

void scanArt(AIArtHandle art, int depth, Layer& layer, PatternCollection& patterns);

void notePaint(const AIColor& colour, Layer& layer, PatternCollection& patterns) {
  if (colour.kind == kPattern) {
    patterns.add(colour.c.p.pattern, false);
    layer.usesPattern = true;
  } else if (colour.kind == kGradient) {
    layer.usesGradient = true;
  }
}

void scanSymbol(AIArtHandle art, int depth, PatternCollection& patterns) {
  AIPatternHandle symbol = nullptr;
  check(sAISymbol->GetSymbolPatternOfSymbolArt(art, &symbol));
  if (!patterns.add(symbol, true)) return;
  // The definition's needs belong to its symbol function, not to the layer that places it.
  Layer definitionNeeds;
  AIArtHandle definitionArt = nullptr;
  check(sAIPattern->GetPatternArt(symbol, &definitionArt));
  if (definitionArt != nullptr) scanArt(definitionArt, depth + 1, definitionNeeds, patterns);
  PatternEntry* entry = patterns.find(symbol);
  entry->usesGradient = definitionNeeds.usesGradient;
  entry->usesPattern = definitionNeeds.usesPattern;
  entry->usesAlpha = definitionNeeds.usesAlpha;
}

void scanArt(AIArtHandle art, int depth, Layer& layer, PatternCollection& patterns) {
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
      scanSymbol(art, depth, patterns);
    } else if (type == kPluginArt) {
      AIArtHandle result = nullptr;
      check(sAIPluginGroup->GetPluginArtResultArt(art, &result));
      AIArtHandle firstResult = nullptr;
      if (result != nullptr) check(sAIArt->GetArtFirstChild(result, &firstResult));
      if (firstResult != nullptr) scanArt(firstResult, depth + 1, layer, patterns);
    }

    AIReal opacity = 1.0;
    check(sAIBlendStyle->GetOpacity(art, &opacity));
    if (opacity != 1.0) layer.usesAlpha = true;

    AIPathStyle style;
    check(sAIPathStyle->GetPathStyle(art, &style, nullptr));
    if (style.fillPaint) notePaint(style.fill.color, layer, patterns);
    if (style.strokePaint) notePaint(style.stroke.color, layer, patterns);

    AIArtHandle child = nullptr;
    check(sAIArt->GetArtFirstChild(art, &child));
    if (child != nullptr) scanArt(child, depth + 1, layer, patterns);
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
    if (layer.firstArt != nullptr) scanArt(layer.firstArt, 1, layer, document.resources->patterns);
  }
}

}  // namespace CanvasExport
