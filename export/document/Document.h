// The root of one export: it owns everything the export builds and writes the page.
#pragma once
#include <memory>
#include <string>

#include "export/document/LayerNames.h"
#include "export/functions/FunctionCollection.h"
#include "export/functions/Layer.h"
#include "export/page/Canvas.h"
#include "export/page/ProductInfo.h"
#include "export/page/Resources.h"

namespace CanvasExport {

class Document {
 public:
  explicit Document(const std::string& path);

  void writePage();

  CanvasCollection canvases;
  FunctionCollection functions;
  std::unique_ptr<DocumentResources> resources = std::make_unique<DocumentResources>();
  LayerCollection layers;
  Canvas* mainCanvas = nullptr;
  std::string title;
  AIRealRect documentBounds;
  bool isAnimated = false;

 private:
  void parsePagePath(const std::string& path);
  void writeScript();
  void writeScriptVariables();
  void writeSymbolFunctions();
  void writeDrawPatterns();
  void writeSupportScript();
};

// How the exporter read one layer's name, for the command line's layer listing.
struct LayerExplanation {
  struct Option {
    LayerOption option;
    std::string report;  // the parser's debug lines; empty for a key it does not know
  };
  const Layer* layer = nullptr;
  SplitLayerName name;
  std::vector<Option> options;
  const Function* function = nullptr;
};
using LayerExplanations = std::vector<LayerExplanation>;

// Layer reading and the layer-name language.
void scanLayers(Document& document);
void buildFunctions(Document& document, LayerExplanations* explanations = nullptr);
void computeDocumentBounds(Document& document);

// Debug-mode sections of the page.
void writeArtTree();
void writeDebugReport(Document& document);

}  // namespace CanvasExport
