// The one entry point the host calls.
#include <cstring>
#include <new>

#include "plugin/LumetraPlugin.h"

namespace {
LumetraPlugin* plugin = nullptr;

bool is(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) AIErr PluginMain(const char* caller, const char* selector,
                                                                   void* message) {
  if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceStartupSelector)) {
    auto* startup = static_cast<SPInterfaceMessage*>(message);
    plugin = new (std::nothrow) LumetraPlugin(startup->d.self);
    if (plugin == nullptr) return kOutOfMemoryErr;
    const AIErr error = plugin->StartupPlugin(startup);
    if (error != kNoErr) {
      plugin->ShutdownPlugin(startup);
      delete plugin;
      plugin = nullptr;
    }
    return error;
  }
  if (plugin == nullptr) return kNoErr;
  if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceShutdownSelector)) {
    const AIErr error = plugin->ShutdownPlugin(static_cast<SPInterfaceMessage*>(message));
    delete plugin;
    plugin = nullptr;
    return error;
  }
  return plugin->Message(caller, selector, message);
}
