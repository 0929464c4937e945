// Puts a maker's About items into one shared submenu of the host's About group, so several
// plug-ins of one maker list their items together.
#pragma once
#include "host/suites/BasicSuite.h"

class SDKAboutPluginsHelper {
 public:
  AIErr AddAboutPluginsMenuItem(SPInterfaceMessage* message, const char* companyMenuGroupName, const char* companyName,
                                const char* pluginName, AIMenuItemHandle* menuItem);
};
