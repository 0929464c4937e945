/*
 * Turns a layer's name into a function name and a list of options. The text between the last "("
 * and a closing ");" is cut out, then broken into key and value pairs, and the type option among
 * these decides whether the layer becomes a motion path. A name without that ending becomes "draw"
 * with no options.
 */
#include "export/document/LayerNames.h"

#include "export/functions/ScriptNames.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

std::string trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(' ');
  // Text made only of spaces comes back unchanged, not empty.
  if (start == std::string::npos) return text;
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

SplitLayerName splitLayerName(const std::string& layerName) {
  SplitLayerName split;
  const size_t open = layerName.rfind('(');
  if (layerName.size() >= 4 && layerName.ends_with(");") && open != std::string::npos) {
    split.hasOptions = true;
    // "Wheel (a:b);" has 12 characters with "(" at 6, so this takes 12 - 2 - 7 = 3 characters from
    // 7: "a:b".
    split.optionsText = layerName.substr(open + 1, layerName.size() - 2 - (open + 1));
    split.cleanedName = layerName.substr(0, open);
    cleanName(split.cleanedName, true);
    split.functionName = safeName(split.cleanedName);
  } else {
    split.functionName = "draw";
    split.cleanedName = "draw";
  }
  return split;
}

LayerOptions parseOptions(const std::string& optionsText) {
  LayerOptions parsed;
  for (const std::string& token : split(optionsText, ";")) {
    auto parts = split(token, ":");
    if (parts.size() != 2) {
      parsed.malformed.push_back(trimmed(token));
      continue;
    }
    cleanOptionText(parts[0]);
    toLowerAscii(parts[0]);
    cleanOptionText(parts[1]);
    parsed.options.push_back({parts[0], parts[1]});
  }
  return parsed;
}

bool isAnimationLayer(const std::vector<LayerOption>& options) {
  // The first type option with a known word decides; others are passed over, so "t:x;t:a" is an
  // animation.
  for (const LayerOption& option : options) {
    if (option.key != "type" && option.key != "t") continue;
    std::string value = option.value;
    toLowerAscii(value);
    if (value == "animation" || value == "a") return true;
    if (value == "drawing" || value == "d") return false;
  }
  return false;
}

void writeLayerComments(const LayerReport& report) {
  if (report.name.hasOptions) pageStream << "\n//   Found options = " << commentSafe(report.name.optionsText);
  for (const OptionReport& option : report.options)
    writeOptionComments(option);
}

}  // namespace CanvasExport
