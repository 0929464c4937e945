/*
 * Runs a plug-in's life between startup and shutdown. Startup acquires the base suites, then the
 * plug-in's own imports, and only then names the plug-in and adds its notifier, since those steps
 * call through the base suites. Messages are routed by caller and selector to virtual handlers,
 * and shutdown gives the suites back.
 */
#include "host/Plugin.h"

#include <cstdio>
#include <cstring>

#include "host/BaseSuites.h"
#include "host/Error.h"
#include "host/suites/PluginSuites.h"

Plugin::Plugin(SPPluginRef pluginRef, std::span<const ImportSuite> imports)
    : fPluginRef(pluginRef), fImports(imports) {}

Plugin::~Plugin() = default;

AIErr Plugin::acquireAll(SPBasicSuite* basic, std::span<const ImportSuite> table) {
  for (const ImportSuite& entry : table) {
    const AIErr error = basic->AcquireSuite(entry.name, entry.version, entry.suite);
    // A null slot tells releaseAll that there is nothing to release for this entry.
    if (error != kNoErr) {
      *entry.suite = nullptr;
      return error;
    }
  }
  return kNoErr;
}

AIErr Plugin::StartupPlugin(SPInterfaceMessage* message) {
  fBasic = message->d.basic;
  const auto base = baseImportSuites();
  AIErr error = acquireAll(fBasic, base);
  // The table is recorded even after a failure, so that shutdown can release the entries acquired
  // before it.
  fAcquiredBase = base;
  if (error == kNoErr) {
    error = acquireAll(fBasic, fImports);
    fAcquiredImports = fImports;
  }
  if (error != kNoErr) return error;

  if ((error = sSPPlugins->SetPluginName(fPluginRef, fPluginName)) != kNoErr) return error;
  if ((error = sSPAccess->AcquirePlugin(fPluginRef)) != kNoErr) return error;
  // A name of at most 255 characters, the 21 of the suffix and the zero need 277 bytes, so 300
  // hold them.
  char notifierName[300];
  std::snprintf(notifierName, sizeof notifierName, "%s App Started Notifier", fPluginName);
  return sAINotifier->AddNotifier(fPluginRef, notifierName, "AI Application Started Notifier", &fAppStartedNotifier);
}

void Plugin::releaseAll() {
  if (fBasic == nullptr) return;
  // Imports go before the base suites, the reverse of startup. Each table is cleared afterwards,
  // so a second call releases nothing.
  for (auto* table : {&fAcquiredImports, &fAcquiredBase}) {
    for (auto entry = table->rbegin(); entry != table->rend(); ++entry) {
      if (*entry->suite != nullptr) {
        fBasic->ReleaseSuite(entry->name, entry->version);
        *entry->suite = nullptr;
      }
    }
    *table = {};
  }
}

AIErr Plugin::ShutdownPlugin(SPInterfaceMessage*) {
  releaseAll();
  return kNoErr;
}

AIErr Plugin::Message(const char* caller, const char* selector, void* message) {
  const auto is = [](const char* a, const char* b) { return std::strcmp(a, b) == 0; };
  // Both selectors have the same text, so the caller is what tells the two messages apart.
  if (is(caller, kCallerAIMenu) && is(selector, kSelectorAIGoMenuItem)) {
    return GoMenuItem(static_cast<AIMenuMessage*>(message));
  }
  if (is(caller, kCallerAIFileFormat) && is(selector, kSelectorAIGoFileFormat)) {
    return GoFileFormat(static_cast<AIFileFormatMessage*>(message));
  }
  return kUnhandledMsgErr;
}

AIErr Plugin::GoMenuItem(AIMenuMessage*) {
  return kUnhandledMsgErr;
}

AIErr Plugin::GoFileFormat(AIFileFormatMessage*) {
  return kUnhandledMsgErr;
}

void Plugin::ReportError(AIErr error) {
  const auto text = fErrorTexts.find(error);
  // Startup may have failed before the user suite was acquired, in which case no alert can be
  // shown.
  if (text != fErrorTexts.end() && sAIUser != nullptr) {
    sAIUser->MessageAlert(ai::UnicodeString(text->second));
  }
}
