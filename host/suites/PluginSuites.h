// Suites the plug-in shell talks to: its own registration, menus, alerts and file formats.
#pragma once
#include "host/AITypes.h"
#include "host/UnicodeString.h"

// The suites of the kit's base and of its About helper keep their versions on every platform;
// the "AI" suites of a plug-in's own table are numbered by aiSuiteVersion.
constexpr const char* kSPAccessSuite = "SP Access Suite";
constexpr int32_t kSPAccessSuiteVersion = 3;
constexpr const char* kSPPluginsSuite = "SP Plug-ins Suite";
#ifdef __APPLE__
constexpr int32_t kSPPluginsSuiteVersion = 4;
#else
constexpr int32_t kSPPluginsSuiteVersion = 6;
#endif
constexpr const char* kAINotifierSuite = "AI Notifier Suite";
constexpr int32_t kAINotifierSuiteVersion = 4;
constexpr const char* kAIContextSuite = "AI Context Suite";
constexpr int32_t kAIContextSuiteVersion = 8;
constexpr const char* kAIUserSuite = "AI User Suite";
constexpr int32_t kAIUserSuiteVersion = 14;
constexpr const char* kAIFoldersSuite = "AI Folders Suite";
constexpr int32_t kAIFoldersSuiteVersion = 5;
constexpr const char* kAIMenuSuite = "AI Menu Suite";
constexpr int32_t kAIMenuSuiteVersion = 11;
constexpr const char* kAIFileFormatSuite = "AI File Format Suite";
constexpr int32_t kAIFileFormatSuiteVersion = aiSuiteVersion(14);

struct SPAccessSuite {
  // Keeps the plug-in library loaded for as long as the host runs.
  AIErr (*AcquirePlugin)(SPPluginRef plugin);
};

struct SPPluginsSuite {
  AIErr (*SetPluginName)(SPPluginRef plugin, const char* name);
};

struct AINotifierSuite {
  AIErr (*AddNotifier)(SPPluginRef plugin, const char* name, const char* type, AINotifierHandle* notifier);
};

struct AIUserSuite {
  AIErr (*MessageAlert)(const ai::UnicodeString& text);
  // What a host without a keyboard API reports as "Shift held at the start of the export".
  AIErr (*IsShiftKeyDown)(AIBoolean* isDown);
  // False when pages must not be shown (no graphical session, or the user asked not to).
  AIErr (*MayOpenDocuments)(AIBoolean* mayOpen);
  // True when the page is to be written for current browsers rather than in the original format.
  AIErr (*IsModernPageChosen)(AIBoolean* isModern);
};

constexpr const char* kAboutMenuGroup = "About";

struct AIMenuSuite {
  AIErr (*AddMenuItem)(SPPluginRef plugin, const char* itemName, const char* groupName, const ai::UnicodeString& text,
                       AIMenuItemHandle* item);
  // kNotFoundErr when no group of that name exists.
  AIErr (*GetMenuGroup)(const char* groupName, AIMenuGroup* group);
  AIErr (*AddMenuGroupAsSubMenu)(const char* groupName, AIMenuItemHandle parentItem, AIMenuGroup* group);
};

struct PlatformAddFileFormatData {
  int32_t type = 0;
  unsigned char title[256] = {};  // length-prefixed text
  int32_t titleOrder = 0;
  const char* extension = nullptr;
};

struct AIFileFormatSuite {
  AIErr (*AddFileFormat)(SPPluginRef plugin, const char* name, const PlatformAddFileFormatData* data, int32_t options,
                         AIFileFormatHandle* fileFormat);
};

extern const SPAccessSuite* sSPAccess;
extern const SPPluginsSuite* sSPPlugins;
extern const AINotifierSuite* sAINotifier;
extern const void* sAIContext;
extern const AIUserSuite* sAIUser;
extern const void* sAIFolders;
extern const AIFileFormatSuite* sAIFileFormat;
