// lumetra-smoke-host PLUGIN DOCUMENT PAGE [--left-shift | --right-shift]
//
// Plays the host for Lumetra.aip on Windows (or under Wine): reads a JSON document, loads the
// plug-in with LoadLibrary, sends start-up, the export command for PAGE and shutdown, and checks
// each answer, that the page was written and that every suite was given back. A Shift option
// holds that key down while the export starts. Exits non-zero, saying why (with the plug-in's
// alerts), on any failure.
#define WIN32_LEAN_AND_MEAN
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <windows.h>

#include "app/cli/PluginHost.h"
#include "app/json/JsonReader.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace {
namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

void expectNoError(const char* step, AIErr error) {
  if (error != 0) throw std::runtime_error(std::string(step) + " answered " + resultCodeText(error));
}

// GetKeyState reads the thread's keyboard state, which this sets as a key press would.
void holdKey(int key) {
  BYTE keys[256] = {};
  keys[key] = 0x80;
  keys[VK_SHIFT] = 0x80;
  if (!SetKeyboardState(keys)) throw std::runtime_error("cannot set the keyboard state");
}

void run(const fs::path& plugin, const fs::path& document, const fs::path& page) {
  lumetra::json::ReadResult read = lumetra::json::readDocument(document);
  for (const std::string& warning : read.warnings)
    std::cerr << "warning: " << warning << '\n';
  lumetra::suites::SuiteRegistry registry;
  lumetra::suites::registerAllSuites(registry);
  lumetra::suites::hostContext().document = &read.document;
  {
    lumetra::cli::PluginHost host(plugin, registry);
    expectNoError("start-up", host.startup());
    lumetra::suites::HostContext& context = lumetra::suites::hostContext();
    const size_t alertsBefore = context.alerts.size();
    const AIErr exported = host.exportTo(utf8(page));
    for (size_t i = alertsBefore; i < context.alerts.size(); ++i)
      std::cerr << "alert: " << context.alerts[i] << '\n';
    expectNoError("the export command", exported);
    if (!fs::is_regular_file(page)) throw std::runtime_error("the export wrote no page");
    expectNoError("shutdown", host.shutdown());
  }
  if (registry.outstanding() != 0)
    throw std::runtime_error(std::to_string(registry.outstanding()) + " suites were not released");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring shift = argc == 5 ? argv[4] : L"";
  if ((argc != 4 && argc != 5) || (argc == 5 && shift != L"--left-shift" && shift != L"--right-shift")) {
    std::cerr << "usage: lumetra-smoke-host PLUGIN DOCUMENT PAGE [--left-shift | --right-shift]\n";
    return 2;
  }
  try {
    if (!shift.empty()) holdKey(shift == L"--left-shift" ? VK_LSHIFT : VK_RSHIFT);
    run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "lumetra-smoke-host: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
