// The suites the kit's base acquires for itself.
#include "host/BaseSuites.h"

#include "host/suites/FilePathSuite.h"
#include "host/suites/PluginSuites.h"

// These pointers are null until Plugin::acquireAll fills them through the table below, and
// releaseAll sets them back to null.
const SPAccessSuite* sSPAccess = nullptr;
const SPPluginsSuite* sSPPlugins = nullptr;
const AINotifierSuite* sAINotifier = nullptr;
const void* sAIContext = nullptr;
const AIUserSuite* sAIUser = nullptr;
const AIFilePathSuite* sAIFilePath = nullptr;
const void* sAIFolders = nullptr;

std::span<const ImportSuite> baseImportSuites() {
  // The table is static because the plug-in keeps the returned span until shutdown, when it walks
  // the entries again to release them. Acquisition follows this order and release reverses it.
  static const ImportSuite table[] = {
      {kSPAccessSuite, kSPAccessSuiteVersion, reinterpret_cast<const void**>(&sSPAccess)},
      {kSPPluginsSuite, kSPPluginsSuiteVersion, reinterpret_cast<const void**>(&sSPPlugins)},
      {kAINotifierSuite, kAINotifierSuiteVersion, reinterpret_cast<const void**>(&sAINotifier)},
      {kAIContextSuite, kAIContextSuiteVersion, &sAIContext},
      {kAIUserSuite, kAIUserSuiteVersion, reinterpret_cast<const void**>(&sAIUser)},
      {kAIFilePathSuite, kAIFilePathSuiteVersion, reinterpret_cast<const void**>(&sAIFilePath)},
      {kAIFoldersSuite, kAIFoldersSuiteVersion, &sAIFolders},
  };
  return table;
}
