// The suites of the plug-in shell: registration, menus, alerts, file formats.
#include "host/suites/PluginSuites.h"

#include <algorithm>

#include "app/suites/AllSuites.h"
#include "app/suites/HostContext.h"
#include "host/ResultCodes.h"

namespace lumetra::suites {
namespace {

// Menu items and groups are identified by their position in the context's lists, counted from 1.
template <typename Handle>
Handle positionHandle(size_t index) {
  // The number is never an address to read from. Starting at 1 keeps the first entry, index 0,
  // distinct from a null handle.
  return reinterpret_cast<Handle>(index + 1);
}

const SPAccessSuite accessSuite{
    .AcquirePlugin = [](SPPluginRef) -> AIErr { return kNoErr; },
};

const SPPluginsSuite pluginsSuite{
    .SetPluginName = [](SPPluginRef, const char* name) -> AIErr {
      // Copies the text, so the caller's buffer need not outlive the call; a later name replaces
      // this one.
      hostContext().pluginName = name;
      return kNoErr;
    },
};

const AINotifierSuite notifierSuite{
    .AddNotifier = [](SPPluginRef, const char*, const char*, AINotifierHandle* notifier) -> AIErr {
      // The count runs for the whole process and starts at 1, so handles are distinct and not
      // null. The strings passed in are not kept.
      static int notifiers = 0;
      *notifier = reinterpret_cast<AINotifierHandle>(static_cast<uintptr_t>(++notifiers));
      return kNoErr;
    },
};

const AIUserSuite userSuite{
    .MessageAlert = [](const ai::UnicodeString& text) -> AIErr {
      // The alert is only recorded, in order of arrival, and the call returns without waiting for
      // an answer.
      hostContext().alerts.push_back(text.as_UTF8());
      return kNoErr;
    },
    .IsShiftKeyDown = [](AIBoolean* isDown) -> AIErr {
      *isDown = hostContext().isShiftKeyDown;
      return kNoErr;
    },
    .MayOpenDocuments = [](AIBoolean* mayOpen) -> AIErr {
      *mayOpen = hostContext().mayOpenDocuments;
      return kNoErr;
    },
    .IsModernPageChosen = [](AIBoolean* isModern) -> AIErr {
      // Without an open document the answer is false, not an error, so this can be asked before
      // one is set.
      const model::Document* document = hostContext().document;
      *isModern = document != nullptr && document->pageFormat == model::PageFormat::Modern;
      return kNoErr;
    },
};

const AIMenuSuite menuSuite{
    .AddMenuItem = [](SPPluginRef, const char* itemName, const char* groupName, const ai::UnicodeString& text,
                      AIMenuItemHandle* item) -> AIErr {
      auto& items = hostContext().menuItems;
      // Handles are positions, so the list may only grow at its end: removing or reordering items
      // would make handles already given out mean other items.
      items.push_back({itemName, groupName, text.as_UTF8()});
      *item = positionHandle<AIMenuItemHandle>(items.size() - 1);
      return kNoErr;
    },
    .GetMenuGroup = [](const char* groupName, AIMenuGroup* group) -> AIErr {
      const auto& groups = hostContext().menuGroups;
      const auto found = std::find(groups.begin(), groups.end(), groupName);
      // On failure the group is left unwritten, so the caller must look at the result first.
      if (found == groups.end()) return kNotFoundErr;
      *group = positionHandle<AIMenuGroup>(static_cast<size_t>(found - groups.begin()));
      return kNoErr;
    },
    .AddMenuGroupAsSubMenu = [](const char* groupName, AIMenuItemHandle, AIMenuGroup* group) -> AIErr {
      auto& groups = hostContext().menuGroups;
      // Names are not checked for duplicates. A name added twice gets two handles, and
      // GetMenuGroup finds the earlier one. The parent item is not recorded.
      groups.emplace_back(groupName);
      *group = positionHandle<AIMenuGroup>(groups.size() - 1);
      return kNoErr;
    },
};

const AIFileFormatSuite fileFormatSuite{
    .AddFileFormat = [](SPPluginRef, const char* name, const PlatformAddFileFormatData* data, int32_t options,
                        AIFileFormatHandle* fileFormat) -> AIErr {
      // Tested before anything is added, so a refused format leaves the list as it was. Other
      // option bits may be set beside the export one.
      if (data == nullptr || data->extension == nullptr || (options & kFileFormatExport) == 0) return kBadParameterErr;
      auto& formats = hostContext().fileFormats;
      formats.emplace_back(name);
      *fileFormat = positionHandle<AIFileFormatHandle>(formats.size() - 1);
      return kNoErr;
    },
};

}  // namespace

// The registry stores the tables' addresses, which stay valid because the tables are constants at
// namespace scope.
void registerPluginSuites(SuiteRegistry& registry) {
  registry.add(kSPAccessSuite, kSPAccessSuiteVersion, &accessSuite);
  registry.add(kSPPluginsSuite, kSPPluginsSuiteVersion, &pluginsSuite);
  registry.add(kAINotifierSuite, kAINotifierSuiteVersion, &notifierSuite);
  registry.add(kAIUserSuite, kAIUserSuiteVersion, &userSuite);
  registry.add(kAIMenuSuite, kAIMenuSuiteVersion, &menuSuite);
  registry.add(kAIFileFormatSuite, kAIFileFormatSuiteVersion, &fileFormatSuite);
}

}  // namespace lumetra::suites
