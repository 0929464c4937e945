// Loads the plug-in library and talks to it through PluginMain, as the host application would.
#pragma once
#include <filesystem>
#include <string>

#include "app/suites/SuiteRegistry.h"
#include "host/suites/BasicSuite.h"

namespace lumetra::cli {

class PluginHost {
 public:
  // Throws std::runtime_error when the library or its entry point cannot be loaded.
  PluginHost(const std::filesystem::path& library, suites::SuiteRegistry& registry);
  ~PluginHost();
  PluginHost(const PluginHost&) = delete;
  PluginHost& operator=(const PluginHost&) = delete;

  AIErr startup();
  AIErr shutdown();
  AIErr exportTo(const std::string& pagePath);
  AIErr send(const char* caller, const char* selector, void* message);

 private:
  SPMessageData messageData();

  void* library_ = nullptr;
  PluginMainFunction pluginMain_ = nullptr;
  suites::SuiteRegistry& registry_;
  bool isStarted_ = false;
};

// The plug-in beside the running executable.
std::filesystem::path defaultPluginPath();

}  // namespace lumetra::cli
