// Changes to the text of a page that the plug-in wrote, for the forms of it the command makes
// (a self-contained file, the copy the preview serves). Only the exact lines the plug-in writes
// are recognised, so no text from the drawing can pass for them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumetra::cli {

// The source of every bitmap element of the page, replaced by what `replace` returns for it
// (the text is put in unchanged, so it must be safe inside a double-quoted attribute).
std::string replaceImageSources(std::string_view page, const std::function<std::string(std::string_view)>& replace);

// The page with its reference to the support script file replaced by the script itself; nothing
// when the page has no such reference (a static page).
std::optional<std::string> inlineSupportScript(std::string_view page, std::string_view script);

// The page with `markup` put in just before the body's end tag.
std::string insertBeforeBodyEnd(std::string_view page, std::string_view markup);

}  // namespace lumetra::cli
