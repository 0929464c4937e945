/*
 * Adds a plug-in's About item to a submenu shared by its maker. The helper acquires the menu and
 * user suites for this one call, finds or creates the submenu, adds the item and releases both
 * suites again. The first error skips the remaining steps and is returned.
 */
#include "host/SDKAboutPluginsHelper.h"

#include <string>

#include "host/ResultCodes.h"
#include "host/suites/PluginSuites.h"

AIErr SDKAboutPluginsHelper::AddAboutPluginsMenuItem(SPInterfaceMessage* message, const char* companyMenuGroupName,
                                                     const char* companyName, const char* pluginName,
                                                     AIMenuItemHandle* menuItem) {
  SPBasicSuite* basic = message->d.basic;
  // Null marks a suite not acquired, which the releases at the end depend on.
  const AIMenuSuite* menu = nullptr;
  const AIUserSuite* user = nullptr;
  AIErr error = basic->AcquireSuite(kAIMenuSuite, kAIMenuSuiteVersion, reinterpret_cast<const void**>(&menu));
  if (error == kNoErr)
    error = basic->AcquireSuite(kAIUserSuite, kAIUserSuiteVersion, reinterpret_cast<const void**>(&user));

  if (error == kNoErr) {
    AIMenuGroup group = nullptr;
    // A failed lookup means that no plug-in has made the group yet, so it is created here rather
    // than reported.
    if (menu->GetMenuGroup(companyMenuGroupName, &group) != kNoErr) {
      const std::string itemName = std::string(companyMenuGroupName) + "MenuItem";
      AIMenuItemHandle companyItem = nullptr;
      error = menu->AddMenuItem(message->d.self, itemName.c_str(), kAboutMenuGroup, ai::UnicodeString(companyName),
                                &companyItem);
      if (error == kNoErr) error = menu->AddMenuGroupAsSubMenu(companyMenuGroupName, companyItem, &group);
    }
    if (error == kNoErr) {
      error =
          menu->AddMenuItem(message->d.self, pluginName, companyMenuGroupName, ai::UnicodeString(pluginName), menuItem);
    }
  }
  // Reached on success and failure alike, in reverse order of acquisition.
  if (user != nullptr) basic->ReleaseSuite(kAIUserSuite, kAIUserSuiteVersion);
  if (menu != nullptr) basic->ReleaseSuite(kAIMenuSuite, kAIMenuSuiteVersion);
  return error;
}
