// The layer-name language and the clock options read from it: layer names are document text that
// ends up in the page's script and, in debug mode, in its comments.
#include <algorithm>
#include <cmath>

#include "export/document/LayerNames.h"
#include "export/functions/AnimationClock.h"
#include "export/functions/ScriptNames.h"
#include "export/page/PageStream.h"
#include "fuzz/harness/Harnesses.h"
#include "fuzz/harness/PageChecks.h"

namespace lumetra::fuzz {
namespace {

// What cleanOptionText keeps.
bool isCleanOptionText(const std::string& text) {
  // States the rule on its own instead of calling cleanOptionText, so a change to that function
  // alone shows up here. Empty text passes.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == ',';
  });
}

// Debug-mode comments are written as "\n//" lines, so each line of the capture must stay a comment.
void requireCommentLines(const std::string& written) {
  const std::string markup = markupBreakIn(written);
  require(markup.empty(), "debug comment holds " + markup);
  // The loop below splits at line feeds only, so these two characters, which also end a script
  // line, are ruled out beforehand.
  require(written.find("\xE2\x80\xA8") == std::string::npos && written.find("\xE2\x80\xA9") == std::string::npos,
          "debug comment holds U+2028 or U+2029");
  size_t start = 0;
  while (start < written.size()) {
    // The last line has no line feed after it; find then returns npos, which min turns into the
    // end of the text.
    const size_t end = std::min(written.find('\n', start), written.size());
    const std::string_view line(written.data() + start, end - start);
    // Empty lines are allowed because a comment begins with its line break: "\n//a\n//b" splits
    // into an empty line, "//a" and "//b".
    require(line.empty() || line.starts_with("//"), "debug output line is not a comment");
    start = end + 1;
  }
}

// The debug flag comes from the input's length, so every input names its own mode.
bool debugFor(std::string_view input) {
  // An empty input has length 0 and so runs without debug mode; adding one byte to an input
  // switches its mode.
  return input.size() % 2 == 1;
}

// Resets the global flag even when a check throws, so one input's mode does not leak into the
// next. It sets false rather than the earlier value, so these scopes must not be nested.
struct DebugModeScope {
  explicit DebugModeScope(bool debug) { CanvasExport::debugMode = debug; }
  ~DebugModeScope() { CanvasExport::debugMode = false; }
};

}  // namespace

void fuzzLayerNames(std::string_view input) {
  const DebugModeScope debug(debugFor(input));
  const std::string name(input);
  CanvasExport::PageCapture capture;
  CanvasExport::LayerReport report;
  report.name = CanvasExport::splitLayerName(name);
  const CanvasExport::SplitLayerName& split = report.name;
  require(isScriptIdentifier(split.functionName), "function name is not an identifier: " + split.functionName);
  require(!CanvasExport::isReservedName(split.functionName), "function name is reserved: " + split.functionName);
  for (const CanvasExport::LayerOption& option : CanvasExport::parseOptions(split.optionsText).options) {
    require(isCleanOptionText(option.key) && isCleanOptionText(option.value), "option text not cleaned");
    require(std::none_of(option.key.begin(), option.key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
            "option key not in lower case");
  }
  (void)CanvasExport::isAnimationLayer(CanvasExport::parseOptions(name).options);
  // Only inputs of odd length get here, so the comment writer is exercised by those alone.
  if (CanvasExport::debugMode) CanvasExport::writeLayerComments(report);
  requireCommentLines(capture.text());
}

void fuzzClockOptions(std::string_view input) {
  const DebugModeScope debug(debugFor(input));
  CanvasExport::PageCapture capture;
  CanvasExport::AnimationClock clock("clock", "360", 1);
  // The options all go to the same clock, so the checks below judge the outcome of the whole list,
  // with later options applied on top of earlier ones.
  for (const CanvasExport::LayerOption& option : CanvasExport::parseOptions(std::string(input)).options) {
    const CanvasExport::OptionReport report = clock.parseOption(option.key, option.value);
    if (CanvasExport::debugMode) CanvasExport::writeOptionComments(report);
  }
  // Infinity and NaN have no numeric literal in a script, so the numbers must be finite before the
  // writers below run.
  require(std::isfinite(clock.duration) && std::isfinite(clock.delay) && std::isfinite(clock.multiplier) &&
              std::isfinite(clock.offset),
          "clock number not finite");
  const auto timing = CanvasExport::timingFunctionNames();
  // The name must be one from the list, since a script that calls an undefined function fails when
  // it runs.
  require(std::find(timing.begin(), timing.end(), clock.timingFunction) != timing.end(),
          "timing function the support script does not define: " + clock.timingFunction);
  clock.writeInit("this");
  clock.writeStart("this");
  clock.writeUpdate("this");
  clock.writeTriggers("this");
  // In debug mode the capture also holds the option comments written in the loop, so this one
  // search covers comments and statements together. The line check for comments does not fit here,
  // because statements are not comment lines.
  const std::string written = capture.text();
  const std::string markup = markupBreakIn(written);
  require(markup.empty(), "clock statements hold " + markup);
}

}  // namespace lumetra::fuzz
