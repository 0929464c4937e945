// `lumetra watch`: exports, serves the page's folder on 127.0.0.1 and exports again whenever the
// drawing or a file it links is saved; the served page reloads itself after each export.
#include <chrono>
#include <ctime>
#include <glib-unix.h>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/cli/Browser.h"
#include "app/cli/ChildExport.h"
#include "app/cli/Commands.h"
#include "app/cli/ExportSteps.h"
#include "app/cli/FileWatch.h"
#include "app/cli/PictureCleanup.h"
#include "app/cli/PreviewServer.h"

namespace lumetra::cli {
namespace {
namespace fs = std::filesystem;

// An editor's save is a few writes within milliseconds; a person saves again after seconds.
constexpr unsigned quietMilliseconds = 30;

// The lines the export printed as errors, as the overlay shows them; all it printed when none is
// marked as an error.
std::string errorText(const ChildOutcome& outcome) {
  std::istringstream lines(outcome.err);
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("lumetra: error: ")) text += line + "\n";
  }
  // A child that printed nothing still needs some text, because the page takes an empty error for
  // success and would reload.
  if (text.empty())
    text = outcome.err.empty() ? "the export failed (exit " + std::to_string(outcome.exitCode) + ")" : outcome.err;
  return text;
}

// Runs one export at a time as a child process and tells the preview server how each ended. A save
// starts exportAgain, and the child's end calls exported, which updates the watched files,
// publishes the outcome and starts the export that was asked for meanwhile.
class WatchSession {
 public:
  WatchSession(const WatchRequest& request, fs::path page, GMainLoop* loop)
      : request_(request.each),
        page_(std::move(page)),
        loop_(loop),
        server_(page_, request.port),
        cleanup_(page_.parent_path()),
        watch_([this] { exportAgain(); }, quietMilliseconds) {
    // Makes the export print the linked files' paths after the page's, which exported reads to
    // know what to watch.
    request_.isListingLinkedFiles = true;
    // Until an export succeeds and lists its links, only the drawing is watched.
    watch_.watch({request_.input});
  }

  const PreviewServer& server() const { return server_; }

  void exportAgain() {
    if (child_) {
      // Several saves during one export set the same flag, so they lead to a single further
      // export.
      isPending_ = true;
      return;
    }
    if (isStopping_) return;
    cleanup_.beforeExport();
    startedAt_ = std::chrono::steady_clock::now();
    try {
      child_ = std::make_unique<ChildExport>(childExportArguments(request_, page_),
                                             [this](const ChildOutcome& outcome) { exported(outcome); });
    } catch (const std::exception& error) {
      reportError(error.what());
      // The page gets the same text as the terminal; without a child, exported will not be called
      // to publish it.
      server_.publish(std::string("lumetra: error: ") + error.what());
    }
  }

  // Ctrl-C: the running export is let finish (so its files are whole), a second one ends it.
  void stop() {
    // isStopping_ is still false at the first signal, so only a later one terminates the child.
    if (isStopping_ && child_) child_->terminate();
    isStopping_ = true;
    // With a child running the loop must go on, since it delivers the child's end; exported then
    // quits it.
    if (!child_) g_main_loop_quit(loop_);
  }

 private:
  void exported(const ChildOutcome& outcome) {
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startedAt_);
    // Warnings and errors just as `lumetra export` prints them.
    std::cerr << outcome.err << std::flush;
    cleanup_.afterExport();
    if (outcome.exitCode == exitSuccess) {
      std::istringstream lines(outcome.out);
      std::vector<fs::path> watched{request_.input};
      std::string line;
      std::getline(lines, line);  // the page's path
      while (std::getline(lines, line))
        watched.emplace_back(line);
      // The list replaces the previous one, so files no longer linked are dropped. After a failed
      // export the old list stays, and saving one of those files tries again.
      watch_.watch(watched);
      server_.publish("");
      std::cout << timeOfDay() << " exported " << page_.filename().string() << " in " << took.count() << " ms"
                << std::endl;
    } else {
      server_.publish(errorText(outcome));
      std::cout << timeOfDay() << " the export failed; the last good page stays" << std::endl;
    }
    // Must come before the pending export below, because exportAgain would see the old child and
    // only set isPending_ again.
    child_.reset();
    // The browser opens once, after the first export has ended, even if it failed: the page then
    // shows the error.
    if (!isFirstDone_) {
      isFirstDone_ = true;
      if (request_.mayOpen) openInBrowser(server_.pageUrl());
    }
    // Tested before isPending_, so a save noted during the last export does not keep the program
    // running.
    if (isStopping_) return g_main_loop_quit(loop_);
    if (isPending_) {
      isPending_ = false;
      exportAgain();
    }
  }

  static std::string timeOfDay() {
    const std::time_t now = std::time(nullptr);
    // "23:59:59" takes eight characters and the final null, which fit in 16.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
    return text;
  }

  ExportRequest request_;
  fs::path page_;
  GMainLoop* loop_;
  // Members are built in this order, and server_ and cleanup_ both read page_, so page_ must stay
  // above them.
  PreviewServer server_;
  PictureCleanup cleanup_;
  FileWatch watch_;
  std::unique_ptr<ChildExport> child_;
  std::chrono::steady_clock::time_point startedAt_;
  bool isPending_ = false;
  bool isStopping_ = false;
  bool isFirstDone_ = false;
};

int onSignal(void* session) {
  static_cast<WatchSession*>(session)->stop();
  // Keeps the handler installed, without which a second Ctrl-C would not reach stop.
  return G_SOURCE_CONTINUE;
}

}  // namespace

int runWatch(const WatchRequest& request) {
  std::error_code error;
  if (!fs::is_regular_file(request.each.input, error)) {
    reportError(request.each.input.string() + ": " +
                (fs::exists(request.each.input, error) ? "not a regular file" : "no such file"));
    return exitFailure;
  }
  const fs::path page = pagePathFor(request.each);
  if (wouldOverwriteInput(request.each, page)) return exitFailure;
  GMainLoop* loop = g_main_loop_new(nullptr, false);
  int result = exitSuccess;
  try {
    // The session lives inside the try block, so it is destroyed before the loop is released; a
    // port that cannot be used throws here and ends the command with exitFailure.
    WatchSession session(request, page, loop);
    // GLib calls onSignal from the main loop and not in the signal's own context, so stop may use
    // the session like any other callback.
    const unsigned interrupt = g_unix_signal_add(SIGINT, GSourceFunc(&onSignal), &session);
    const unsigned terminate = g_unix_signal_add(SIGTERM, GSourceFunc(&onSignal), &session);
    std::cout << session.server().pageUrl() << std::endl;
    std::cout << "watching " << request.each.input.string() << " (Ctrl-C stops)" << std::endl;
    // Only starts the child; its end is delivered once the loop below runs.
    session.exportAgain();
    g_main_loop_run(loop);
    // Both sources hold a pointer to the session, so they go before it leaves scope.
    g_source_remove(interrupt);
    g_source_remove(terminate);
    std::cout << "stopped" << std::endl;
  } catch (const std::exception& failure) {
    reportError(failure.what());
    result = exitFailure;
  }
  g_main_loop_unref(loop);
  return result;
}

}  // namespace lumetra::cli
