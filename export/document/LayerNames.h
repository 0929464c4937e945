// The layer-name language: 'Big Wheel (type: animation; r-direction: cw);'.
#pragma once
#include <string>
#include <vector>

#include "export/functions/OptionReport.h"

namespace CanvasExport {

class Function;
struct Layer;

struct LayerOption {
  std::string key;    // cleaned and lower case
  std::string value;  // cleaned, case kept
};

struct SplitLayerName {
  std::string functionName;  // made safe: see safeName
  std::string cleanedName;   // as the name spells it, before it was made safe
  std::string optionsText;
  bool hasOptions = false;
};

struct LayerOptions {
  std::vector<LayerOption> options;
  std::vector<std::string> malformed;  // tokens that are not one key and one value, trimmed
};

// The one option the layer itself reads: whether it draws or holds a motion path.
inline constexpr OptionDefinition typeOption{"type", "t", "", "whether the layer draws or is a motion path"};

SplitLayerName splitLayerName(const std::string& layerName);
LayerOptions parseOptions(const std::string& optionsText);
bool isAnimationLayer(const std::vector<LayerOption>& options);

// How one layer's name was read: its split, the report of every option, and the function the
// layer became.
struct LayerReport {
  const Layer* layer = nullptr;
  SplitLayerName name;
  std::vector<std::string> malformed;
  std::vector<OptionReport> options;
  const Function* function = nullptr;
};

// The debug comments of one layer's name, in the order the layer scan writes them.
void writeLayerComments(const LayerReport& report);

}  // namespace CanvasExport
