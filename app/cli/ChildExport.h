// One `lumetra export` run as a process of its own, reported on the GLib main loop. The page
// stream and debug flag of the plug-in are process-wide, so exports side by side, or one after
// another in a long-running command, each get a process; a failing export cannot take its caller
// with it.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/cli/Commands.h"

typedef struct _GSubprocess GSubprocess;

namespace lumetra::cli {

struct ChildOutcome {
  int exitCode = -1;  // -1: ended by a signal
  std::string out;
  std::string err;
};

// The arguments of `lumetra export` that write the request's page at `page`, never opening it.
std::vector<std::string> childExportArguments(const ExportRequest& request, const std::filesystem::path& page);

class ChildExport {
 public:
  using Done = std::function<void(const ChildOutcome&)>;
  // Starts this executable with the arguments; `done` runs on the main loop when it has ended.
  // The object must live until then. Throws std::runtime_error when the process cannot start.
  ChildExport(const std::vector<std::string>& arguments, Done done);
  ~ChildExport();
  ChildExport(const ChildExport&) = delete;
  ChildExport& operator=(const ChildExport&) = delete;

  // Asks the export to stop (SIGTERM); `done` still runs.
  void terminate();

 private:
  static void finished(void* source, void* result, void* self);

  GSubprocess* process_ = nullptr;
  Done done_;
};

}  // namespace lumetra::cli
