// What a batch export shows while it runs: on a terminal one line that is rewritten (files done of
// all, the file being exported, the time left), otherwise one line per file for a log.
#pragma once
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace lumetra::cli {

class BatchProgress {
 public:
  using Clock = std::chrono::steady_clock;
  BatchProgress(std::size_t total, bool isTerminal, std::ostream& log, std::ostream& terminal);

  void started(const std::string& input);
  // One file has ended; `messages` is what its export printed (warnings, errors).
  void finished(const std::string& input, const std::string& page, bool isWritten, const std::string& messages);
  // "150 files: 148 written, 2 failed in 4.2 s", and the failed inputs.
  void summary();

  // "about 12 s left" from the pace so far; empty before the first file has ended.
  static std::string timeLeft(Clock::duration elapsed, std::size_t done, std::size_t total);

 private:
  void redraw();
  void clearLine();

  std::size_t total_;
  bool isTerminal_;
  std::ostream& log_;
  std::ostream& terminal_;
  Clock::time_point start_ = Clock::now();
  std::size_t done_ = 0;
  std::size_t failed_ = 0;
  std::string current_;
  std::string failedInputs_;
};

}  // namespace lumetra::cli
