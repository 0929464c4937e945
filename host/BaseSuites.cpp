// The suites the kit's base acquires for itself.
#include "host/BaseSuites.h"

#include "host/suites/FilePathSuite.h"
#include "host/suites/PluginSuites.h"

const SPAccessSuite* sSPAccess = nullptr;
const SPPluginsSuite* sSPPlugins = nullptr;
const AINotifierSuite* sAINotifier = nullptr;
const void* sAIContext = nullptr;
const AIUserSuite* sAIUser = nullptr;
const AIFilePathSuite* sAIFilePath = nullptr;
const void* sAIFolders = nullptr;

std::span<const ImportSuite> baseImportSuites() {
#ifdef __APPLE__
  constexpr int32_t pluginsVersion = 4;
#else
  constexpr int32_t pluginsVersion = 6;
#endif
  static const ImportSuite table[] = {
      {kSPAccessSuite, 3, reinterpret_cast<const void**>(&sSPAccess)},
      {kSPPluginsSuite, pluginsVersion, reinterpret_cast<const void**>(&sSPPlugins)},
      {kAINotifierSuite, 4, reinterpret_cast<const void**>(&sAINotifier)},
      {kAIContextSuite, 8, &sAIContext},
      {kAIUserSuite, 14, reinterpret_cast<const void**>(&sAIUser)},
      {kAIFilePathSuite, kAIFilePathSuiteVersion, reinterpret_cast<const void**>(&sAIFilePath)},
      {kAIFoldersSuite, 5, &sAIFolders},
  };
  return table;
}
