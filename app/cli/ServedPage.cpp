/*
 * Builds what the browser receives in place of the exported page. servedPage puts the current
 * state into the script, turns file: image sources into numbered server paths and inserts the
 * script before the body's end. LinkedFiles keeps the numbers, so that a later request for one
 * finds its path again.
 */
#include "app/cli/ServedPage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/cli/PageText.h"
#include "app/render/FileUrl.h"

namespace lumetra::cli {
namespace {

// Polls for the next export's outcome: reloads on a new page, shows the error over the last good
// one otherwise. The overlay is plain text (textContent), so no error can add markup.
constexpr std::string_view hookScript = R"(
  <script>
    (function () {
      var state = @STATE@;
      function showError(text) {
        var box = document.getElementById("lumetra-watch-error");
        if (!box) {
          box = document.createElement("pre");
          box.id = "lumetra-watch-error";
          box.style.cssText = "position: fixed; left: 0; right: 0; top: 0; margin: 0; padding: 12px; " +
            "background: rgba(120, 0, 0, 0.92); color: white; font: 13px monospace; white-space: pre-wrap; " +
            "z-index: 2147483647";
          document.body.appendChild(box);
        }
        box.textContent = text;
      }
      function wait() {
        fetch("@WAIT@?since=" + state.generation, { cache: "no-store" })
          .then(function (response) { return response.json(); })
          .then(function (next) {
            if (next.generation === state.generation) return wait();
            if (!next.error) return location.reload();
            state = next;
            showError(next.error);
            wait();
          }, function () { setTimeout(wait, 1000); });
      }
      if (state.error) showError(state.error);
      wait();
    })();
  </script>)";

// Replaces the first occurrence only. The key must be in the text: otherwise find gives npos and
// replace throws std::out_of_range.
std::string replaced(std::string text, std::string_view key, std::string_view value) {
  const std::size_t at = text.find(key);
  return text.replace(at, key.size(), value);
}

}  // namespace

std::string stateJson(const PreviewState& state) {
  const nlohmann::json json{{"generation", state.generation}, {"error", state.error}};
  // The error text may hold bytes that are not UTF-8, such as a file name's; they become
  // replacement characters, where dump would throw by default.
  std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Inside a script element "</script" would end it; JSON allows the escaped form anywhere.
  std::string safe;
  for (const char c : text)
    safe += c == '<' ? std::string("\\u003c") : std::string(1, c);
  return safe;
}

std::size_t LinkedFiles::add(const std::string& path) {
  // A known path keeps its number, so an image has the same address after each reload. The number
  // is the index in paths_, so entries must not be removed or reordered.
  const auto found = std::find(paths_.begin(), paths_.end(), path);
  if (found != paths_.end()) return std::size_t(found - paths_.begin());
  paths_.push_back(path);
  return paths_.size() - 1;
}

std::optional<std::string> LinkedFiles::file(std::size_t number) const {
  // The number comes from a request, so it may be one that was never given out.
  if (number >= paths_.size()) return std::nullopt;
  return paths_[number];
}

std::string servedPage(std::string_view page, std::string_view title, const PreviewState& state, LinkedFiles& linked) {
  const std::string hook = replaced(replaced(std::string(hookScript), "@STATE@", stateJson(state)), "@WAIT@", waitPath);
  // The blank page has a body because the script appends its error box there; it reloads once an
  // export succeeds.
  if (page.empty()) {
    std::string blank = "<!DOCTYPE html>\n<html lang=\"en\">\n <head>\n  <meta charset=\"UTF-8\" />\n  <title>";
    for (const char c : std::string(title))
      blank += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    blank += "</title>\n </head>\n <body>" + hook + "\n </body>\n</html>";
    return blank;
  }
  // The first linked file gets "/__lumetra/linked/0"; a source that is not a file URL stays
  // unchanged.
  const std::string withLinks = replaceImageSources(page, [&](std::string_view source) {
    const auto path = render::pathOfFileUrl(source);
    return path ? std::string(linkedPath) + std::to_string(linked.add(*path)) : std::string(source);
  });
  return insertBeforeBodyEnd(withLinks, hook);
}

}  // namespace lumetra::cli
