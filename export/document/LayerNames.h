// The layer-name language: 'Big Wheel (type: animation; r-direction: cw);'.
#pragma once
#include <string>
#include <vector>

namespace CanvasExport {

struct LayerOption {
  std::string key;    // cleaned and lower case
  std::string value;  // cleaned, case kept
};

struct SplitLayerName {
  std::string functionName;
  std::string optionsText;
  bool hasOptions = false;
};

SplitLayerName splitLayerName(const std::string& layerName);
// Tokens of exactly one key and one value; others are dropped.
std::vector<LayerOption> parseOptions(const std::string& optionsText);
bool isAnimationLayer(const std::vector<LayerOption>& options);

}  // namespace CanvasExport
