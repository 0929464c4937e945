// `lumetra layers`: the top-level layers as the exporter reads them, the user's debugger for
// the layer-name language.
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/DocumentLoader.h"
#include "app/cli/InProcessHost.h"
#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace lumetra::cli {
namespace {

const char* kindName(const CanvasExport::Function* function) {
  if (function == nullptr) return "none";
  return function->kind == CanvasExport::FunctionKind::animation ? "animation" : "draw";
}

// The parser's own debug lines, as one readable explanation.
std::string understood(const std::string& report) {
  std::string text;
  for (std::string line : CanvasExport::split(report, "\n")) {
    const size_t start = line.find_first_not_of("/ ");
    if (start == std::string::npos) continue;
    if (!text.empty()) text += "; ";
    text += line.substr(start);
  }
  return text;
}

// A clock prefix the draw function knows, followed by a clock option it does not.
bool isOnlyClockPrefix(const std::string& report) {
  const auto lines = CanvasExport::split(report, "\n");
  return lines.size() == 1 && lines[0].ends_with(" parameters") &&
         (lines[0].find("rotation") != std::string::npos || lines[0].find("scale") != std::string::npos ||
          lines[0].find("alpha") != std::string::npos);
}

std::string verdict(const std::string& report) {
  if (report.empty()) return "ignored: unknown key";
  if (isOnlyClockPrefix(report)) return "ignored: " + understood(report) + ", but no clock option of that name";
  return "known: " + understood(report);
}

void printLayer(const CanvasExport::LayerExplanation& layer) {
  std::cout << "layer \"" << layer.layer->name << "\"\n";
  std::cout << "  visible:  yes\n";
  std::cout << "  function: " << (layer.function ? layer.function->name : std::string()) << " ("
            << kindName(layer.function) << ")\n";
  if (!layer.name.hasOptions) {
    std::cout << "  options:  none (the name does not end with \"(...);\", so it draws as \"draw\")\n";
    return;
  }
  const auto tokens = CanvasExport::split(layer.name.optionsText, ";");
  std::cout << "  options:  " << (tokens.empty() ? "none" : layer.name.optionsText) << "\n";
  for (const auto& [option, report] : layer.options) {
    std::cout << "    " << option.key << ": " << option.value << "  ->  " << verdict(report) << "\n";
  }
  for (const std::string& token : tokens) {
    if (CanvasExport::split(token, ":").size() != 2) {
      const size_t start = token.find_first_not_of(' ');
      const size_t end = token.find_last_not_of(' ');
      const std::string shown = start == std::string::npos ? token : token.substr(start, end - start + 1);
      std::cout << "    \"" << shown << "\"  ->  ignored: not one key and one value\n";
    }
  }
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
    CanvasExport::PageCapture discarded;
    CanvasExport::Document document("/nonexistent/layers.html");
    CanvasExport::scanLayers(document);
    CanvasExport::LayerExplanations explanations;
    CanvasExport::buildFunctions(document, &explanations);
    for (const auto& hostLayer : loaded.document.layers) {
      if (!hostLayer.isVisible) std::cout << "layer \"" << hostLayer.title << "\"\n  visible:  no (not exported)\n\n";
    }
    for (const auto& layer : explanations) {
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
