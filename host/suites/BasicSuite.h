// How the host hands suites to a plug-in, and the message records of the entry point.
#pragma once
#include "host/AITypes.h"
#include "host/FilePath.h"

constexpr const char* kSPBasicSuite = "SP Basic Suite";

struct SPBasicSuite {
  // Gives the suite registered under name and version; kSuiteNotFoundErr when the host has none.
  AIErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
  AIErr (*ReleaseSuite)(const char* name, int32_t version);
};

struct SPMessageData {
  SPBasicSuite* basic = nullptr;
  SPPluginRef self = nullptr;
  void* globals = nullptr;
};

struct SPInterfaceMessage {
  SPMessageData d;
};

struct AIMenuMessage {
  SPMessageData d;
  AIMenuItemHandle menuItem = nullptr;
};

// The option word's bits the host sets for a file-format command.
constexpr int32_t kFileFormatRead = 1;
constexpr int32_t kFileFormatExport = 2;

struct AIFileFormatMessage {
  SPMessageData d;
  AIFileFormatHandle fileFormat = nullptr;
  int32_t option = 0;
  ai::FilePath filePath;
};

// Callers and selectors of PluginMain.
constexpr const char* kSPInterfaceCaller = "SP Interface";
constexpr const char* kSPInterfaceStartupSelector = "Startup";
constexpr const char* kSPInterfaceShutdownSelector = "Shutdown";
constexpr const char* kCallerAIMenu = "AI Menu";
constexpr const char* kCallerAIFileFormat = "AI File Format";
constexpr const char* kSelectorAIGoMenuItem = "AI Go";
constexpr const char* kSelectorAIGoFileFormat = "AI Go";

extern "C" {
using PluginMainFunction = AIErr (*)(const char* caller, const char* selector, void* message);
}
