// What an export warns about, one line each: 'layer "Wheel (r-dur: fast);": "r-dur: fast": ...'.
#pragma once
#include <string>
#include <vector>

namespace CanvasExport {

class Document;
struct LayerReport;

// The problems of one layer's name, as warning lines.
std::vector<std::string> layerWarnings(const LayerReport& report);
// The support script beside the page is not the one this version writes.
std::string differentSupportScriptWarning(const std::string& path);
// Every layer's warnings in layer order, then the document's own.
std::vector<std::string> exportWarnings(const Document& document);

}  // namespace CanvasExport
