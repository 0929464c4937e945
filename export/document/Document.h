// The root of one export: it owns everything the export builds and writes the page.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "export/document/LayerNames.h"
#include "export/functions/FunctionCollection.h"
#include "export/functions/Layer.h"
#include "export/page/Canvas.h"
#include "export/page/ProductInfo.h"
#include "export/page/Resources.h"

namespace CanvasExport {

class Document {
 public:
  // A document that writes no page, for reading its layer names only.
  Document();
  explicit Document(const std::string& path);

  void writePage();

  CanvasCollection canvases;
  FunctionCollection functions;
  std::unique_ptr<DocumentResources> resources = std::make_unique<DocumentResources>();
  LayerCollection layers;
  std::vector<LayerReport> layerReports;  // one per layer, in the order of layers
  std::vector<std::string> warnings;      // about the export as a whole, one line each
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

// Layer reading and the layer-name language.
void scanLayers(Document& document);
// Fills layerReports, and in debug mode writes the comments of each layer name from its report.
void buildFunctions(Document& document);
void computeDocumentBounds(Document& document);

// Debug-mode sections of the page.
void writeArtTree();
void writeDebugReport(Document& document);

}  // namespace CanvasExport
