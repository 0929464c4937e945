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

// The type option is the layer's own; the function it went to does not know it.
void noteLayerType(OptionReport& report) {
  if (report.isKnown() || !typeOption.matches(report.key)) return;
  report.options.push_back(&typeOption);
  std::string word = report.value;
  toLowerAscii(word);
  if (isWord(word, "animation", "a")) report.word = "animation";
  if (isWord(word, "drawing", "d")) report.word = "drawing";
  if (!report.word.empty()) report.settings.push_back({"type", report.word});
}

OptionReport applyOption(Function& function, const LayerOption& option) {
  OptionReport report = function.parseOption(option.key, option.value);
  noteLayerType(report);
  return report;
}

}  // namespace

void buildFunctions(Document& document) {
  for (const auto& layer : document.layers) {
    LayerReport& report = document.layerReports.emplace_back();
    report.layer = layer.get();
    report.name = splitLayerName(layer->name);
    LayerOptions parsed = parseOptions(report.name.optionsText);
    report.malformed = std::move(parsed.malformed);
    if (isAnimationLayer(parsed.options)) {
      AnimationFunction& function = document.functions.addAnimationFunction(report.name.functionName);
      function.art = layer->firstArt;
      function.canvas = document.mainCanvas;
      document.isAnimated = true;
      unionBounds(layer->layerBounds, function.bounds);
      for (const LayerOption& option : parsed.options)
        report.options.push_back(applyOption(function, option));
      report.function = &function;
    } else {
      DrawFunction& function = document.functions.addDrawFunction(report.name.functionName);
      function.layers.push_back(layer.get());
      function.usesAlpha = function.usesAlpha || layer->usesAlpha;
      function.usesGradient = function.usesGradient || layer->usesGradient;
      function.usesPattern = function.usesPattern || layer->usesPattern;
      function.canvas = document.mainCanvas;
      unionBounds(layer->layerBounds, function.bounds);
      for (const LayerOption& option : parsed.options) {
        report.options.push_back(applyOption(function, option));
        if (animatesDrawing(function)) document.isAnimated = true;
      }
      report.function = &function;
    }
    if (debugMode) writeLayerComments(report);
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
