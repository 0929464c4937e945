/*
 * Sets up the root object of an export: one constructor registers the main canvas with the shared
 * resources, and the path constructor delegates to it before taking folder and title from the
 * path.
 */
#include "export/document/Document.h"

#include "export/page/TextUtilities.h"
#include "host/FilePath.h"

namespace CanvasExport {

Document::Document() : documentBounds(emptyBounds()) {
  mainCanvas = &canvases.add("canvas", "ctx", resources.get());
}

Document::Document(const std::string& path) : Document() {
  parsePagePath(path);
}

void Document::parsePagePath(const std::string& path) {
  const ai::FilePath filePath{ai::UnicodeString(path)};
  resources->folder = filePath.GetDirectory().as_Platform();
  title = filePath.GetFileNameNoExt().as_Platform();
}

}  // namespace CanvasExport
