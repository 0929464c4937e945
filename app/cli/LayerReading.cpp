/*
 * Loads a document, then has the exporter's own code scan its layers and build their functions,
 * keeping everything together in one heap object.
 */
#include "app/cli/LayerReading.h"

#include <stdexcept>

#include "export/page/PageStream.h"

namespace lumetra::cli {

std::unique_ptr<LayerReading> readLayerNames(const std::filesystem::path& input) {
  auto reading = std::make_unique<LayerReading>();
  reading->loaded = loadDocument(input);
  try {
    // The host context gets this document's address, so `loaded` is filled first and stays in
    // place when the pointer is returned.
    reading->host = std::make_unique<InProcessHost>(reading->loaded.document);
    CanvasExport::debugMode = false;
    reading->document = std::make_unique<CanvasExport::Document>();
    CanvasExport::scanLayers(*reading->document);
    CanvasExport::buildFunctions(*reading->document);
  } catch (const std::exception& error) {
    throw std::runtime_error(input.string() + ": " + error.what());
  }
  return reading;
}

}  // namespace lumetra::cli
