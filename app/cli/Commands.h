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
  bool isModern = false;
  bool mayOpen = true;
  bool replacesSupportScript = false;
  // One self-contained file: support script inline, pictures and images as data: URLs.
  bool isEmbedded = false;
  // After the page's path, the files the drawing links, one a line (what `watch` must watch).
  bool isListingLinkedFiles = false;
  std::optional<std::filesystem::path> plugin;
  // Folders beyond the drawing's own that its image files may come from.
  std::vector<std::filesystem::path> allowedFolders;
};

// "-" as the input reads the drawing from stdin; "-" as the output writes the page to stdout.
inline const std::filesystem::path standardStream = "-";

// `lumetra export A B ... --out-dir DIR`: each input as the export request with DIR/NAME.html.
struct BatchRequest {
  ExportRequest each;
  std::vector<std::filesystem::path> inputs;
  std::filesystem::path folder;
  unsigned jobs = 0;  // 0: the number of cores
};

struct WatchRequest {
  ExportRequest each;
  unsigned port = 0;  // 0: a free one
};

int runExport(const ExportRequest& request);
int runBatchExport(const BatchRequest& request);
int runWatch(const WatchRequest& request);
int runLayers(const std::filesystem::path& input);
int runCheck(const std::vector<std::filesystem::path>& inputs);
int runDump(const std::filesystem::path& input, bool isForModernPage);

// "lumetra: error: ..." on stderr.
void reportError(const std::string& message);
void reportWarning(const std::string& message);
// The export's warnings about the document, one a line in text: "FILE: layer "TITLE": message".
void reportExportWarnings(const std::filesystem::path& input, const std::string& text);

int run(int argc, char** argv);

}  // namespace lumetra::cli
