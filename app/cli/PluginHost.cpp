#include "app/cli/PluginHost.h"

#include <dlfcn.h>
#include <stdexcept>

namespace lumetra::cli {
namespace {
// The host's reference for the one plug-in it loads.
SPPluginRef const pluginRef = reinterpret_cast<SPPluginRef>(1);
}  // namespace

PluginHost::PluginHost(const std::filesystem::path& library, suites::SuiteRegistry& registry) : registry_(registry) {
  library_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library_ == nullptr) throw std::runtime_error("cannot load plug-in " + library.string() + ": " + dlerror());
  pluginMain_ = reinterpret_cast<PluginMainFunction>(dlsym(library_, "PluginMain"));
  if (pluginMain_ == nullptr) {
    dlclose(library_);
    throw std::runtime_error("plug-in " + library.string() + " has no PluginMain");
  }
}

PluginHost::~PluginHost() {
  if (isStarted_) shutdown();
  dlclose(library_);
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
  return (error ? std::filesystem::current_path() : executable.parent_path()) / "Lumetra.so";
}

}  // namespace lumetra::cli
