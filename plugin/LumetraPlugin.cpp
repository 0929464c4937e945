/*
 * Connects the host to the exporter. Startup registers an About item and an export file format;
 * later messages enter through Message, which passes them to the base class and turns exceptions
 * into error codes. GoMenuItem recognises its item by the handle stored at startup, and
 * GoFileFormat checks the chosen path before handing it to exportPage.
 */
#include "plugin/LumetraPlugin.h"

#include <cstring>
#include <string>

#include "host/Error.h"
#include "host/SDKAboutPluginsHelper.h"
#include "host/suites/PluginSuites.h"
#include "plugin/SuiteTable.h"

namespace {
// The export's path buffer: at most 298 bytes of path text and two terminating zeros.
constexpr size_t pathBufferSize = 300;
constexpr size_t maxPathLength = pathBufferSize - 2;

#if defined(_WIN32)
#define LUMETRA_PLATFORM "PC/64"
#elif defined(__APPLE__)
#define LUMETRA_PLATFORM "Mac"
#else
#define LUMETRA_PLATFORM "Linux"
#endif
}  // namespace

const char* const kAboutText = "Lumetra Export Plug-In 1.4 (" LUMETRA_PLATFORM
                               ")\n\n"
                               "Exports artwork as an animated HTML5 canvas page.\n"
                               "Copyright Corvantis. https://www.corvantis.example";

LumetraPlugin::LumetraPlugin(SPPluginRef pluginRef) : Plugin(pluginRef, pluginImportSuites()) {
  std::strncpy(fPluginName, "Lumetra", sizeof fPluginName - 1);
}

LumetraPlugin::~LumetraPlugin() = default;

AIErr LumetraPlugin::StartupPlugin(SPInterfaceMessage* message) {
  AIErr error = Plugin::StartupPlugin(message);
  // Each step runs only if the one before it succeeded, so the first error is the one returned.
  if (error == kNoErr) error = addAboutMenuItem(message);
  if (error == kNoErr) error = addFileFormat(message);
  return error;
}

AIErr LumetraPlugin::addAboutMenuItem(SPInterfaceMessage* message) {
  SDKAboutPluginsHelper aboutPluginsHelper;
  return aboutPluginsHelper.AddAboutPluginsMenuItem(message, "AboutCorvantisPluginsGroupName",
                                                    "About Corvantis Plug-Ins", "Lumetra...", &fAboutPluginMenu);
}

AIErr LumetraPlugin::addFileFormat(SPInterfaceMessage* message) {
  PlatformAddFileFormatData data;
  const char* title = "<canvas>";
  const size_t length = std::strlen(title);
  // Length-prefixed: byte 0 holds 8 for "<canvas>" and the characters start at byte 1; no
  // terminating zero is copied.
  data.title[0] = static_cast<unsigned char>(length);
  std::memcpy(data.title + 1, title, length);
  data.titleOrder = 0;
  data.extension = "html";
  return sAIFileFormat->AddFileFormat(message->d.self, "<canvas>", &data, kFileFormatExport, &fFileFormat);
}

AIErr LumetraPlugin::Message(const char* caller, const char* selector, void* message) {
  AIErr error = kNoErr;
  try {
    error = Plugin::Message(caller, selector, message);
  } catch (const ai::Error& hostError) {
    error = hostError.code();
  } catch (...) {
    // Catches whatever is not a host error, so that no exception from the call above passes into
    // the host.
    error = kCantHappenErr;
  }
  // An unhandled message counts as success and goes unreported; other errors are both reported and
  // returned.
  if (error == kUnhandledMsgErr) return kNoErr;
  if (error != kNoErr) ReportError(error);
  return error;
}

AIErr LumetraPlugin::GoMenuItem(AIMenuMessage* message) {
  if (message->menuItem == fAboutPluginMenu) sAIUser->MessageAlert(ai::UnicodeString(kAboutText));
  return kNoErr;
}

AIErr LumetraPlugin::GoFileFormat(AIFileFormatMessage* message) {
  const std::string fullPath = message->filePath.GetFullPath(false).as_Platform();
  // Requests other than export succeed here without doing anything, even when their path is too
  // long.
  if ((message->option & kFileFormatExport) == 0) return kNoErr;
  // A shortened path (by the buffer, or by a zero byte inside it) would write the page somewhere
  // the user did not choose.
  if (fullPath.size() > maxPathLength || fullPath.find('\0') != std::string::npos) return kPathTooLongErr;
  // The zero fill terminates the path, since memcpy copies only its own bytes: 298 at most, which
  // leaves two zeros.
  char path[pathBufferSize] = {};
  std::memcpy(path, fullPath.data(), fullPath.size());
  return exportPage(path);
}
