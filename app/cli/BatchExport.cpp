// `lumetra export A.svg B.svg ... --out-dir DIR [-j N]`: one page per input, N exports at a time.
// Each export is a process of its own (the plug-in's page stream is process-wide); they share the
// folder safely because an export claims each picture name by creating it exclusively and writes
// the support script only where none is.
#include <deque>
#include <glib.h>
#include <iostream>
#include <map>
#include <memory>
#include <thread>
#include <unistd.h>

#include "app/cli/BatchProgress.h"
#include "app/cli/ChildExport.h"
#include "app/cli/Commands.h"

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

struct Job {
  fs::path input;
  fs::path page;
};

// Two inputs of one name would write one page; that is found before anything is written.
std::optional<std::string> nameClash(const std::vector<Job>& jobs) {
  std::map<fs::path, fs::path> byPage;
  for (const Job& job : jobs) {
    const auto [other, isNew] = byPage.emplace(job.page, job.input);
    if (!isNew) return other->second.string() + " and " + job.input.string() + " would both write " + job.page.string();
  }
  return std::nullopt;
}

class Batch {
 public:
  Batch(const BatchRequest& request, std::vector<Job> jobs, GMainLoop* loop)
      : request_(request.each),
        pending_(jobs.begin(), jobs.end()),
        loop_(loop),
        progress_(jobs.size(), isatty(STDERR_FILENO) != 0, std::cout, std::cerr) {
    request_.mayOpen = false;
  }

  void startAll(unsigned jobs) {
    for (unsigned i = 0; i < jobs; ++i)
      startNext();
  }

  BatchProgress& progress() { return progress_; }
  bool hasFailed() const { return hasFailed_; }

 private:
  void startNext() {
    if (pending_.empty()) {
      if (running_.empty()) g_main_loop_quit(loop_);
      return;
    }
    const Job job = pending_.front();
    pending_.pop_front();
    ExportRequest one = request_;
    one.input = job.input;
    progress_.started(job.input.string());
    const std::size_t key = nextKey_++;
    try {
      running_[key] =
          std::make_unique<ChildExport>(childExportArguments(one, job.page),
                                        [this, key, job](const ChildOutcome& outcome) { ended(key, job, outcome); });
    } catch (const std::exception& error) {
      ended(key, job, {exitFailure, "", std::string("lumetra: error: ") + error.what() + "\n"});
    }
  }

  void ended(std::size_t key, const Job& job, const ChildOutcome& outcome) {
    const bool isWritten = outcome.exitCode == exitSuccess;
    hasFailed_ = hasFailed_ || !isWritten;
    progress_.finished(job.input.string(), job.page.string(), isWritten, outcome.err);
    // Not destroyed here: its callback is still on the stack.
    if (auto found = running_.find(key); found != running_.end()) {
      finished_.push_back(std::move(found->second));
      running_.erase(found);
    }
    startNext();
  }

  ExportRequest request_;
  std::deque<Job> pending_;
  GMainLoop* loop_;
  BatchProgress progress_;
  std::map<std::size_t, std::unique_ptr<ChildExport>> running_;
  std::vector<std::unique_ptr<ChildExport>> finished_;
  std::size_t nextKey_ = 0;
  bool hasFailed_ = false;
};

}  // namespace

int runBatchExport(const BatchRequest& request) {
  std::vector<Job> jobs;
  for (const fs::path& input : request.inputs) {
    if (input == standardStream) {
      reportError("--out-dir exports files; a drawing from stdin needs -o");
      return exitUsage;
    }
    const fs::path page = fs::absolute(request.folder / fs::path(input).filename().replace_extension(".html"));
    jobs.push_back({input, page.lexically_normal()});
  }
  if (const auto clash = nameClash(jobs)) {
    reportError(*clash);
    return exitFailure;
  }
  std::error_code error;
  fs::create_directories(request.folder, error);
  if (error) {
    reportError(request.folder.string() + ": cannot make the folder: " + error.message());
    return exitFailure;
  }
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned parallel = unsigned(std::min<std::size_t>(request.jobs ? request.jobs : cores, jobs.size()));
  GMainLoop* loop = g_main_loop_new(nullptr, false);
  Batch batch(request, jobs, loop);
  batch.startAll(parallel);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  batch.progress().summary();
  return batch.hasFailed() ? exitFailure : exitSuccess;
}

}  // namespace lumetra::cli
