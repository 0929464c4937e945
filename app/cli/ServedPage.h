// The copy of the page that `lumetra watch` serves: the page as exported, with a small script
// that waits for the next export and then reloads the page, or shows why the export failed.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::cli {

// Where the served page asks for the next export's outcome: "?since=GENERATION" answers when an
// export later than that one has ended, with {"generation": N, "error": TEXT} (error empty when
// the page is new).
inline constexpr std::string_view waitPath = "/__lumetra/wait";
// Linked files (placed images) by number: a page served over HTTP may not load file: URLs.
inline constexpr std::string_view linkedPath = "/__lumetra/linked/";

struct PreviewState {
  long generation = 0;
  std::string error;  // the last export's error; empty when it wrote the page
};

// {"generation":N,"error":"..."}, safe inside a script element.
std::string stateJson(const PreviewState& state);

class LinkedFiles {
 public:
  // The number under which `path` is served, given it once and kept for the session.
  std::size_t add(const std::string& path);
  std::optional<std::string> file(std::size_t number) const;

 private:
  std::vector<std::string> paths_;
};

// The served copy of an exported page; `page` empty (no page yet) gives a blank page with the
// same hook. The page's linked images are served through `linked`.
std::string servedPage(std::string_view page, std::string_view title, const PreviewState& state, LinkedFiles& linked);

}  // namespace lumetra::cli
