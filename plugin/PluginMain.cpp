// The one entry point the host calls.
#include <cstring>
#include <new>

#include "plugin/LumetraPlugin.h"

namespace {
// The one plug-in object, created at startup and deleted at shutdown or when startup fails. While
// it is null, messages other than startup are answered without reaching any object.
LumetraPlugin* plugin = nullptr;

// Compares the characters, since the host's strings need not share an address with the constants
// here. Both must be non-null, as strcmp requires.
bool is(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}
}  // namespace

// The only symbol the library exports.
#if defined(_WIN32)
#define PLUGIN_ENTRY __declspec(dllexport)
#else
// Keeps the entry point visible even when the library is built with hidden symbols by default.
#define PLUGIN_ENTRY __attribute__((visibility("default")))
#endif

// C linkage keeps the name unmangled, so it matches the "PluginMain" text that piplBytes writes
// into the property list.
extern "C" PLUGIN_ENTRY AIErr PluginMain(const char* caller, const char* selector, void* message) {
  if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceStartupSelector)) {
    auto* startup = static_cast<SPInterfaceMessage*>(message);
    // The nothrow form turns lack of memory into a null pointer, so it comes back to the host as
    // an error code and not as an exception crossing a C interface.
    plugin = new (std::nothrow) LumetraPlugin(startup->d.self);
    if (plugin == nullptr) return kOutOfMemoryErr;
    const AIErr error = plugin->StartupPlugin(startup);
    // A failed startup is undone at once: the object gets its shutdown call, then goes away. The
    // host receives the startup error, and the result of that shutdown is dropped.
    if (error != kNoErr) {
      plugin->ShutdownPlugin(startup);
      delete plugin;
      plugin = nullptr;
    }
    return error;
  }
  // Reached before startup, after shutdown and after a failed startup. A shutdown message arriving
  // then also succeeds and does nothing.
  if (plugin == nullptr) return kNoErr;
  if (is(caller, kSPInterfaceCaller) && is(selector, kSPInterfaceShutdownSelector)) {
    // The result is kept in a local because the object is deleted before returning, whether or not
    // its shutdown succeeded.
    const AIErr error = plugin->ShutdownPlugin(static_cast<SPInterfaceMessage*>(message));
    delete plugin;
    plugin = nullptr;
    return error;
  }
  return plugin->Message(caller, selector, message);
}
