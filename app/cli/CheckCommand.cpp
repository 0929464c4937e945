// `lumetra check FILE...`: only the problems of each document, for a design repository's CI.
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/LayerReading.h"
#include "export/document/Warnings.h"

namespace lumetra::cli {

// A problem in one document does not end the loop, so a single run reports on every input and the
// exit code covers them together. Problems go to stdout, unreadable documents to stderr.
int runCheck(const std::vector<std::filesystem::path>& inputs) {
  bool hasProblems = false;
  for (const std::filesystem::path& input : inputs) {
    std::unique_ptr<LayerReading> reading;
    try {
      reading = readLayerNames(input);
    } catch (const std::exception& error) {
      reportError(error.what());
      hasProblems = true;
      // `reading` is still null here, so the loops below must not be reached.
      continue;
    }
    for (const std::string& warning : reading->loaded.warnings) {
      std::cout << warning << "\n";
      hasProblems = true;
    }
    for (const std::string& line : CanvasExport::exportWarnings(*reading->document)) {
      std::cout << input.string() << ": " << line << "\n";
      hasProblems = true;
    }
  }
  return hasProblems ? exitFailure : exitSuccess;
}

}  // namespace lumetra::cli
