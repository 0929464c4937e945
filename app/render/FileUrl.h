// file: URLs of local paths, as a browser opens them from a page.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lumetra::render {

// "file://" and the absolute path (a relative one resolved against the working folder), each byte
// but the unreserved characters and "/" percent-encoded, so no character of a file name can end
// an attribute or start a query or fragment.
std::string fileUrl(const std::string& path);
// The path a "file://" URL names, percent-decoded; nothing for any other URL.
std::optional<std::string> pathOfFileUrl(std::string_view url);

}  // namespace lumetra::render
