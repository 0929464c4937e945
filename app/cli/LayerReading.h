// A document opened and its layer names read by the exporter's own code, in this process and
// without writing a page: for `lumetra layers` and `lumetra check`.
#pragma once
#include <filesystem>
#include <memory>

#include "app/cli/DocumentLoader.h"
#include "app/cli/InProcessHost.h"
#include "export/document/Document.h"

namespace lumetra::cli {

struct LayerReading {
  LoadedDocument loaded;
  std::unique_ptr<InProcessHost> host;
  std::unique_ptr<CanvasExport::Document> document;  // made once the host answers
};

// Throws, with the file named, when the document cannot be opened or read.
std::unique_ptr<LayerReading> readLayerNames(const std::filesystem::path& input);

}  // namespace lumetra::cli
