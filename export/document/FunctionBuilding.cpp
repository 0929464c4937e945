// Turns every layer into a script function, and fixes the page size from the layers' bounds.
#include "export/document/Document.h"
#include "export/document/LayerNames.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

bool animatesDrawing(const DrawFunction& function) {
  return !function.animationName.empty() || function.rotateClock.runs() || function.scaleClock.runs() ||
         function.alphaClock.runs();
}

// Applies one option; with an explanation to fill, also keeps what the option's parser reported.
void applyOption(Function& function, const LayerOption& option, LayerExplanation* explanation) {
  if (explanation == nullptr) {
    function.parseOption(option.key, option.value);
    return;
  }
  const bool wasDebug = debugMode;
  debugMode = true;
  {
    PageCapture capture;
    function.parseOption(option.key, option.value);
    explanation->options.push_back({option, capture.text()});
  }
  debugMode = wasDebug;
}

}  // namespace

void buildFunctions(Document& document, LayerExplanations* explanations) {
  for (const auto& layer : document.layers) {
    const SplitLayerName name = splitLayerName(layer->name);
    const std::vector<LayerOption> options = parseOptions(name.optionsText);
    LayerExplanation* explanation = nullptr;
    if (explanations != nullptr) {
      explanations->push_back({layer.get(), name, {}, nullptr});
      explanation = &explanations->back();
    }
    if (isAnimationLayer(options)) {
      AnimationFunction& function = document.functions.addAnimationFunction(name.functionName);
      function.art = layer->firstArt;
      function.canvas = document.mainCanvas;
      document.isAnimated = true;
      unionBounds(layer->layerBounds, function.bounds);
      for (const LayerOption& option : options)
        applyOption(function, option, explanation);
      if (explanation != nullptr) explanation->function = &function;
    } else {
      DrawFunction& function = document.functions.addDrawFunction(name.functionName);
      function.layers.push_back(layer.get());
      function.usesAlpha = function.usesAlpha || layer->usesAlpha;
      function.usesGradient = function.usesGradient || layer->usesGradient;
      function.usesPattern = function.usesPattern || layer->usesPattern;
      function.canvas = document.mainCanvas;
      unionBounds(layer->layerBounds, function.bounds);
      for (const LayerOption& option : options) {
        applyOption(function, option, explanation);
        if (animatesDrawing(function)) document.isAnimated = true;
      }
      if (explanation != nullptr) explanation->function = &function;
    }
  }
  document.functions.linkAnimations();
  document.functions.resolveTriggers();
}

void computeDocumentBounds(Document& document) {
  document.documentBounds = emptyBounds();
  for (const auto& layer : document.layers) {
    if (layer->crop) {
      document.documentBounds = layer->layerBounds;
      break;
    }
    unionBounds(layer->layerBounds, document.documentBounds);
  }
  AIRealRect& bounds = document.documentBounds;
  // Without any visible art the page is an empty canvas at the origin.
  if (bounds.left > bounds.right || bounds.bottom > bounds.top) bounds = {0, 0, 0, 0};
  document.mainCanvas->width = bounds.right - bounds.left;
  document.mainCanvas->height = bounds.top - bounds.bottom;
}

}  // namespace CanvasExport
