// `lumetra dump`: the document model as JSON, in the form the JSON importer reads.
#include <iostream>

#include "app/cli/Commands.h"
#include "app/cli/DocumentLoader.h"
#include "app/json/JsonWriter.h"

namespace lumetra::cli {

int runDump(const std::filesystem::path& input, bool isForModernPage) {
  try {
    LoadedDocument loaded = loadDocument(input, {}, isForModernPage);
    for (const std::string& warning : loaded.warnings)
      reportWarning(warning);
    std::cout << json::writeDocument(loaded.document) << "\n";
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  return exitSuccess;
}

}  // namespace lumetra::cli
