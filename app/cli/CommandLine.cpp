// The command line: `lumetra export|watch|layers|check|dump INPUT`, --help, --version.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <vector>

#include "app/cli/Commands.h"
#include "export/page/TextUtilities.h"

namespace lumetra::cli {
namespace {

// "did you mean --no-open?" for an argument close to a known flag or command.
std::string suggestion(const std::string& unknown, const std::vector<std::string>& known) {
  // The leading space lets the result be appended to a message as it is; without a near word it
  // adds nothing.
  const std::string best = CanvasExport::nearestWord(unknown, known);
  return best.empty() ? std::string() : " (did you mean '" + best + "'?)";
}

// The words a hint may offer, kept by hand: a new command or option is suggested only once it is
// listed here. `--list-linked-files` is absent, as it is from the help.
const std::vector<std::string> knownWords = {
    "export",  "watch",     "layers",    "check",    "dump",          "--output",
    "--debug", "--modern",  "--no-open", "--plugin", "--allow-files", "--replace-support-script",
    "--help",  "--version", "--embed",   "--port",   "--out-dir",     "--jobs"};

}  // namespace

// Binds each option to a local variable, lets `parse` fill them, then builds the request of the
// one command given and returns that command's exit code. CLI11 keeps references to these
// variables, so they must stay alive until parsing is over.
int run(int argc, char** argv) {
  CLI::App app{"Lumetra: exports vector artwork as an animated HTML5 canvas page.", "lumetra"};
  app.set_version_flag("--version", std::string("lumetra ") + LUMETRA_VERSION);
  // Exactly one command is required, so a line without one fails in `parse`, and the dispatch at
  // the end can take `dump` as what remains.
  app.require_subcommand(1);

  ExportRequest request;
  std::vector<std::filesystem::path> inputs;
  // Output and plug-in are read as plain strings and copied to the request's optional fields only
  // when not empty, so an unset field still means the default.
  std::string output;
  std::string plugin;
  bool noOpen = false;
  auto* exportCommand = app.add_subcommand("export", "Export a document (.svg, .svgz or .json) as an HTML page");
  exportCommand->add_option("INPUT", inputs, "The document to export (- reads stdin); several with --out-dir")
      ->required();
  exportCommand->add_option("-o,--output", output, "The page to write (default: INPUT with .html; - is stdout)");
  exportCommand->add_flag("--debug", request.isDebug, "Write the debug form of the page (as holding Shift)");
  exportCommand->add_flag(
      "--modern", request.isModern,
      "Write the page for current browsers (exact numbers, dashes, blending, crisp on dense screens)");
  exportCommand->add_flag("--no-open", noOpen, "Do not open the page in the browser");
  exportCommand->add_option("--plugin", plugin, "The plug-in library (default: Lumetra.so beside lumetra)");
  exportCommand
      ->add_option("--allow-files", request.allowedFolders,
                   "Also read image files from DIR and below (repeatable; the drawing's folder always)")
      ->type_name("DIR");
  exportCommand->add_flag("--replace-support-script", request.replacesSupportScript,
                          "Write this version's LumetraAnimation.js over an existing one");
  exportCommand->add_flag("--embed", request.isEmbedded,
                          "Write one self-contained file: support script inline, pictures as data: URLs");
  BatchRequest batch;
  auto* outDir = exportCommand->add_option("--out-dir", batch.folder, "Write one page per input into this folder");
  // Zero is refused on the command line because in `BatchRequest` it stands for "not given", which
  // selects the number of cores.
  exportCommand->add_option("-j,--jobs", batch.jobs, "Exports at a time with --out-dir (default: the cores)")
      ->check(CLI::PositiveNumber);
  // One option names a single page, the other a folder for many, so both together are a usage
  // error. The lookup is by name, so `--output` must have been added before this line.
  outDir->excludes("--output");
  // The empty group hides the flag from the help; `childExportArguments` passes it to child
  // exports.
  exportCommand->add_flag("--list-linked-files", request.isListingLinkedFiles)->group("");

  // The watch options have variables of their own, so the export request above is not touched by
  // them.
  WatchRequest watch;
  std::filesystem::path watchInput;
  std::string watchOutput;
  std::string watchPlugin;
  bool watchNoOpen = false;
  auto* watchCommand =
      app.add_subcommand("watch", "Export, serve the page on 127.0.0.1 and export again on every save");
  watchCommand->add_option("INPUT", watchInput, "The document to watch")->required();
  watchCommand->add_option("-o,--output", watchOutput, "The page to write (default: INPUT with .html)");
  // The range leaves out 0, which in `WatchRequest` means that a free port is picked.
  watchCommand->add_option("--port", watch.port, "The port to serve on (default: a free one)")
      ->check(CLI::Range(1, 65535));
  watchCommand->add_flag("--no-open", watchNoOpen, "Do not open the page in the browser");
  watchCommand->add_flag("--debug", watch.each.isDebug, "Write the debug form of the page (as holding Shift)");
  watchCommand->add_flag("--modern", watch.each.isModern, "Write the page for current browsers (see export)");
  watchCommand->add_option("--plugin", watchPlugin, "The plug-in library (default: Lumetra.so beside lumetra)");
  watchCommand
      ->add_option("--allow-files", watch.each.allowedFolders,
                   "Also read image files from DIR and below (repeatable; the drawing's folder always)")
      ->type_name("DIR");

  std::filesystem::path layersInput;
  auto* layersCommand = app.add_subcommand("layers", "List the top-level layers as the exporter reads their names");
  layersCommand->add_option("INPUT", layersInput, "The document")->required();

  std::vector<std::filesystem::path> checkInputs;
  auto* checkCommand =
      app.add_subcommand("check", "Print only the problems of the documents' layer names; exit 1 when there are any");
  checkCommand->add_option("FILE", checkInputs, "The documents")->required();

  std::filesystem::path dumpInput;
  auto* dumpCommand = app.add_subcommand("dump", "Print the document model as JSON");
  dumpCommand->add_option("INPUT", dumpInput, "The document")->required();
  bool isDumpModern = false;
  dumpCommand->add_flag("--modern", isDumpModern, "The document as imported for the modern page (see export)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    const std::string command = argc > 1 ? argv[1] : "";
    const std::vector<std::string> commands = {"export", "watch", "layers", "check", "dump"};
    const bool isCommand = std::find(commands.begin(), commands.end(), command) != commands.end();
    // A first word that is neither an option nor a command gets a message of its own: `lumetra
    // exprot a.svg` gives "unknown command 'exprot'", with a hint if a known word is near.
    if (!command.empty() && !command.starts_with("-") && !isCommand) {
      message = "unknown command '" + command + "'" + suggestion(command, knownWords);
    } else {
      // The parser's message quotes the argument it rejected, so each argument found in that text
      // is tried for a hint: after `export a.svg --no-opn` the message contains `--no-opn`, which
      // is near `--no-open`.
      for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (message.find(argument) != std::string::npos) message += suggestion(argument, knownWords);
      }
    }
    reportError(message);
    std::cerr << "Run 'lumetra --help' for usage.\n";
    // Returns this program's own usage code, 2, instead of CLI11's error number, so callers can
    // tell a wrong command line from a failed export, which gives 1.
    return exitUsage;
  }

  if (*exportCommand) {
    if (!plugin.empty()) request.plugin = plugin;
    request.mayOpen = !noOpen;
    // Checked before the number of inputs, since a batch takes one or more. The copy is made after
    // plug-in and `mayOpen` are set, so each export of the batch inherits them; its `input` stays
    // empty here and is filled in per job.
    if (*outDir) {
      batch.each = request;
      batch.inputs = inputs;
      return runBatchExport(batch);
    }
    // `INPUT` is required, so a count other than one means several.
    if (inputs.size() != 1) {
      reportError("several inputs need --out-dir DIR");
      return exitUsage;
    }
    request.input = inputs.front();
    if (!output.empty()) request.output = output;
    return runExport(request);
  }
  if (*watchCommand) {
    watch.each.input = watchInput;
    if (!watchOutput.empty()) watch.each.output = watchOutput;
    if (!watchPlugin.empty()) watch.each.plugin = watchPlugin;
    watch.each.mayOpen = !watchNoOpen;
    return runWatch(watch);
  }
  if (*layersCommand) return runLayers(layersInput);
  if (*checkCommand) return runCheck(checkInputs);
  // Reached only for `dump`, as the other four commands have returned above.
  return runDump(dumpInput, isDumpModern);
}

}  // namespace lumetra::cli
