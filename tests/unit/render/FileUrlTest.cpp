// file: URLs of local paths.
#include <filesystem>
#include <gtest/gtest.h>

#include "app/render/FileUrl.h"

namespace lumetra::render {
namespace {

// Checks the conversion between local paths and file: URLs in both directions. A table of paths is
// encoded and each URL decoded back, malformed or foreign URLs must name no path, and a relative
// path must encode as if joined to the current folder.
TEST(FileUrl, EncodesEveryByteThatCouldChangeTheUrlOrThePage) {
  struct Case {
    const char* path;
    const char* url;
  };
  const Case cases[] = {
      {"/photos/plain-name_1.jpg", "file:///photos/plain-name_1.jpg"},
      {"/my photos/a b.png", "file:///my%20photos/a%20b.png"},
      {"/x/#1?.png", "file:///x/%231%3F.png"},
      {"/x/100%.png", "file:///x/100%25.png"},
      {"/x/caf\xc3\xa9.png", "file:///x/caf%C3%A9.png"},
      {"/x/\"><script>.png", "file:///x/%22%3E%3Cscript%3E.png"},
      {"/x/it's&more.png", "file:///x/it%27s%26more.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(fileUrl(c.path), c.url);
    EXPECT_EQ(pathOfFileUrl(c.url), c.path);
  }
}

TEST(FileUrl, OnlyWellFormedFileUrlsNameAPath) {
  for (const char* url : {"image1.png", "http://host/a.png", "file://relative/a.png", "file:///a%2", "file:///a%zz.png",
                          "file:///a%00.png", "file:///"}) {
    SCOPED_TRACE(url);
    // Only the bare root is accepted, as "/". A cut-off or non-hex escape, an encoded NUL, a host
    // part or another scheme gives nullopt.
    EXPECT_EQ(pathOfFileUrl(url), url == std::string("file:///") ? std::optional<std::string>("/") : std::nullopt);
  }
}

TEST(FileUrl, RelativePathResolvesAgainstTheWorkingFolder) {
  const std::string folder = std::filesystem::current_path().string();
  EXPECT_EQ(fileUrl("image.png"), fileUrl(folder + "/image.png"));
  EXPECT_EQ(fileUrl("image.png").rfind("file:///", 0), 0u);
}

}  // namespace
}  // namespace lumetra::render
