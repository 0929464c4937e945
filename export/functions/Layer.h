// The visible top-level layers in painting order and what their art needs.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/AITypes.h"

namespace CanvasExport {

struct Layer {
  std::string name;
  AILayerHandle hostLayer = nullptr;
  AIArtHandle firstArt = nullptr;
  AIRealRect layerBounds;
  bool usesGradient = false;
  bool usesPattern = false;
  bool usesAlpha = false;
  bool crop = false;

  Layer();
};

// Bottom layer first.
using LayerCollection = std::vector<std::unique_ptr<Layer>>;

}  // namespace CanvasExport
