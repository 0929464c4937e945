// The plug-in object: registers the "<canvas>" export format and the About item, and runs exports.
#pragma once
#include <string>

#include "host/Plugin.h"
#include "host/ResultCodes.h"

class LumetraPlugin : public Plugin {
 public:
  explicit LumetraPlugin(SPPluginRef pluginRef);
  ~LumetraPlugin() override;

  AIErr StartupPlugin(SPInterfaceMessage* message) override;
  AIErr Message(const char* caller, const char* selector, void* message) override;
  AIErr GoMenuItem(AIMenuMessage* message) override;
  AIErr GoFileFormat(AIFileFormatMessage* message) override;

 private:
  AIErr addAboutMenuItem(SPInterfaceMessage* message);
  AIErr addFileFormat(SPInterfaceMessage* message);

  AIFileFormatHandle fFileFormat = nullptr;
  AIMenuItemHandle fAboutPluginMenu = nullptr;
};

// The export command: one page written to path, then shown. Returns 0.
AIErr exportPage(const std::string& path);

// Texts the host shows for this plug-in.
extern const char* const kAboutText;
