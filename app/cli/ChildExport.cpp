/*
 * Runs this same executable again as a child and collects its output without blocking. The
 * constructor starts the process and an asynchronous read of both pipes; the main loop later calls
 * the static `finished`, which turns the output and exit state into one `ChildOutcome` for the
 * callback. That call carries a raw `this`, so nothing is reported unless a GLib main loop runs.
 */
#include "app/cli/ChildExport.h"

#include <csignal>
#include <gio/gio.h>
#include <stdexcept>

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

fs::path thisExecutable() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot find the lumetra executable: " + error.message());
  return executable;
}

// Takes over the reference and releases it. Null, which is what a failed read leaves, gives an
// empty string; the explicit size keeps any zero bytes in the output.
std::string text(GBytes* bytes) {
  if (bytes == nullptr) return {};
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  std::string copy(data == nullptr ? "" : data, size);
  g_bytes_unref(bytes);
  return copy;
}

}  // namespace

std::vector<std::string> childExportArguments(const ExportRequest& request, const fs::path& page) {
  // The page path and `--no-open` stand in for the request's own `output` and `mayOpen`. The other
  // fields are passed on below, so a new field of `ExportRequest` reaches child exports only when
  // it is added here too.
  std::vector<std::string> arguments{"export", request.input.string(), "-o", page.string(), "--no-open"};
  if (request.isDebug) arguments.push_back("--debug");
  if (request.isModern) arguments.push_back("--modern");
  if (request.isEmbedded) arguments.push_back("--embed");
  if (request.isListingLinkedFiles) arguments.push_back("--list-linked-files");
  if (request.replacesSupportScript) arguments.push_back("--replace-support-script");
  for (const fs::path& folder : request.allowedFolders) {
    arguments.push_back("--allow-files");
    arguments.push_back(folder.string());
  }
  if (request.plugin) {
    arguments.push_back("--plugin");
    arguments.push_back(request.plugin->string());
  }
  return arguments;
}

ChildExport::ChildExport(const std::vector<std::string>& arguments, Done done) : done_(std::move(done)) {
  const std::string executable = thisExecutable().string();
  // Holds borrowed pointers into `executable` and `arguments`, which both outlive the spawn call;
  // the null at the end marks the end of the list for GLib.
  std::vector<const char*> argv{executable.c_str()};
  for (const std::string& argument : arguments)
    argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  GError* error = nullptr;
  const auto flags = GSubprocessFlags(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE);
  process_ = g_subprocess_newv(argv.data(), flags, &error);
  if (process_ == nullptr) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("cannot start " + executable + ": " + message);
  }
  g_subprocess_communicate_async(process_, nullptr, nullptr, GAsyncReadyCallback(&ChildExport::finished), this);
}

ChildExport::~ChildExport() {
  g_object_unref(process_);
}

void ChildExport::terminate() {
  g_subprocess_send_signal(process_, SIGTERM);
}

void ChildExport::finished(void* source, void* result, void* data) {
  auto* self = static_cast<ChildExport*>(data);
  GBytes* out = nullptr;
  GBytes* err = nullptr;
  GError* error = nullptr;
  ChildOutcome outcome;
  if (!g_subprocess_communicate_finish(G_SUBPROCESS(source), G_ASYNC_RESULT(result), &out, &err, &error)) {
    outcome.err = std::string("lumetra: error: the export's output could not be read: ") + error->message + "\n";
    g_error_free(error);
    // The exit state may be asked for only once the process has ended, which a failed read does
    // not ensure.
    g_subprocess_wait(G_SUBPROCESS(source), nullptr, nullptr);
  }
  outcome.out += text(out);
  outcome.err += text(err);
  // A child ended by a signal keeps the default exit code of -1, so after `terminate` the callback
  // sees -1 and a message naming signal 15.
  if (g_subprocess_get_if_exited(self->process_)) {
    outcome.exitCode = g_subprocess_get_exit_status(self->process_);
  } else if (g_subprocess_get_if_signaled(self->process_)) {
    outcome.err += "lumetra: error: the export was ended by signal " +
                   std::to_string(g_subprocess_get_term_sig(self->process_)) + "\n";
  }
  // The caller may destroy this object from `done`.
  const Done done = std::move(self->done_);
  done(outcome);
}

}  // namespace lumetra::cli
