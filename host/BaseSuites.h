#pragma once
#include <span>

#include "host/Plugin.h"

// "SP Access", "SP Plug-ins", "AI Notifier", "AI Context", "AI User", "AI File Path", "AI Folders".
std::span<const ImportSuite> baseImportSuites();
