// What the host's suites answer from: the open document and the user's choices for this run.
#pragma once
#include <string>
#include <vector>

#include "app/model/Document.h"

namespace lumetra::suites {

struct MenuItem {
  std::string name;
  std::string group;
  std::string text;
};

struct HostContext {
  model::Document* document = nullptr;
  bool isShiftKeyDown = false;
  bool mayOpenDocuments = false;
  // What the host shows or records on the plug-in's behalf.
  std::vector<std::string> alerts;
  std::vector<MenuItem> menuItems;
  std::vector<std::string> menuGroups;
  std::vector<std::string> fileFormats;
  std::string pluginName;
  // Why the host could not do what the plug-in asked, where the plug-in's answer to the failed
  // call cannot say it (a library the picture renderer needs is missing): the run fails with it.
  std::string failure;
};

// The one context of this host process.
HostContext& hostContext();

}  // namespace lumetra::suites
