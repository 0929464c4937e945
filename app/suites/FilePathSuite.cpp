// File paths: folder and name parts, existence, and file: URLs.
#include "host/suites/FilePathSuite.h"

#include <filesystem>

#include "app/suites/AllSuites.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {
namespace fs = std::filesystem;

bool isUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

// Texts are UTF-8 on every platform, also where the system names files otherwise (Windows).
fs::path fromText(const ai::UnicodeString& path) {
  const std::string& text = path.as_UTF8();
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string toText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

const AIFilePathSuite filePathSuite{
    .GetDirectory = [](const ai::UnicodeString& path, ai::UnicodeString& directory) -> AIErr {
      fs::path parent = fromText(path).parent_path();
      std::string text = parent.empty() ? std::string(".") : toText(parent);
      const char separator = static_cast<char>(fs::path::preferred_separator);
      if (!text.ends_with('/') && !text.ends_with(separator)) text += separator;
      directory.assign(text);
      return kNoErr;
    },
    .GetFileNameNoExt = [](const ai::UnicodeString& path, ai::UnicodeString& name) -> AIErr {
      name.assign(toText(fromText(path).stem()));
      return kNoErr;
    },
    .Exists = [](const ai::UnicodeString& path, AIBoolean* exists) -> AIErr {
      std::error_code error;
      *exists = fs::exists(fromText(path), error);
      return kNoErr;
    },
    .GetAsURL = [](const ai::UnicodeString& path, ai::UnicodeString& url) -> AIErr {
      // A relative path stays relative ("file:" and the path), so a name beside the page keeps
      // referring to the page's folder wherever the page is opened from.
      const fs::path source = fromText(path);
      std::string text = source.is_absolute() ? "file://" : "file:";
      static constexpr char hex[] = "0123456789ABCDEF";
      for (unsigned char c : toText(source.lexically_normal())) {
        if (isUnreserved(c)) {
          text += static_cast<char>(c);
        } else {
          text += '%';
          text += hex[c >> 4];
          text += hex[c & 15];
        }
      }
      url.assign(text);
      return kNoErr;
    },
};

}  // namespace

void registerFilePathSuite(SuiteRegistry& registry) {
  registry.add(kAIFilePathSuite, kAIFilePathSuiteVersion, &filePathSuite);
}

}  // namespace lumetra::suites
