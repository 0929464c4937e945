// `lumetra layers`: the top-level layers as the exporter reads them, the user's debugger for
// the layer-name language.
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/DocumentLoader.h"
#include "app/cli/InProcessHost.h"
#include "export/document/Document.h"
#include "export/page/PageStream.h"

namespace lumetra::cli {
namespace {

const char* kindName(const CanvasExport::Function* function) {
  if (function == nullptr) return "none";
  return function->kind == CanvasExport::FunctionKind::animation ? "animation" : "draw";
}

// "rotation clock (...), which way the clock runs: forward".
std::string understood(const CanvasExport::OptionReport& report) {
  std::string text;
  for (const CanvasExport::OptionDefinition* option : report.options) {
    if (!text.empty()) text += ", ";
    text += option->meaning;
  }
  const char* separator = ": ";
  for (const CanvasExport::OptionSetting& setting : report.settings) {
    text += separator + std::string(setting.field) + " " + setting.value + std::string(setting.unit);
    separator = ", ";
  }
  if (const auto& trigger = report.trigger) {
    text += trigger->valid
                ? ": " + trigger->triggeredFunction + " when " + trigger->sourceObject +
                      (trigger->sourceClock.empty() ? "" : " " + trigger->sourceClock) + " has " + trigger->sourceEvent
                : ": not a trigger (SOURCE-EVENT or SOURCE-CLOCK-EVENT)";
  }
  return text;
}

std::string verdict(const CanvasExport::OptionReport& report) {
  if (!report.isKnown()) return "ignored: unknown key";
  // A clock prefix with nothing after it that the clock knows.
  if (report.options.size() == 1 && report.options.front()->key.ends_with('-'))
    return "ignored: " + std::string(report.options.front()->meaning) + ", but no clock option of that name";
  return "known: " + understood(report);
}

void printLayer(const CanvasExport::LayerReport& layer) {
  std::cout << "layer \"" << layer.layer->name << "\"\n";
  std::cout << "  visible:  yes\n";
  std::cout << "  function: " << (layer.function ? layer.function->name : std::string()) << " ("
            << kindName(layer.function) << ")\n";
  if (!layer.name.hasOptions) {
    std::cout << "  options:  none (the name does not end with \"(...);\", so it draws as \"draw\")\n";
    return;
  }
  const bool hasTokens = !layer.options.empty() || !layer.malformed.empty();
  std::cout << "  options:  " << (hasTokens ? layer.name.optionsText : "none") << "\n";
  for (const CanvasExport::OptionReport& option : layer.options)
    std::cout << "    " << option.key << ": " << option.value << "  ->  " << verdict(option) << "\n";
  for (const std::string& token : layer.malformed)
    std::cout << "    \"" << token << "\"  ->  ignored: not one key and one value\n";
}

}  // namespace

int runLayers(const std::filesystem::path& input) {
  LoadedDocument loaded;
  try {
    loaded = loadDocument(input);
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  for (const std::string& warning : loaded.warnings)
    reportWarning(warning);
  try {
    InProcessHost host(loaded.document);
    CanvasExport::debugMode = false;
    CanvasExport::Document document;
    CanvasExport::scanLayers(document);
    CanvasExport::buildFunctions(document);
    for (const auto& hostLayer : loaded.document.layers) {
      if (!hostLayer.isVisible) std::cout << "layer \"" << hostLayer.title << "\"\n  visible:  no (not exported)\n\n";
    }
    for (const auto& layer : document.layerReports) {
      printLayer(layer);
      std::cout << "\n";
    }
    std::cout << (document.isAnimated ? "The page is animated.\n" : "The page is static.\n");
  } catch (const std::exception& error) {
    reportError(input.string() + ": " + error.what());
    return exitFailure;
  }
  return exitSuccess;
}

}  // namespace lumetra::cli
