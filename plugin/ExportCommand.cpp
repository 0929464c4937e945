#include <memory>
#include <string>

#include "export/document/Document.h"
#include "export/document/Warnings.h"
#include "export/page/ExportFiles.h"
#include "export/page/FileError.h"
#include "export/page/PageStream.h"
#include "host/suites/PluginSuites.h"
#include "plugin/LumetraPlugin.h"
#include "plugin/platform/Platform.h"

namespace {
// Closes the page stream however the export ends, so the next export starts with it closed.
struct PageStreamGuard {
  ~PageStreamGuard() { CanvasExport::closePageStream(); }
};
}  // namespace

// The export's files are all written, or the folder is left as it was: a file that cannot be
// written ends the export with the reason shown to the user, and the page is not opened.
AIErr exportPage(const std::string& path) {
  const bool debugFlag = platform::isShiftKeyDown();
  AIBoolean isModern = false;
  if (sAIUser->IsModernPageChosen(&isModern) != 0) isModern = false;
  try {
    CanvasExport::ExportFiles files;
    PageStreamGuard closeOnExit;
    CanvasExport::openPageStream(path);
    CanvasExport::debugMode = debugFlag;
    CanvasExport::pageFormat.isModern = isModern;
    auto document = std::make_unique<CanvasExport::Document>(path);
    document->writePage();
    CanvasExport::finishPageStream();
    files.putInPlace();
    CanvasExport::commitPageStream();
    files.keep();
    // One alert for all of them, a line each, once the export's files are in place.
    std::string warnings;
    for (const std::string& line : CanvasExport::exportWarnings(*document))
      warnings += (warnings.empty() ? "" : "\n") + line;
    if (!warnings.empty()) sAIUser->MessageAlert(ai::UnicodeString(warnings));
  } catch (const CanvasExport::FileError& error) {
    sAIUser->MessageAlert(ai::UnicodeString(error.what()));
    return error.code();
  }
  platform::openPage(path);
  return kNoErr;
}
