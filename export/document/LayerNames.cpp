#include "export/document/LayerNames.h"

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {

SplitLayerName splitLayerName(const std::string& layerName) {
  SplitLayerName split;
  const size_t open = layerName.rfind('(');
  if (layerName.size() >= 4 && layerName.ends_with(");") && open != std::string::npos) {
    split.hasOptions = true;
    split.optionsText = layerName.substr(open + 1, layerName.size() - 2 - (open + 1));
    if (debugMode) pageStream << "\n//   Found options = " << commentSafe(split.optionsText);
    split.functionName = layerName.substr(0, open);
    cleanName(split.functionName, true);
    split.functionName = scriptIdentifier(split.functionName);
  } else {
    split.functionName = "draw";
  }
  return split;
}

std::vector<LayerOption> parseOptions(const std::string& optionsText) {
  std::vector<LayerOption> options;
  for (const std::string& token : split(optionsText, ";")) {
    auto parts = split(token, ":");
    if (parts.size() != 2) continue;
    cleanOptionText(parts[0]);
    toLowerAscii(parts[0]);
    cleanOptionText(parts[1]);
    options.push_back({parts[0], parts[1]});
  }
  return options;
}

bool isAnimationLayer(const std::vector<LayerOption>& options) {
  for (const LayerOption& option : options) {
    if (option.key != "type" && option.key != "t") continue;
    std::string value = option.value;
    toLowerAscii(value);
    if (value == "animation" || value == "a") return true;
    if (value == "drawing" || value == "d") return false;
  }
  return false;
}

}  // namespace CanvasExport
