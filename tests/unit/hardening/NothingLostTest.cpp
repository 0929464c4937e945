// An export reads its input and writes its page; it must never cost the user a file. Whatever
// happens, the input stays byte for byte as it was and no file in the folder changes but the page
// and the file a rasterize option names. New files (numbered images, the support script when
// missing) may appear.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

using FolderContents = std::map<fs::path, std::string>;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every regular file under the folder (symbolic links as they point), by its relative path.
FolderContents contentsOf(const fs::path& folder) {
  FolderContents contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents[fs::relative(entry.path(), folder)] = readFile(entry.path());
  }
  return contents;
}

// An animated layer, a layer rasterized to logo.png, an embedded image (written as a numbered PNG)
// and masked art the canvas cannot draw (rasterized to a numbered PNG).
constexpr const char* document =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" width="120" height="80">
  <defs><mask id="m"><rect width="60" height="40" fill="white"/></mask></defs>
  <g inkscape:groupmode="layer" inkscape:label="Logo (rasterize: logo);"><circle cx="20" cy="20" r="10" fill="red"/></g>
  <g inkscape:groupmode="layer" inkscape:label="Wheel (origin: center; r-direction: cw);">
    <rect x="60" y="10" width="20" height="20" fill="blue"/></g>
  <g inkscape:groupmode="layer" inkscape:label="Art">
    <rect x="5" y="50" width="30" height="20" fill="green" mask="url(#m)"/>
    <image x="50" y="50" width="4" height="4" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/iZk9HQAAAABJRU5ErkJggg=="/>
  </g>
</svg>
)svg";

class NothingLostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("lumetra-nothing-lost-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    input = folder / "drawing.svg";
    writeFile(input, document);
    // Files an export might be tempted to write over.
    writeFile(folder / "LumetraAnimation.js", "// the user's own copy, maybe of another version\n");
    writeFile(folder / "image1.png", "not really a PNG, but the user's");
    writeFile(folder / "image2.png", "another file of the user's");
    writeFile(folder / "drawing.html", "an older page");
    writeFile(folder / "logo.png", "the last rasterized logo");
    writeFile(folder / "notes.txt", "unrelated");
  }
  void TearDown() override {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  // Runs `lumetra export` on the input after the shell statements given; output and messages go
  // outside the folder. Returns the shell's status.
  int exportTo(const fs::path& page, const std::string& before = "") const {
    const std::string command = before + " '" + LUMETRA_CLI_PATH + "' export '" + input.string() + "' -o '" +
                                page.string() + "' --no-open >/dev/null 2>&1";
    return std::system(command.c_str());
  }

  // Every file that was there before is unchanged, except the ones the export may replace.
  void expectKept(const FolderContents& before, const std::set<fs::path>& mayChange) const {
    const FolderContents after = contentsOf(folder);
    for (const auto& [name, bytes] : before) {
      if (mayChange.count(name) != 0) continue;
      const auto found = after.find(name);
      ASSERT_NE(found, after.end()) << name << " was removed";
      EXPECT_EQ(found->second, bytes) << name << " was changed";
    }
  }

  fs::path folder;
  fs::path input;
};

TEST_F(NothingLostTest, AnExportChangesOnlyThePageAndTheRasterizedFile) {
  const FolderContents before = contentsOf(folder);
  ASSERT_EQ(exportTo(folder / "drawing.html"), 0);
  expectKept(before, {"drawing.html", "logo.png"});
  EXPECT_NE(readFile(folder / "drawing.html"), "an older page");
  EXPECT_EQ(readFile(folder / "logo.png").substr(1, 3), "PNG");
}

// A file-size limit of 512 bytes stops the export in the middle of writing its files: once killed
// by the limit's signal, once with the signal ignored so that the writes fail.
TEST_F(NothingLostTest, AnExportFailingHalfWayKeepsEveryFile) {
  for (const char* limit : {"ulimit -f 1;", "trap '' XFSZ; ulimit -f 1;"}) {
    const FolderContents before = contentsOf(folder);
    exportTo(folder / "drawing.html", limit);
    expectKept(before, {"drawing.html", "logo.png"});
    EXPECT_EQ(readFile(input), document) << limit;
  }
}

// A folder holds the rasterize option's file name: the page is written without that image.
TEST_F(NothingLostTest, ARasterizeFileInTheWayIsNotReplaced) {
  fs::remove(folder / "logo.png");
  fs::create_directories(folder / "logo.png");
  writeFile(folder / "logo.png" / "keep.txt", "inside the folder in the way");
  const FolderContents before = contentsOf(folder);
  exportTo(folder / "drawing.html");
  expectKept(before, {"drawing.html"});
}

TEST_F(NothingLostTest, AnExportThatCannotWriteThePageKeepsEveryFile) {
  const FolderContents before = contentsOf(folder);
  EXPECT_NE(exportTo(folder / "missing-folder" / "page.html"), 0);
  fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (access(folder.c_str(), W_OK) != 0) {  // root may write anyway
    EXPECT_NE(exportTo(folder / "new-page.html"), 0);
  }
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  expectKept(before, {});
}

// A page path that leads to the input by another name (a symbolic or hard link) must not be
// written through: that would replace the drawing with its page.
TEST_F(NothingLostTest, APageThatIsTheInputByAnotherNameIsRefused) {
  fs::create_symlink(input, folder / "link.html");
  fs::create_hard_link(input, folder / "hard.html");
  const FolderContents before = contentsOf(folder);
  for (const fs::path& page : {input, folder / "link.html", folder / "hard.html", folder / "." / "drawing.svg"}) {
    EXPECT_NE(exportTo(page), 0) << page;
    EXPECT_EQ(readFile(input), document) << page;
  }
  expectKept(before, {});
}

}  // namespace
