// The commands of `lumetra`; each returns the process exit code.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumetra::cli {

constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

struct ExportRequest {
  std::filesystem::path input;
  std::optional<std::filesystem::path> output;
  bool isDebug = false;
  bool mayOpen = true;
  bool replacesSupportScript = false;
  std::optional<std::filesystem::path> plugin;
  // Folders beyond the drawing's own that its image files may come from.
  std::vector<std::filesystem::path> allowedFolders;
};

int runExport(const ExportRequest& request);
int runLayers(const std::filesystem::path& input);
int runCheck(const std::vector<std::filesystem::path>& inputs);
int runDump(const std::filesystem::path& input);

// "lumetra: error: ..." on stderr.
void reportError(const std::string& message);
void reportWarning(const std::string& message);
// The export's warnings about the document, one a line in text: "FILE: layer "TITLE": message".
void reportExportWarnings(const std::filesystem::path& input, const std::string& text);

int run(int argc, char** argv);

}  // namespace lumetra::cli
