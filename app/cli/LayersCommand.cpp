// `lumetra layers`: the top-level layers as the exporter reads them, in words, the user's
// debugger for the layer-name language.
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/LayerReading.h"
#include "export/document/Warnings.h"
#include "export/functions/ScriptNames.h"

namespace lumetra::cli {
namespace {

// Every kind other than animation is described as drawing.
const char* kindText(const CanvasExport::Function& function) {
  return function.kind == CanvasExport::FunctionKind::animation ? "a motion path, drawing nothing itself"
                                                                : "draws the layer's art";
}

// "the rotation clock (one turn per iteration); which way the clock runs: forward".
std::string inWords(const CanvasExport::OptionReport& report) {
  std::string text;
  // One key can stand for several options; their meanings are joined by "; " before the value,
  // which is then given once for all of them.
  for (const CanvasExport::OptionDefinition* option : report.options)
    text += (text.empty() ? "" : "; ") + std::string(option->meaning);
  const char* separator = ": ";
  // A value word says it best ("infinite" rather than 0, "center" rather than two fractions).
  if (!report.word.empty()) return text + separator + report.word;
  // The first setting follows a colon and later ones a comma. Fields x and y with values 1 and 2
  // and no unit read ": x 1, y 2"; a single setting leaves its field name out.
  for (const CanvasExport::OptionSetting& setting : report.settings) {
    text += separator;
    if (report.settings.size() > 1) text += std::string(setting.field) + " ";
    text += setting.value + std::string(setting.unit);
    separator = ", ";
  }
  // Only a valid trigger is put in words. Without a source clock that part drops out: "fade when
  // box has finished" rather than "fade when box's rotation clock has finished".
  if (const auto& trigger = report.trigger; trigger && trigger->valid) {
    text += ": " + trigger->triggeredFunction + " when " + trigger->sourceObject +
            (trigger->sourceClock.empty() ? "" : "'s " + trigger->sourceClock + " clock") + " has " +
            trigger->sourceEvent;
  }
  return text;
}

// Makes sense only for a function whose name differs from the cleaned one. The first test that
// fits wins, and the last answer is reached by elimination: no other function is looked up. A
// layer cleaned to "2nd" gets the digit reason even if the name is also taken.
std::string renameReason(const CanvasExport::LayerReport& layer) {
  const std::string& wanted = layer.name.cleanedName;
  if (wanted.empty()) return "the name has no letter or digit";
  if (wanted[0] >= '0' && wanted[0] <= '9') return "a script name cannot begin with a digit";
  if (CanvasExport::isReservedName(wanted)) return "the page, its scripts or the browser use that name";
  return "another function has that name";
}

void printLayer(const CanvasExport::LayerReport& layer) {
  std::cout << "layer \"" << layer.layer->name << "\"\n";
  // A layer can come without a function; its options and malformed tokens are still printed.
  if (layer.function != nullptr) {
    std::cout << "  function " << layer.function->name << ": " << kindText(*layer.function) << "\n";
    if (layer.function->name != layer.name.cleanedName)
      std::cout << "  (renamed from \"" << layer.name.cleanedName << "\": " << renameReason(layer) << ")\n";
  }
  if (!layer.name.hasOptions) std::cout << "  no options: the name does not end with \"(...);\"\n";
  for (const CanvasExport::OptionReport& option : layer.options) {
    std::cout << "  " << option.key << ": " << option.value << "\n";
    // An unknown key has no meaning to put in words, so just its text and its problems appear.
    if (option.isKnown()) std::cout << "      " << inWords(option) << "\n";
    for (const std::string& problem : option.problems)
      std::cout << "      problem: " << problem << "\n";
  }
  for (const std::string& token : layer.malformed)
    std::cout << "  \"" << token << "\"\n      problem: not one key and one value; ignored\n";
}

}  // namespace

int runLayers(const std::filesystem::path& input) {
  std::unique_ptr<LayerReading> reading;
  try {
    reading = readLayerNames(input);
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  for (const std::string& warning : reading->loaded.warnings)
    reportWarning(warning);
  // Hidden layers are read from the loaded document and listed ahead of the reports, whatever
  // their place in the drawing.
  for (const auto& hostLayer : reading->loaded.document.layers) {
    if (!hostLayer.isVisible) std::cout << "layer \"" << hostLayer.title << "\"\n  hidden: not exported\n\n";
  }
  size_t problems = 0;
  for (const auto& layer : reading->document->layerReports) {
    printLayer(layer);
    // The total comes from layerWarnings, separately from the "problem:" lines printLayer writes,
    // so a new kind of problem has to be added to both.
    problems += CanvasExport::layerWarnings(layer).size();
    std::cout << "\n";
  }
  std::cout << (reading->document->isAnimated ? "The page is animated" : "The page is static");
  std::cout << (problems == 0 ? "; no problems.\n"
                              : "; " + std::to_string(problems) + (problems == 1 ? " problem.\n" : " problems.\n"));
  // Problems in layer names leave the exit code at success; failure means the document could not
  // be opened or read.
  return exitSuccess;
}

}  // namespace lumetra::cli
