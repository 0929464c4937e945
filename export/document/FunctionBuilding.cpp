// Turns every layer into a script function, and fixes the page's place and size.
#include <set>

#include "export/document/Document.h"
#include "export/document/LayerNames.h"
#include "export/functions/ScriptNames.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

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
  if (report.word.empty())
    report.problems.push_back("\"" + report.value + "\" is neither animation nor drawing; ignored");
}

OptionReport applyOption(Function& function, const LayerOption& option) {
  OptionReport report = function.parseOption(option.key, option.value);
  noteLayerType(report);
  if (!report.isKnown()) {
    std::vector<std::string> keys = function.optionKeys();
    keys.emplace_back(typeOption.key);
    const std::string nearest = nearestWord(report.key, keys);
    report.problems.push_back("unknown option" + (nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)"));
  }
  return report;
}

// The clock a trigger option acts on: the one its prefix names, or a motion path's own.
const AnimationClock* owningClock(const Function* function, const OptionReport& option) {
  if (const auto* path = dynamic_cast<const AnimationFunction*>(function)) return &path->pathClock;
  const auto* draw = dynamic_cast<const DrawFunction*>(function);
  if (draw == nullptr || option.options.empty()) return nullptr;
  const std::string_view prefix = option.options.front()->key;
  if (prefix == "rotate-") return &draw->rotateClock;
  if (prefix == "scale-") return &draw->scaleClock;
  if (prefix == "alpha-") return &draw->alphaClock;
  return nullptr;
}

// Triggers and animation options name other layers' functions, which are all known only now.
void noteUnresolvedNames(Document& document) {
  for (LayerReport& layer : document.layerReports) {
    for (OptionReport& option : layer.options) {
      if (option.trigger && option.trigger->valid) {
        Trigger resolved = *option.trigger;
        const std::string problem = document.functions.resolveTrigger(resolved);
        if (!problem.empty()) option.problems.push_back(problem + "; the trigger is dropped");
        const AnimationClock* owner = owningClock(layer.function, option);
        if (problem.empty() && owner != nullptr && !owner->runs())
          option.problems.push_back("the " + owner->name + " of \"" + layer.function->name +
                                    "\" has no direction, so the trigger has nothing to act on");
      }
      const auto* draw = dynamic_cast<const DrawFunction*>(layer.function);
      const bool namesAnimation = option.isKnown() && option.options.front()->key == "animation";
      if (namesAnimation && draw != nullptr && draw->animation == nullptr) {
        std::vector<std::string> paths;
        document.functions.forEach<AnimationFunction>(
            [&](const AnimationFunction& path) { paths.push_back(path.name); });
        const std::string nearest = nearestWord(draw->animationName, paths);
        option.problems.push_back("no motion path (animation layer) is called \"" + draw->animationName + "\"" +
                                  (nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)") +
                                  "; the drawing stays in place");
      }
    }
  }
}

// Symbol functions share the page's global names with the layers' functions, which users name in
// triggers and animation options; so a symbol gives way: a reserved name gets a leading "_" and a
// taken one the next free number.
void nameSymbols(Document& document) {
  std::set<std::string> taken;
  for (const auto& function : document.functions.functions)
    taken.insert(function->name);
  for (const auto& entry : document.resources->patterns.entries()) {
    if (!entry->isSymbol) continue;
    const std::string wanted = safeName(entry->name);
    std::string name = wanted;
    for (unsigned number = 1; taken.count(name) != 0 || isReservedName(name); ++number)
      name = wanted + std::to_string(number);
    entry->name = name;
    taken.insert(name);
  }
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
  noteUnresolvedNames(document);
  nameSymbols(document);
}

// The lowest crop layer's bounds; else the document's artboard, the page the drawing was made
// for; else, for a document without one, the extent of every layer's art.
void computeDocumentBounds(Document& document) {
  AIRealRect artboard{};
  AIBoolean hasArtboard = false;
  check(sAIDocument->GetDocumentArtboard(&artboard, &hasArtboard));
  document.documentBounds = emptyBounds();
  for (const auto& layer : document.layers) {
    if (layer->crop) {
      document.documentBounds = layer->layerBounds;
      hasArtboard = false;
      break;
    }
    unionBounds(layer->layerBounds, document.documentBounds);
  }
  if (hasArtboard) document.documentBounds = artboard;
  AIRealRect& bounds = document.documentBounds;
  // Without any visible art the page is an empty canvas at the origin.
  if (bounds.left > bounds.right || bounds.bottom > bounds.top) bounds = {0, 0, 0, 0};
  document.mainCanvas->width = bounds.right - bounds.left;
  document.mainCanvas->height = bounds.top - bounds.bottom;
}

}  // namespace CanvasExport
