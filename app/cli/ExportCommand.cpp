// `lumetra export`: opens the document, loads the plug-in and runs the export as the host would.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "app/cli/Browser.h"
#include "app/cli/Commands.h"
#include "app/cli/DocumentLoader.h"
#include "app/cli/ExportSteps.h"
#include "app/cli/PluginHost.h"
#include "app/cli/SupportScriptSetAside.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

// The plug-in answers 0 even when it could not open the page, as its host expects; the host
// tells by the page file itself whether this export wrote it.
struct PageFileState {
  bool exists = false;
  fs::file_time_type writtenAt;

  static PageFileState of(const fs::path& page) {
    std::error_code error;
    PageFileState state;
    state.exists = fs::is_regular_file(page, error);
    if (state.exists) state.writtenAt = fs::last_write_time(page, error);
    return state;
  }
  bool isRewrittenSince(const PageFileState& before) const {
    return exists && (!before.exists || writtenAt != before.writtenAt);
  }
};

// The export is the last thing the process does: the system takes the document's memory back at
// once, where destroying a large drawing object by object would take longer than its page's tail.
// Still reachable from here, so leak checkers do not count it.
void keepUntilExit(model::Document document) {
  static auto* const kept = new std::vector<model::Document>;
  kept->push_back(std::move(document));
}

}  // namespace

fs::path pagePathFor(const ExportRequest& request) {
  fs::path page = request.output ? *request.output : fs::path(request.input).replace_extension(".html");
  return fs::absolute(page).lexically_normal();
}

bool wouldOverwriteInput(const ExportRequest& request, const fs::path& page) {
  // The same file by another name (a symbolic or hard link) counts too: writing the page through
  // it would replace the drawing.
  std::error_code sameFileError;
  if (fs::absolute(request.input).lexically_normal() == page || fs::equivalent(request.input, page, sameFileError)) {
    reportError(page.string() + ": the page would overwrite the input document");
    return true;
  }
  return false;
}

int runExport(const ExportRequest& request) {
  if (request.input == standardStream && !request.output) {
    reportError("a drawing read from stdin needs -o OUTPUT (- writes the page to stdout)");
    return exitUsage;
  }
  if (request.isEmbedded || request.output == standardStream) return runEmbeddedExport(request);
  const fs::path page = pagePathFor(request);
  std::vector<std::string> linkedFiles;
  const int result = writePageFile(request, page, &linkedFiles);
  if (result != exitSuccess) return result;
  std::cout << page.string() << "\n";
  if (request.isListingLinkedFiles) {
    for (const std::string& file : linkedFiles)
      std::cout << file << "\n";
  }
  return result;
}

int writePageFile(const ExportRequest& request, const fs::path& page, std::vector<std::string>* linkedFiles) {
  if (wouldOverwriteInput(request, page)) return exitFailure;
  LoadedDocument loaded;
  try {
    model::FileAccess files;
    for (const fs::path& folder : request.allowedFolders)
      files.allow(folder);
    loaded = loadDocument(request.input, files, request.isModern);
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  for (const std::string& warning : loaded.warnings)
    reportWarning(warning);

  suites::SuiteRegistry registry;
  suites::registerAllSuites(registry);
  suites::HostContext& context = suites::hostContext();
  context.document = &loaded.document;
  context.isShiftKeyDown = request.isDebug;
  context.mayOpenDocuments = request.mayOpen && hasGraphicalSession();

  const size_t alertsBefore = context.alerts.size();
  try {
    PluginHost plugin(request.plugin ? *request.plugin : defaultPluginPath(), registry);
    if (const AIErr error = plugin.startup(); error != 0) {
      reportError("the plug-in did not start (host code " + resultCodeText(error) + ")");
      return exitFailure;
    }
    const PageFileState before = PageFileState::of(page);
    SupportScriptSetAside oldScript(page, request.replacesSupportScript);
    context.failure.clear();
    const AIErr error = plugin.exportTo(page.string());
    // The host's own reason comes first: the plug-in only saw a failed call.
    if (error != 0 && !context.failure.empty()) {
      reportError(context.failure);
      return exitFailure;
    }
    // The plug-in tells the user why an export failed (a file it could not write) by an alert.
    if (error != 0 && context.alerts.size() > alertsBefore) {
      for (size_t i = alertsBefore; i < context.alerts.size(); ++i)
        reportError(context.alerts[i]);
      return exitFailure;
    }
    if (error == kPathTooLongErr) {
      reportError(page.string() + ": path too long for the export (at most 298 bytes)");
      return exitFailure;
    }
    if (error != 0) {
      reportError(page.string() + ": export failed (host code " + resultCodeText(error) + ")");
      return exitFailure;
    }
    if (!PageFileState::of(page).isRewrittenSince(before)) {
      reportError(page.string() + ": could not write the page");
      return exitFailure;
    }
    oldScript.finish();
    // After a good export the plug-in's alert holds its warnings, one a line.
    for (size_t i = alertsBefore; i < context.alerts.size(); ++i)
      reportExportWarnings(request.input, context.alerts[i]);
  } catch (const std::exception& error) {
    reportError(error.what());
    return exitFailure;
  }
  context.document = nullptr;
  if (linkedFiles) *linkedFiles = loaded.document.linkedFiles;
  keepUntilExit(std::move(loaded.document));
  return exitSuccess;
}

}  // namespace lumetra::cli
