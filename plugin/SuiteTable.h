#pragma once
#include <span>

#include "host/Plugin.h"

// The 122 suites the plug-in imports, in the order it asks for them.
std::span<const ImportSuite> pluginImportSuites();
