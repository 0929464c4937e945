// An export reads its input and writes its page; it must never cost the user a file. Whatever
// happens, the input stays byte for byte as it was and no file in the folder changes but the page
// and the file a rasterize option names. New files (numbered images, the support script when
// missing) may appear.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sys/wait.h>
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

// A picture of noise: a PNG far larger than its page.
constexpr const char* noiseDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <defs><filter id="n"><feTurbulence baseFrequency="0.9" numOctaves="3"/></filter></defs>
  <g id="Art"><rect width="200" height="200" filter="url(#n)"/></g>
</svg>
)svg";

// Three pictures the canvas cannot draw, each rendered to a numbered PNG.
constexpr const char* noisyPictures = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="30">
  <defs><filter id="n"><feTurbulence baseFrequency="0.5"/></filter></defs>
  <g id="Art"><rect width="30" height="30" filter="url(#n)"/><rect x="30" width="30" height="30" filter="url(#n)"/>
  <rect x="60" width="30" height="30" filter="url(#n)"/></g>
</svg>
)svg";

class NothingLostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("lumetra-nothing-lost-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    input = folder / "drawing.svg";
    messages = fs::temp_directory_path() / ("lumetra-nothing-lost-" + std::to_string(getpid()) + ".err");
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
    fs::remove(messages);
  }

  // Runs `lumetra export` on the input after the shell statements given; output goes nowhere and
  // messages to `messages`, outside the folder. Returns the shell's status.
  int exportTo(const fs::path& page, const std::string& before = "") const { return exportOf(input, page, before); }
  int exportOf(const fs::path& drawing, const fs::path& page, const std::string& before = "") const {
    const std::string command = "(" + before + " '" + LUMETRA_CLI_PATH + "' export '" + drawing.string() + "' -o '" +
                                page.string() + "' --no-open >/dev/null 2>'" + messages.string() + "')";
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
  fs::path messages;
};

TEST_F(NothingLostTest, AnExportChangesOnlyThePageAndTheRasterizedFile) {
  const FolderContents before = contentsOf(folder);
  ASSERT_EQ(exportTo(folder / "drawing.html"), 0);
  expectKept(before, {"drawing.html", "logo.png"});
  EXPECT_NE(readFile(folder / "drawing.html"), "an older page");
  EXPECT_EQ(readFile(folder / "logo.png").substr(1, 3), "PNG");
}

// A full disk without root: the file-size limit makes a write fail as a full disk does, with its
// signal ignored. Each limit stops a different file; the export then says which and why, exits
// non-zero, and leaves the folder exactly as it was: the earlier page, the replaced logo.png, no
// picture, support script or temporary file of its own.
TEST_F(NothingLostTest, AFullDiskFailsTheExportAndLeavesTheFolderAsItWas) {
  const fs::path noise = fs::temp_directory_path() / ("lumetra-noise-" + std::to_string(getpid()) + ".svg");
  writeFile(noise, noiseDrawing);
  fs::create_directories(folder / "empty");
  struct Case {
    fs::path drawing;
    fs::path page;
    int kilobytes;
    fs::path failing;
    const char* what;
  };
  const Case cases[] = {
      {input, folder / "drawing.html", 1, folder / "drawing.html", "the page"},
      {noise, folder / "drawing.html", 100, folder / "image3.png", "the picture"},
      {input, folder / "empty" / "drawing.html", 1, folder / "empty" / "LumetraAnimation.js", "the support script"},
  };
  for (const Case& c : cases) {
    const FolderContents before = contentsOf(folder);
    const std::string limit = "trap '' XFSZ; ulimit -f " + std::to_string(c.kilobytes) + ";";
    EXPECT_NE(exportOf(c.drawing, c.page, limit), 0) << c.failing;
    EXPECT_EQ(readFile(messages),
              "lumetra: error: " + c.failing.string() + ": could not write " + c.what + ": file too large\n");
    EXPECT_EQ(contentsOf(folder), before) << c.failing;
    EXPECT_TRUE(fs::is_empty(folder / "empty"));
  }
  fs::remove(noise);
}

// The picture renderer's library is opened on the first picture; a broken one found first on the
// library path stands for one that is missing. The export says which library, exits non-zero and
// leaves the folder as it was, instead of going on with empty pictures.
TEST_F(NothingLostTest, AMissingRendererLibraryFailsTheExportAndLeavesTheFolderAsItWas) {
  const fs::path libraries = fs::temp_directory_path() / ("lumetra-no-renderer-" + std::to_string(getpid()));
  fs::create_directories(libraries);
  writeFile(libraries / "librsvg-2.so.2", "not a library");
  const FolderContents before = contentsOf(folder);
  EXPECT_NE(exportTo(folder / "drawing.html", "export LD_LIBRARY_PATH='" + libraries.string() + "';"), 0);
  const std::string messagesText = readFile(messages);
  EXPECT_TRUE(messagesText.starts_with("lumetra: error: cannot load librsvg-2.so.2: ")) << messagesText;
  EXPECT_EQ(contentsOf(folder), before);
  fs::remove_all(libraries);
}

// Killed by the limit's signal while it writes the page, the export cannot clean up: its hidden
// temporary files and the numbered pictures it finished may stay, but every file that was there
// is as it was (logo.png too, which it was to replace).
TEST_F(NothingLostTest, AnExportKilledHalfWayKeepsEveryFile) {
  const FolderContents before = contentsOf(folder);
  EXPECT_NE(exportTo(folder / "drawing.html", "ulimit -f 1;"), 0);
  expectKept(before, {});
  for (const auto& [name, bytes] : contentsOf(folder)) {
    const std::string file = name.filename().string();
    const bool isLeftOver = (file.starts_with(".") && file.ends_with(".tmp")) || file == "image3.png";
    EXPECT_TRUE(before.count(name) != 0 || isLeftOver) << name;
  }
}

// Stopped by a signal in the middle of writing a large page, between two of its writes, the export
// leaves the earlier page whole: never the new page's beginning over the old one's end.
TEST_F(NothingLostTest, AnExportStoppedBetweenTwoWritesLeavesTheEarlierPage) {
  std::string drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\"><g id=\"Many\">";
  for (int i = 0; i < 40000; ++i)
    drawing +=
        "<rect x=\"" + std::to_string(i % 997) + "\" y=\"" + std::to_string(i % 991) + "\" width=\"3\" height=\"2\"/>";
  writeFile(input, drawing + "</g></svg>");
  const std::string earlier = std::string(16 << 20, 'o') + "</html>";
  writeFile(folder / "drawing.html", earlier);
  const pid_t child = fork();
  if (child == 0) {
    execl(LUMETRA_CLI_PATH, LUMETRA_CLI_PATH, "export", input.c_str(), "--no-open", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The page's temporary file holds its first 64 KiB once the first write is done.
  bool isStopped = false;
  for (int wait = 0; wait < 20000 && !isStopped; ++wait) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with(".drawing.html.") && entry.file_size() > 0) {
        kill(child, SIGKILL);
        isStopped = true;
        break;
      }
    }
    if (!isStopped) usleep(100);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(isStopped) << "the export ended before its page was half written";
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(readFile(folder / "drawing.html"), earlier);
}

// Exports running at the same time into one folder each claim their own numbered pictures: no two
// pages show the same file, and every file a page shows is there.
TEST_F(NothingLostTest, ExportsSideBySideNeverShareAPicture) {
  constexpr int exports = 8;
  std::string commands;
  for (int i = 0; i < exports; ++i) {
    const fs::path drawing = folder / ("noise" + std::to_string(i) + ".svg");
    writeFile(drawing, std::string(noisyPictures));
    commands += "'" + std::string(LUMETRA_CLI_PATH) + "' export '" + drawing.string() + "' --no-open >/dev/null & ";
  }
  ASSERT_EQ(std::system((commands + "wait").c_str()), 0);
  std::set<std::string> shown;
  const std::regex source("src=\"(image[0-9]+\\.png)\"");
  for (int i = 0; i < exports; ++i) {
    const std::string page = readFile(folder / ("noise" + std::to_string(i) + ".html"));
    int pictures = 0;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), source); match != std::sregex_iterator();
         ++match, ++pictures) {
      const std::string name = (*match)[1];
      EXPECT_TRUE(shown.insert(name).second) << name << " is shown by two pages";
      EXPECT_EQ(readFile(folder / name).substr(1, 3), "PNG") << name;
    }
    EXPECT_EQ(pictures, 3) << page;
  }
}

// A folder holds the rasterize option's file name: the export fails, and nothing changes.
TEST_F(NothingLostTest, ARasterizeFileInTheWayIsNotReplaced) {
  fs::remove(folder / "logo.png");
  fs::create_directories(folder / "logo.png");
  writeFile(folder / "logo.png" / "keep.txt", "inside the folder in the way");
  const FolderContents before = contentsOf(folder);
  EXPECT_NE(exportTo(folder / "drawing.html"), 0);
  EXPECT_EQ(readFile(messages), "lumetra: error: " + (folder / "logo.png").string() +
                                    ": could not write the picture: a folder is in the way\n");
  EXPECT_EQ(contentsOf(folder), before);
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
