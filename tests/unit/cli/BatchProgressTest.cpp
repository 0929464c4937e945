// What a batch export shows: a rewritten line on a terminal, one line per file in a log.
#include <gtest/gtest.h>
#include <sstream>

#include "app/cli/BatchProgress.h"

namespace lumetra::cli {
namespace {
using std::chrono::seconds;

// Drives BatchProgress through its static estimate and through whole batches with two string
// streams in place of the log and the terminal. The flag given to the constructor picks the style:
// rewritten status lines on the terminal, or one log line per finished file. In both styles a
// file's own messages go to the terminal stream.
TEST(BatchProgress, TimeLeftFollowsThePaceSoFar) {
  struct Case {
    int elapsedSeconds;
    std::size_t done, total;
    const char* left;
  };
  // The rest is priced at the average so far: 10 s for 2 of 6 files leaves 4 at 5 s, so 20 s. 1.5
  // s rounds up to 2, and 300 s reads as 5 min. With nothing done there is no pace, so the text is
  // empty.
  const Case cases[] = {
      {10, 0, 5, ""},
      {10, 2, 6, "about 20 s left"},
      {3, 2, 3, "about 2 s left"},
      {30, 1, 11, "about 5 min left"},
      {9, 3, 3, "about 0 s left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(BatchProgress::timeLeft(seconds(c.elapsedSeconds), c.done, c.total), c.left);
  }
}

TEST(BatchProgress, OnATerminalOneLineIsRewrittenAndMessagesStandAboveIt) {
  std::ostringstream log, terminal;
  BatchProgress progress(2, true, log, terminal);
  progress.started("in/a.svg");
  EXPECT_EQ(terminal.str(), "\r\033[K[0/2] a.svg");
  progress.started("in/b.svg");
  progress.finished("in/a.svg", "out/a.html", false, "lumetra: error: in/a.svg:1:2: broken\n");
  // The match stops at "about " because the estimate depends on how fast the test runs.
  EXPECT_NE(terminal.str().find("\r\033[Klumetra: error: in/a.svg:1:2: broken\n\r\033[K[1/2] b.svg, about "),
            std::string::npos)
      << terminal.str();
  progress.finished("in/b.svg", "out/b.html", true, "");
  progress.summary();
  EXPECT_TRUE(terminal.str().ends_with("\r\033[K")) << terminal.str();
  EXPECT_TRUE(log.str().starts_with("2 files: 1 written, 1 failed in ")) << log.str();
  EXPECT_TRUE(log.str().ends_with(" s\nfailed: in/a.svg\n")) << log.str();
}

TEST(BatchProgress, WithoutATerminalEachFileIsOneLine) {
  std::ostringstream log, terminal;
  BatchProgress progress(2, false, log, terminal);
  progress.started("a.svg");
  progress.started("b.svg");
  progress.finished("b.svg", "/out/b.html", true, "lumetra: warning: b.svg:3:1: skipped\n");
  // Numbers follow the order of finishing, so b.svg is 1 though it started second.
  progress.finished("a.svg", "/out/a.html", false, "lumetra: error: a.svg: no such file\n");
  EXPECT_EQ(terminal.str(), "lumetra: warning: b.svg:3:1: skipped\nlumetra: error: a.svg: no such file\n");
  EXPECT_EQ(log.str(), "[1/2] written /out/b.html\n[2/2] FAILED a.svg\n");
}

}  // namespace
}  // namespace lumetra::cli
