#include <memory>

#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "plugin/LumetraPlugin.h"
#include "plugin/platform/Platform.h"

namespace {
// Closes the page stream however the export ends, so the next export starts with it closed.
struct PageStreamGuard {
  ~PageStreamGuard() { CanvasExport::closePageStream(); }
};
}  // namespace

AIErr exportPage(const std::string& path) {
  const bool debugFlag = platform::isShiftKeyDown();
  if (CanvasExport::openPageStream(path)) {
    PageStreamGuard closeOnExit;
    CanvasExport::debugMode = debugFlag;
    auto document = std::make_unique<CanvasExport::Document>(path);
    document->writePage();
  }
  platform::openPage(path);
  return kNoErr;
}
