// The root of one export: it owns everything the export builds and writes the page.
#pragma once
#include <memory>
#include <string>

#include "export/animation/FunctionCollection.h"
#include "export/art/ImageCollection.h"
#include "export/document/Canvas.h"
#include "export/document/Layer.h"

namespace CanvasExport {

inline constexpr const char* versionText = "1.4";

struct DocumentResources {
  ImageCollection images;
  PatternCollection patterns;
  std::string folder;  // ends with the path separator
};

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

// Layer reading and the layer-name language.
void scanLayers(Document& document);
void buildFunctions(Document& document);
void computeDocumentBounds(Document& document);

// Debug-mode sections of the page.
void writeArtTree();
void writeDebugReport(Document& document);

}  // namespace CanvasExport

namespace CanvasExport {
// The debug name of an art kind; kinds the host may add later read as "kUnknownArt".
const char* artKindName(int kind);
}  // namespace CanvasExport
