// The kit's plug-in base: dispatches host messages to overridable handlers, acquires the suites a
// plug-in imports and releases them at shutdown, and reports failing result codes.
#pragma once
#include <map>
#include <span>
#include <string>

#include "host/suites/BasicSuite.h"

struct ImportSuite {
  const char* name;
  int32_t version;
  const void** suite;
};

class Plugin {
 public:
  Plugin(SPPluginRef pluginRef, std::span<const ImportSuite> imports);
  virtual ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  virtual AIErr StartupPlugin(SPInterfaceMessage* message);
  virtual AIErr Message(const char* caller, const char* selector, void* message);
  virtual AIErr GoMenuItem(AIMenuMessage* message);
  virtual AIErr GoFileFormat(AIFileFormatMessage* message);

  AIErr ShutdownPlugin(SPInterfaceMessage* message);
  // Shows an alert for codes that have a message text; the text table is the plug-in's to fill.
  void ReportError(AIErr error);
  SPPluginRef pluginRef() const { return fPluginRef; }

 protected:
  char fPluginName[256] = {};
  std::map<AIErr, std::string> fErrorTexts;

 private:
  AIErr acquireAll(SPBasicSuite* basic, std::span<const ImportSuite> table);
  void releaseAll();

  SPPluginRef fPluginRef;
  std::span<const ImportSuite> fImports;
  SPBasicSuite* fBasic = nullptr;
  // Suites acquired so far, released in reverse at shutdown.
  std::span<const ImportSuite> fAcquiredBase;
  std::span<const ImportSuite> fAcquiredImports;
  AINotifierHandle fAppStartedNotifier = nullptr;
};
