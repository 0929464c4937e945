// The whole export: bytes to SVG (or JSON) to a page, in-process against the host suites, into a folder of
// its own. Whatever the document holds, the page must hold only the page's own markup.
#include "app/cli/InProcessHost.h"
#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "fuzz/harness/Harnesses.h"
#include "fuzz/harness/ImportHarnesses.h"
#include "fuzz/harness/PageChecks.h"
#include "fuzz/harness/ScratchFolder.h"
#include "host/Error.h"

namespace lumetra::fuzz {
namespace {

struct ExportScope {
  explicit ExportScope(bool debug) {
    clearScratchFolder();
    CanvasExport::debugMode = debug;
  }
  ~ExportScope() {
    CanvasExport::debugMode = false;
    clearScratchFolder();
  }
};

// The mode comes from the input's length (odd: debug), so each input names its own.
void exportAndCheck(model::Document& document, std::string_view input) {
  const ExportScope scope(input.size() % 2 == 1);
  cli::InProcessHost host(document);
  CanvasExport::PageCapture capture;
  try {
    CanvasExport::Document page((scratchFolder() / "page.html").string());
    page.writePage();
  } catch (const ai::Error&) {
    return;  // a host call refused: the export stops with an error, as the plug-in reports it
  }
  const std::string problem = foreignMarkupIn(capture.text());
  require(problem.empty(), "page holds " + problem);
}

}  // namespace

void fuzzExportPage(std::string_view input) {
  std::optional<model::Document> document = importSvgInput(input, scratchFolder() / "input.svg");
  if (document) exportAndCheck(*document, input);
}

// JSON names and texts may hold any character, NUL and line breaks included.
void fuzzExportJsonPage(std::string_view input) {
  std::optional<model::Document> document = importJsonInput(input, scratchFolder() / "input.json");
  if (document) exportAndCheck(*document, input);
}

}  // namespace lumetra::fuzz
