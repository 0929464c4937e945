/*
 * Loads the plug-in library, finds its PluginMain and talks to it as a host does. Every message
 * goes through that one entry point, told apart by caller and selector, and carries the registry's
 * basic suite. A successful startup() comes before exportTo(), and the destructor ends the session
 * before it unloads the library.
 */
#include "app/cli/PluginHost.h"

#include <stdexcept>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace lumetra::cli {
namespace {
// The host's reference for the one plug-in it loads.
SPPluginRef const pluginRef = reinterpret_cast<SPPluginRef>(1);

#if defined(_WIN32)
void* loadLibrary(const std::filesystem::path& library) {
  void* const loaded = LoadLibraryW(library.c_str());
  if (loaded == nullptr)
    throw std::runtime_error("cannot load plug-in " + library.string() + ": error " + std::to_string(GetLastError()));
  return loaded;
}
PluginMainFunction entryPoint(void* library) {
  return reinterpret_cast<PluginMainFunction>(
      reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), "PluginMain")));
}
void unloadLibrary(void* library) {
  FreeLibrary(static_cast<HMODULE>(library));
}
#else
void* loadLibrary(const std::filesystem::path& library) {
  // RTLD_NOW makes an unresolved function fail here, with a reason from dlerror(), instead of at
  // its first call in the middle of an export. RTLD_LOCAL keeps the plug-in's symbols from being
  // used by libraries loaded later.
  void* const loaded = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (loaded == nullptr) throw std::runtime_error("cannot load plug-in " + library.string() + ": " + dlerror());
  return loaded;
}
PluginMainFunction entryPoint(void* library) {
  return reinterpret_cast<PluginMainFunction>(dlsym(library, "PluginMain"));
}
void unloadLibrary(void* library) {
  dlclose(library);
}
#endif
}  // namespace

PluginHost::PluginHost(const std::filesystem::path& library, suites::SuiteRegistry& registry)
    : library_(loadLibrary(library)), registry_(registry) {
  pluginMain_ = entryPoint(library_);
  if (pluginMain_ == nullptr) {
    // The destructor does not run when the constructor throws, so the library is released here.
    unloadLibrary(library_);
    throw std::runtime_error("plug-in " + library.string() + " has no PluginMain");
  }
}

PluginHost::~PluginHost() {
  // Shutdown runs code inside the library, so it has to come before the unload. After a failed
  // startup it is not sent.
  if (isStarted_) shutdown();
  unloadLibrary(library_);
}

SPMessageData PluginHost::messageData() {
  return {registry_.basicSuite(), pluginRef, nullptr};
}

AIErr PluginHost::send(const char* caller, const char* selector, void* message) {
  return pluginMain_(caller, selector, message);
}

AIErr PluginHost::startup() {
  SPInterfaceMessage message{messageData()};
  const AIErr error = send(kSPInterfaceCaller, kSPInterfaceStartupSelector, &message);
  isStarted_ = error == 0;
  return error;
}

AIErr PluginHost::shutdown() {
  SPInterfaceMessage message{messageData()};
  // Cleared whatever the plug-in answers, so the destructor does not send a second shutdown.
  isStarted_ = false;
  return send(kSPInterfaceCaller, kSPInterfaceShutdownSelector, &message);
}

AIErr PluginHost::exportTo(const std::string& pagePath) {
  AIFileFormatMessage message;
  message.d = messageData();
  message.option = kFileFormatExport;
  message.filePath = ai::FilePath(ai::UnicodeString(pagePath));
  return send(kCallerAIFileFormat, kSelectorAIGoFileFormat, &message);
}

std::filesystem::path defaultPluginPath() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // The link leads to the running program: /opt/tools/lumetra gives /opt/tools/Lumetra.so. Where
  // it cannot be read, the current folder is used.
  return (error ? std::filesystem::current_path() : executable.parent_path()) / "Lumetra.so";
}

}  // namespace lumetra::cli
