// file: URLs of local paths, as a browser opens them from a page.
#pragma once
#include <string>

namespace lumetra::render {

// "file://" and the absolute path (a relative one resolved against the working folder), each byte
// but the unreserved characters and "/" percent-encoded, so no character of a file name can end
// an attribute or start a query or fragment.
std::string fileUrl(const std::string& path);

}  // namespace lumetra::render
