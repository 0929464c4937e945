/*
 * Counts ended exports and reports them on two streams: a terminal gets a progress line that is
 * erased before other text and drawn again after it, a log gets a numbered line per ended file.
 * `started` and `finished` both end in `redraw`. `summary` takes the written count as the total
 * less the failures, so it belongs after the last `finished`.
 */
#include "app/cli/BatchProgress.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace lumetra::cli {
namespace {

std::string seconds(BatchProgress::Clock::duration duration) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(duration).count());
  return text;
}

}  // namespace

BatchProgress::BatchProgress(std::size_t total, bool isTerminal, std::ostream& log, std::ostream& terminal)
    : total_(total), isTerminal_(isTerminal), log_(log), terminal_(terminal) {}

// Average time per ended file times the files still to go, rounded up: 20 s for 4 of 10 files
// gives 20 / 4 * 6, "about 30 s left", and 61 s becomes "about 2 min left". `done` must not exceed
// `total`, as the unsigned difference would wrap.
std::string BatchProgress::timeLeft(Clock::duration elapsed, std::size_t done, std::size_t total) {
  if (done == 0) return {};
  const double left = std::chrono::duration<double>(elapsed).count() / double(done) * double(total - done);
  if (left < 60) return "about " + std::to_string(long(std::ceil(left))) + " s left";
  return "about " + std::to_string(long(std::ceil(left / 60))) + " min left";
}

void BatchProgress::clearLine() {
  if (isTerminal_) terminal_ << "\r\033[K";
}

void BatchProgress::redraw() {
  // After the last file nothing is drawn, so the summary starts on an empty line.
  if (!isTerminal_ || done_ == total_) return;
  std::string line = "[" + std::to_string(done_) + "/" + std::to_string(total_) + "] " + current_;
  const std::string left = timeLeft(Clock::now() - start_, done_, total_);
  if (!left.empty()) line += ", " + left;
  clearLine();
  terminal_ << line << std::flush;
}

void BatchProgress::started(const std::string& input) {
  current_ = std::filesystem::path(input).filename().string();
  redraw();
}

void BatchProgress::finished(const std::string& input, const std::string& page, bool isWritten,
                             const std::string& messages) {
  ++done_;
  if (!isWritten) {
    ++failed_;
    failedInputs_ += (failedInputs_.empty() ? "" : ", ") + input;
  }
  clearLine();
  // Messages above the progress line, each file's together.
  terminal_ << messages << std::flush;
  if (!isTerminal_) {
    log_ << "[" << done_ << "/" << total_ << "] " << (isWritten ? "written " + page : "FAILED " + input) << "\n"
         << std::flush;
  }
  redraw();
}

void BatchProgress::summary() {
  clearLine();
  log_ << total_ << (total_ == 1 ? " file: " : " files: ") << total_ - failed_ << " written, " << failed_
       << " failed in " << seconds(Clock::now() - start_) << "\n";
  if (failed_ > 0) log_ << "failed: " << failedInputs_ << "\n";
  log_ << std::flush;
}

}  // namespace lumetra::cli
