// The lumetra command as users and scripts call it: output, messages and exit codes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// Runs the built lumetra program as a child process and checks what a caller can observe: the exit
// code, both output streams and the files left on disk. Each test writes its inputs into a scratch
// folder owned by the fixture, passes an argument list to runLumetra and compares the Result with
// the expected text. The streams are captured in files inside that same folder, so they count
// whenever a test lists it.
struct Result {
  // Stays -1 for a run that did not end by exiting, for example one killed by a signal, so it
  // matches no expected code.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing page shows up as a failed
// comparison and not as an exception. Binary mode keeps the bytes as they are.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs lumetra with arguments (no shell), capturing stdout and stderr.
Result runLumetra(const std::vector<std::string>& arguments, const fs::path& folder) {
  // The names are fixed, so each run overwrites the output of the one before; the Result keeps its
  // own copy of the text.
  const fs::path out = folder / "stdout.txt";
  const fs::path err = folder / "stderr.txt";
  const pid_t child = fork();
  // In the child, the standard streams are reopened onto the files before execv, because the
  // program that replaces this process inherits the open descriptors.
  if (child == 0) {
    std::freopen(out.c_str(), "w", stdout);
    std::freopen(err.c_str(), "w", stderr);
    // execv takes pointers to non-const characters, hence the casts. The first entry is the
    // program itself, and the others point into the caller's strings, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(LUMETRA_CLI_PATH)};
    for (const auto& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit ends the child at once, without running exit handlers
    // or going on with the remaining tests in a second process; 127 is also what shells report for
    // a command they cannot find.
    _exit(127);
  }
  int status = 0;
  // Waiting for the child to end comes before reading the files, which would otherwise be
  // incomplete.
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
}

// Gives each test an empty folder and removes it afterwards. Tests may rely on finding nothing
// there but what they and their own runs have written.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the name, so anything left under it is cleared first.
    folder = fs::temp_directory_path() / ("lumetra-cli-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // Replaces a file that is already there. The temporary stream closes at the end of its
  // statement, so the text is on disk before the path is returned. Subfolders in the name must
  // exist beforehand.
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
    return folder / name;
  }
  fs::path folder;
};

// One rectangle from 0,0 to 20,10 in a named group. Its corner at 20,0 is what the page format
// test looks for in the drawing calls.
constexpr const char* smallSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<g id=\"Box\"><rect width=\"20\" height=\"10\" fill=\"red\"/></g></svg>";

TEST_F(CommandLineTest, ExportWritesThePageBesideTheInputAndPrintsItsPath) {
  const fs::path input = write("art.svg", smallSvg);
  const std::string before = readFile(input);
  const Result result = runLumetra({"export", input.string(), "--no-open"}, folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The path and a newline are the whole of stdout, so a script can use the output directly. The
  // page takes the input's name with .html in place of .svg.
  EXPECT_EQ(result.out, (folder / "art.html").string() + "\n");
  EXPECT_TRUE(readFile(folder / "art.html").ends_with("</html>"));
  // The input must come through the export byte for byte.
  EXPECT_EQ(readFile(input), before);
}

// What an earlier, longer page held must not survive in the new one.
TEST_F(CommandLineTest, ExportOverALongerPageLeavesOnlyTheNewPage) {
  const fs::path input = write("art.svg", smallSvg);
  const std::vector<std::string> exportArt{"export", input.string(), "--no-open"};
  ASSERT_EQ(runLumetra(exportArt, folder).exitCode, 0);
  const std::string fresh = readFile(folder / "art.html");
  // 1 << 20 is 1,048,576 characters, far more than the page needs. If the export wrote over the
  // start without cutting the file, the rest of the x's would break the comparison below.
  write("art.html", std::string(1 << 20, 'x'));
  const Result result = runLumetra(exportArt, folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(readFile(folder / "art.html"), fresh);
}

// A page reached through a symbolic link is written where the link leads; the link stays.
TEST_F(CommandLineTest, APageThatIsALinkIsWrittenWhereTheLinkLeads) {
  const fs::path input = write("art.svg", smallSvg);
  fs::create_directories(folder / "pages");
  const fs::path target = write("pages/kept.html", "an older page");
  fs::create_symlink(target, folder / "art.html");
  const Result result = runLumetra({"export", input.string(), "--no-open"}, folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Both checks are needed: replacing the link with a regular file would leave the target holding
  // the older page, while the page would still look right through art.html.
  EXPECT_TRUE(fs::is_symlink(folder / "art.html"));
  EXPECT_TRUE(readFile(target).ends_with("</html>"));
}

// The debug page prints the host's pattern handles; two runs must still write the same page.
TEST_F(CommandLineTest, DebugPageIsTheSameFromRunToRun) {
  const fs::path input =
      write("tiles.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><defs><pattern id=\"checks\" "
            "patternUnits=\"userSpaceOnUse\" width=\"4\" height=\"4\"><rect width=\"2\" height=\"2\"/></pattern></defs>"
            "<g id=\"Tiles\"><rect width=\"40\" height=\"20\" fill=\"url(#checks)\"/></g></svg>");
  // Each run in a folder of its own, since a second run beside the first numbers its images on.
  std::string pages[2];
  for (const int run : {0, 1}) {
    const fs::path page = folder / std::to_string(run) / "tiles.html";
    fs::create_directories(page.parent_path());
    ASSERT_EQ(runLumetra({"export", input.string(), "-o", page.string(), "--no-open", "--debug"}, folder).exitCode, 0);
    pages[run] = readFile(page);
  }
  // Makes sure a pattern handle is really printed. Without it, two equal pages would say nothing
  // about whether handles stay the same between runs.
  EXPECT_NE(pages[0].find("//   Pattern name = checks (1)"), std::string::npos) << pages[0];
  EXPECT_EQ(pages[0], pages[1]);
}

// The choice reaches the plug-in through the host, and a dump keeps it for a later export.
TEST_F(CommandLineTest, ModernPageIsChosenOnTheCommandLineOrInTheDocument) {
  const fs::path input = write("art.svg", smallSvg);
  const fs::path page = folder / "art.html";
  ASSERT_EQ(runLumetra({"export", input.string(), "-o", page.string(), "--no-open", "--modern"}, folder).exitCode, 0);
  // The number of decimals tells the formats apart: the modern page writes 20.000 where the other
  // one writes 20.0.
  EXPECT_NE(readFile(page).find("ctx.lineTo(20.000, 0.000);"), std::string::npos) << readFile(page);

  const Result dump = runLumetra({"dump", "--modern", input.string()}, folder);
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"pageFormat\": \"modern\""), std::string::npos) << dump.out;
  const fs::path json = write("art.json", dump.out);
  // No --modern here, so the format can only come from the dumped JSON.
  ASSERT_EQ(runLumetra({"export", json.string(), "-o", page.string(), "--no-open"}, folder).exitCode, 0);
  EXPECT_NE(readFile(page).find("ctx.lineTo(20.000, 0.000);"), std::string::npos);

  // Exports the SVG again over the same page without the option. The older number format must
  // return, which shows that the earlier choice is not remembered.
  ASSERT_EQ(runLumetra({"export", input.string(), "-o", page.string(), "--no-open"}, folder).exitCode, 0);
  EXPECT_NE(readFile(page).find("ctx.lineTo(20.0, 0.0);"), std::string::npos);
}

// Only the modern page draws dashes, so only it warns of arrays longer than a stroke holds.
TEST_F(CommandLineTest, TheModernPageWarnsOfDashArraysCutToWhatAStrokeHolds) {
  // The first path has 5 entries, within the limit of 6, and must be drawn whole without a
  // warning. The second has 8, so it is cut to 6 and warned about.
  const fs::path input = write("dashes.svg",
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">\n"
                               "<g id=\"Lines\">\n"
                               "<path d=\"M0 5 H40\" stroke=\"#000\" stroke-dasharray=\"8 2 4 2 2\"/>\n"
                               "<path d=\"M0 15 H40\" stroke=\"#000\" stroke-dasharray=\"1 1 2 2 3 3 4 4\"/>\n"
                               "</g>\n</svg>\n");
  const fs::path page = folder / "dashes.html";
  const Result modern = runLumetra({"export", input.string(), "-o", page.string(), "--no-open", "--modern"}, folder);
  EXPECT_EQ(modern.exitCode, 0);
  // Comparing the whole of stderr also proves that the array of 5 entries causes no warning.
  EXPECT_EQ(modern.err, "lumetra: warning: " + input.string() +
                            ": layer \"Lines\": a dash array of 8 entries (1, 1, 2, 2, 3, 3, 4, 4) is drawn with its "
                            "first 6 (1, 1, 2, 2, 3, 3), as many as a stroke holds\n");
  EXPECT_NE(readFile(page).find("ctx.setLineDash([8.000, 2.000, 4.000, 2.000, 2.000]);"), std::string::npos);
  const Result specified = runLumetra({"export", input.string(), "-o", page.string(), "--no-open"}, folder);
  EXPECT_EQ(specified.exitCode, 0);
  EXPECT_EQ(specified.err, "");
}

TEST_F(CommandLineTest, FailuresSayWhatIsWrongAndExitNonZero) {
  const fs::path broken = write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n</svg>");
  const fs::path input = write("art.svg", smallSvg);
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {{"export", (folder / "missing.svg").string(), "--no-open"}, 1, "missing.svg: no such file"},
      {{"export", broken.string(), "--no-open"}, 1, "broken.svg:3:"},
      {{"export", write("notes.txt", "x").string(), "--no-open"}, 1, "unknown document type"},
      {{"export", input.string(), "-o", (folder / "no-folder" / "p.html").string(), "--no-open"},
       1,
       (folder / "no-folder" / "p.html").string() + ": could not write the page: no such folder"},
      {{"export", input.string(), "-o", input.string(), "--no-open"}, 1, "would overwrite the input"},
      {{"export", input.string(), "--no-opn"}, 2, "did you mean '--no-open'?"},
      {{"exprot", input.string()}, 2, "did you mean 'export'?"},
      {{}, 2, "lumetra --help"},
  };
  for (const Case& c : cases) {
    const Result result = runLumetra(c.arguments, folder);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.message << "\n" << result.err;
    EXPECT_NE(result.err.find("lumetra: error: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Nothing may reach stdout on failure, since a caller would take it for the path of a page.
    EXPECT_EQ(result.out, "") << c.message;
  }
  // A drawing that cannot be read must not leave a page behind.
  EXPECT_FALSE(fs::exists(folder / "broken.html"));
}

// Image files come from the drawing's folder and below: one elsewhere (by a relative name, or by a
// link inside the folder) is left out with a warning naming the option, unless that option allows
// its folder. The same holds for files a JSON document links.
TEST_F(CommandLineTest, ImagesOutsideTheDrawingsFolderNeedAllowFiles) {
  const fs::path png = fs::path(LUMETRA_SOURCE_DIR) / "tests/fixtures/svg/red-4x2.png";
  fs::create_directories(folder / "art" / "sub");
  fs::create_directories(folder / "private");
  fs::copy_file(png, folder / "art" / "sub" / "inside.png");
  fs::copy_file(png, folder / "private" / "secret.png");
  // The link lies inside the drawing's folder but leads out of it, so a check of the name alone
  // would let it through.
  fs::create_symlink(folder / "private" / "secret.png", folder / "art" / "link.png");
  const auto image = [](const std::string& href) { return "<image width=\"4\" height=\"2\" href=\"" + href + "\"/>"; };
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"><g id=\"A\">" +
                          image("sub/inside.png") + image("../private/secret.png") + image("link.png") + "</g></svg>";
  const fs::path input = write("art/drawing.svg", svg);
  const fs::path json = write("art/linked.json", R"({"format": "lumetra-document", "version": 1, "layers": [{"title":
      "A", "art": [{"kind": "placed", "image": {"file": "../private/secret.png", "width": 4, "height": 2}}]}]})");
  const std::string warning = "is outside the drawing's folder; left out (--allow-files DIR reads from DIR)";
  struct Case {
    fs::path input;
    std::vector<std::string> allow;
    int leftOut;
  };
  // The SVG has two images that lead to the private folder, one by a relative name and one through
  // the link, and the JSON has one. Allowing that folder must clear all the warnings.
  const Case cases[] = {{input, {}, 2},
                        {input, {"--allow-files", (folder / "private").string()}, 0},
                        {json, {}, 1},
                        {json, {"--allow-files", (folder / "private").string()}, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"export", c.input.string(), "--no-open"};
    arguments.insert(arguments.end(), c.allow.begin(), c.allow.end());
    const Result result = runLumetra(arguments, folder);
    // Leaving an image out is a warning and not a failure, so the page is still written and the
    // exit code stays 0.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    int warnings = 0;
    // Counts how often the warning occurs by searching again from one character past the last
    // match.
    for (size_t at = result.err.find(warning); at != std::string::npos; at = result.err.find(warning, at + 1))
      ++warnings;
    EXPECT_EQ(warnings, c.leftOut) << result.err;
    // replace_extension changes the path it is called on, so it works on a copy of the case's
    // input.
    const std::string page = readFile(fs::path(c.input).replace_extension(".html"));
    // The file name may appear in the page only when nothing was left out, so this checks both
    // directions at once.
    EXPECT_EQ(page.find("secret.png") != std::string::npos, c.leftOut == 0) << page;
  }
  EXPECT_NE(readFile(folder / "art" / "drawing.html").find("sub/inside.png"), std::string::npos);
}

TEST_F(CommandLineTest, HelpAndVersionGoToStdout) {
  const Result help = runLumetra({"--help"}, folder);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("export"), std::string::npos);
  const Result version = runLumetra({"--version"}, folder);
  EXPECT_EQ(version.exitCode, 0);
  // Tied to the program's version number: a move away from 1.4 needs a new value here.
  EXPECT_NE(version.out.find("1.4"), std::string::npos);
}

TEST_F(CommandLineTest, LayersExplainsHowEachNameWasRead) {
  // The first layer is hidden by its style, so it is reported as not exported and its option adds
  // no problem. The second has one good key, r-direction, and three bad entries: r-speed, spin and
  // the bare word. These make up the 3 problems in the last expected line.
  const fs::path input = write(
      "layers.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">"
      "<g inkscape:groupmode=\"layer\" inkscape:label=\"Hidden (t: a);\" style=\"display:none\"><rect width=\"1\" "
      "height=\"1\"/></g>"
      "<g inkscape:groupmode=\"layer\" inkscape:label=\"Wheel (r-direction: cw; r-speed: 2; spin: x; bad);\">"
      "<rect width=\"5\" height=\"5\"/></g></svg>");
  const Result result = runLumetra({"layers", input.string()}, folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Each text is looked for on its own, so the order of the sections is left open. The line breaks
  // and indents inside a text are part of the check.
  for (const char* expected :
       {"function wheel: draws the layer's art", "r-direction: cw\n      the rotation clock",
        "which way the clock runs: forward",
        "r-speed: 2\n      the rotation clock (one turn per iteration)\n      problem: the rotation clock has no "
        "option "
        "\"speed\"",
        "spin: x\n      problem: unknown option", "\"bad\"\n      problem: not one key and one value; ignored",
        "layer \"Hidden (t: a);\"\n  hidden: not exported", "The page is animated; 3 problems."}) {
    EXPECT_NE(result.out.find(expected), std::string::npos) << expected << "\n" << result.out;
  }
}

constexpr const char* layerSvgStart =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">";

// The title goes into the attribute unescaped, so it must not hold double quotes, ampersands or
// less-than signs.
std::string layerSvg(const std::string& title) {
  return std::string(layerSvgStart) + "<g inkscape:groupmode=\"layer\" inkscape:label=\"" + title +
         "\"><rect width=\"5\" height=\"5\"/></g></svg>";
}

TEST_F(CommandLineTest, CheckPrintsOnlyProblemsAndFailsWhenThereAreAny) {
  // Also shows that the short forms r-dir and r-dur are accepted without remark.
  const fs::path clean = write("clean.svg", layerSvg("Wheel (r-dir: cw; r-dur: 2);"));
  const fs::path typo = write("typo.svg", layerSvg("Wheel (r-direcion: cw);"));
  const Result good = runLumetra({"check", clean.string()}, folder);
  EXPECT_EQ(good.exitCode, 0) << good.err;
  EXPECT_EQ(good.out, "");
  // One file with a problem is enough for exit code 1, and the clean file beside it adds no line
  // to the output.
  const Result bad = runLumetra({"check", clean.string(), typo.string()}, folder);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.out, typo.string() +
                         ": layer \"Wheel (r-direcion: cw);\": \"r-direcion: cw\": the rotation clock has no option "
                         "\"direcion\" (did you mean \"r-direction\"?)\n");
  // Problems in a drawing are the command's result and go to stdout, but a file that cannot be
  // read is an error and is named on stderr.
  const Result missing = runLumetra({"check", (folder / "none.svg").string()}, folder);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("none.svg"), std::string::npos);
  // Without any input the command line itself is wrong, hence 2 and not 1.
  EXPECT_EQ(runLumetra({"check"}, folder).exitCode, 2);
}

TEST_F(CommandLineTest, ExportWarnsOnStandardErrorOneLineEach) {
  const fs::path input = write("warn.svg", layerSvg("Wheel (r-dir: cw; r-duration: fast; spin: x);"));
  const Result result = runLumetra({"export", input.string(), "--no-open"}, folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The comparison covers all of stderr: one line for each bad option in the order of the title,
  // and none for the valid r-dir. Each line starts with the input's path.
  EXPECT_EQ(result.err, input.string() +
                            ": layer \"Wheel (r-dir: cw; r-duration: fast; spin: x);\": \"r-duration: fast\": \"fast\" "
                            "is not a number; using 5.00 seconds\n" +
                            input.string() +
                            ": layer \"Wheel (r-dir: cw; r-duration: fast; spin: x);\": \"spin: x\": unknown option\n");
  // The fallback named in the warning must also be the duration the page uses.
  EXPECT_NE(readFile(folder / "warn.html").find("new clock(5.00,"), std::string::npos);
}

TEST_F(CommandLineTest, AForeignSupportScriptIsKeptWithAWarningUnlessReplaced) {
  const fs::path input = write("spin.svg", layerSvg("Wheel (r-dir: cw);"));
  // Stands where the export puts its support script, with content the program does not recognise
  // as its own.
  write("LumetraAnimation.js", "// another version\n");
  const Result kept = runLumetra({"export", input.string(), "--no-open"}, folder);
  EXPECT_EQ(kept.exitCode, 0) << kept.err;
  EXPECT_NE(kept.err.find("is not the support script this version writes"), std::string::npos) << kept.err;
  EXPECT_NE(kept.err.find("--replace-support-script"), std::string::npos);
  // Without the option the file must keep its content, although the page itself is exported.
  EXPECT_EQ(readFile(folder / "LumetraAnimation.js"), "// another version\n");
  const Result replaced = runLumetra({"export", input.string(), "--no-open", "--replace-support-script"}, folder);
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  EXPECT_EQ(replaced.err, "");
  EXPECT_NE(readFile(folder / "LumetraAnimation.js").find("function clock("), std::string::npos);
  // The five are spin.svg, spin.html, LumetraAnimation.js and the two captured streams stdout.txt
  // and stderr.txt. A backup or temporary file from the replacement would make six.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);  // no file left aside
  // Once it is this version's own, it is kept without a word.
  EXPECT_EQ(runLumetra({"export", input.string(), "--no-open"}, folder).err, "");
}

TEST_F(CommandLineTest, AFailedExportPutsTheOldSupportScriptBack) {
  const fs::path input = write("spin.svg", layerSvg("Wheel (r-dir: cw);"));
  write("LumetraAnimation.js", "// another version\n");
  // A directory cannot be overwritten by a file, so writing the page fails even though the drawing
  // is fine and replacing the script was asked for.
  fs::create_directory(folder / "spin.html");  // a folder in the way of the page
  const Result failed = runLumetra({"export", input.string(), "--no-open", "--replace-support-script"}, folder);
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(readFile(folder / "LumetraAnimation.js"), "// another version\n");
  // Neither a backup nor a temporary copy whose name starts with a dot and the script's name may
  // remain after the failure.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".LumetraAnimation")) << entry.path();
}

TEST_F(CommandLineTest, DumpWritesJsonThatExportsToTheSamePage) {
  const fs::path input = write("art.svg", smallSvg);
  const Result dump = runLumetra({"dump", input.string()}, folder);
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  const fs::path json = write("art.json", dump.out);
  ASSERT_EQ(runLumetra({"export", input.string(), "-o", (folder / "a.html").string(), "--no-open"}, folder).exitCode,
            0);
  ASSERT_EQ(runLumetra({"export", json.string(), "-o", (folder / "b.html").string(), "--no-open"}, folder).exitCode, 0);
  std::string fromSvg = readFile(folder / "a.html");
  std::string fromJson = readFile(folder / "b.html");
  // Only the titles (the page names) differ.
  fromSvg.replace(fromSvg.find("<title>a</title>"), 16, "<title>b</title>");
  EXPECT_EQ(fromSvg, fromJson);
}

TEST_F(CommandLineTest, BatchWritesOnePagePerInputAndNamesTheFilesThatFail) {
  const fs::path in = folder / "in";
  fs::create_directories(in);
  // An animated layer, so its page needs the support script. Six inputs like this make several
  // exports of one batch share a single script file.
  const std::string turning =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
      "width=\"20\" height=\"10\"><g inkscape:groupmode=\"layer\" inkscape:label=\"Wheel (r-direction: cw; r-duration: "
      "2);\">"
      "<rect width=\"20\" height=\"10\"/></g></svg>";
  std::vector<std::string> arguments{"export"};
  for (int i = 0; i < 6; ++i) {
    const std::string name = "turning" + std::to_string(i) + ".svg";
    std::ofstream(in / name) << turning;
    arguments.push_back((in / name).string());
  }
  std::ofstream(in / "broken.svg") << "<svg><g";
  arguments.push_back((in / "broken.svg").string());
  std::ofstream(in / "box.svg") << smallSvg;
  arguments.push_back((in / "box.svg").string());
  const fs::path out = folder / "out";
  // -j 3 is given with eight inputs, so the order in which files finish is not something the
  // checks may count on.
  for (const std::string& option : std::vector<std::string>{"--out-dir", out.string(), "-j", "3"})
    arguments.push_back(option);

  const Result result = runLumetra(arguments, folder);
  // One failed file makes the whole batch exit with 1, though the other seven pages are written.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("lumetra: error: " + (in / "broken.svg").string() + ":1:"), std::string::npos)
      << result.err;
  // The match begins at the bracket because the number before it depends on when the file
  // finished.
  EXPECT_NE(result.out.find("] FAILED " + (in / "broken.svg").string() + "\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("8 files: 7 written, 1 failed in "), std::string::npos) << result.out;
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(out))
    written.push_back(entry.path().filename());
  // A directory is listed in no particular order. Sorting makes the comparison stable, and the
  // capital L puts the script first.
  std::sort(written.begin(), written.end());
  // The exact list shows that the animated pages share one script, that the broken input left no
  // page, and that no temporary files remain.
  EXPECT_EQ(written, (std::vector<std::string>{"LumetraAnimation.js", "box.html", "turning0.html", "turning1.html",
                                               "turning2.html", "turning3.html", "turning4.html", "turning5.html"}));
  // Each page as a single export of its input writes it.
  const fs::path single = folder / "single";
  fs::create_directories(single);
  // One page without animation and one with it. Exported alone into another folder, each must have
  // the same bytes as in the batch.
  for (const std::string name : {"box", "turning4"}) {
    EXPECT_NE(result.out.find("] written " + (out / (name + ".html")).string() + "\n"), std::string::npos);
    ASSERT_EQ(
        runLumetra({"export", (in / (name + ".svg")).string(), "-o", (single / (name + ".html")).string(), "--no-open"},
                   folder)
            .exitCode,
        0);
    EXPECT_EQ(readFile(out / (name + ".html")), readFile(single / (name + ".html"))) << name;
  }
}

// Both inputs are called art.svg, and a page in the output folder takes only the file name, so
// both would become out/art.html.
TEST_F(CommandLineTest, BatchRefusesInputsThatWouldWriteOnePage) {
  for (const std::string sub : {"a", "b"}) {
    fs::create_directories(folder / sub);
    std::ofstream(folder / sub / "art.svg") << smallSvg;
  }
  const Result clash = runLumetra({"export", (folder / "a/art.svg").string(), (folder / "b/art.svg").string(),
                                   "--out-dir", (folder / "out").string()},
                                  folder);
  EXPECT_EQ(clash.exitCode, 1);
  EXPECT_NE(clash.err.find("would both write " + (folder / "out/art.html").string()), std::string::npos) << clash.err;
  // The clash must be found before anything is written: not even the output folder may have been
  // made.
  EXPECT_FALSE(fs::exists(folder / "out"));

  const Result several =
      runLumetra({"export", (folder / "a/art.svg").string(), (folder / "b/art.svg").string()}, folder);
  // Leaving out --out-dir is a misuse of the command line and gives 2, whereas the clash above is
  // a well-formed command that cannot be carried out and gives 1.
  EXPECT_EQ(several.exitCode, 2);
  EXPECT_NE(several.err.find("several inputs need --out-dir DIR"), std::string::npos);
}

}  // namespace
