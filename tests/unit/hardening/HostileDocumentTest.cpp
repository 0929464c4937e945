// Documents whose every name, id, label, font family, text, image file name and pattern and symbol
// name tries to break out of where the page writes it (tests/fixtures/hostile/make-hostile.py),
// exported under hostile page names in normal and debug mode: the page holds only its own markup.
// The browser test runs the same documents in Chromium.
#include <filesystem>
#include <gtest/gtest.h>

#include "app/cli/DocumentLoader.h"
#include "fuzz/harness/PageChecks.h"
#include "tests/unit/support/TestHost.h"

namespace lumetra {
namespace {

const std::filesystem::path hostileFolder = std::filesystem::path(LUMETRA_SOURCE_DIR) / "tests/fixtures/hostile";

// File names may hold anything but "/" and NUL; the page's title and folder come from them.
const char* const hostilePageNames[] = {
    "q\"uo'te\\back.html",      "--><!--<script>x.html",
    "line\nbreak\r.html",       "ls\xE2\x80\xA8ps\xE2\x80\xA9.html",
    "bad\xFF\xFE\xC0\xAF.html", "a&b<img src=x onerror=alert(1)>.html",
};

TEST(HostileDocuments, PagesHoldOnlyTheirOwnMarkupInBothModes) {
  int documents = 0;
  for (const auto& entry : std::filesystem::directory_iterator(hostileFolder)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".svg" && extension != ".json") continue;
    ++documents;
    cli::LoadedDocument loaded;
    ASSERT_NO_THROW(loaded = cli::loadDocument(entry.path())) << entry.path();
    testing::TestHost host(loaded.document);
    for (bool debug : {false, true}) {
      for (const char* pageName : hostilePageNames) {
        const std::string page = host.exportPage(debug, pageName);
        EXPECT_EQ(fuzz::foreignMarkupIn(page), "")
            << entry.path().filename() << (debug ? " in debug mode" : "") << " as " << pageName;
      }
    }
  }
  EXPECT_EQ(documents, 4);
}

}  // namespace
}  // namespace lumetra
