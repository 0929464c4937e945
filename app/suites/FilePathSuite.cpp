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

const AIFilePathSuite filePathSuite{
    .GetDirectory = [](const ai::UnicodeString& path, ai::UnicodeString& directory) -> AIErr {
      fs::path parent = fs::path(path.as_UTF8()).parent_path();
      std::string text = parent.empty() ? std::string(".") : parent.string();
      if (!text.ends_with('/')) text += '/';
      directory.assign(text);
      return kNoErr;
    },
    .GetFileNameNoExt = [](const ai::UnicodeString& path, ai::UnicodeString& name) -> AIErr {
      name.assign(fs::path(path.as_UTF8()).stem().string());
      return kNoErr;
    },
    .Exists = [](const ai::UnicodeString& path, AIBoolean* exists) -> AIErr {
      std::error_code error;
      *exists = fs::exists(fs::path(path.as_UTF8()), error);
      return kNoErr;
    },
    .GetAsURL = [](const ai::UnicodeString& path, ai::UnicodeString& url) -> AIErr {
      // A relative path stays relative ("file:" and the path), so a name beside the page keeps
      // referring to the page's folder wherever the page is opened from.
      const fs::path source(path.as_UTF8());
      std::string text = source.is_absolute() ? "file://" : "file:";
      static constexpr char hex[] = "0123456789ABCDEF";
      for (unsigned char c : source.lexically_normal().string()) {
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
