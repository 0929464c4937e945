#include "app/render/FileUrl.h"

#include <filesystem>

namespace lumetra::render {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string fileUrl(const std::string& path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If the working folder cannot be had, the path is encoded as given.
  const std::string text = error ? path : absolute.string();
  std::string url = "file://";
  for (const char c : text) {
    // Unsigned, so that a byte such as 0xC3 gives the table indices 12 and 3 ("%C3") and not a
    // negative one.
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(byte) || c == '/') {
      url += c;
    } else {
      url += '%';
      url += hex[byte >> 4];
      url += hex[byte & 15];
    }
  }
  return url;
}

std::optional<std::string> pathOfFileUrl(std::string_view url) {
  constexpr std::string_view scheme = "file://";
  if (!url.starts_with(scheme)) return std::nullopt;
  url.remove_prefix(scheme.size());
  std::string path;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (url[i] != '%') {
      path += url[i];
      continue;
    }
    // Both digits must lie inside the URL. A failed high digit also makes low -1, so the second
    // digit is not read past the end, and "%4" or "%zz" rejects the whole URL.
    const int high = i + 2 < url.size() ? hexValue(url[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(url[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // A NUL would cut the name short where the file is opened.
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

}  // namespace lumetra::render
