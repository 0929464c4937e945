#if defined(__linux__)
#include <fcntl.h>
#include <spawn.h>

#include "host/suites/PluginSuites.h"
#include "plugin/platform/Platform.h"

extern char** environ;

namespace platform {

// Linux has no keyboard state a library can read, so the host application says what counts as Shift.
bool isShiftKeyDown() {
  AIBoolean isDown = false;
  return sAIUser->IsShiftKeyDown(&isDown) == 0 && isDown;
}

void openPage(const std::string& path) {
  AIBoolean mayOpen = false;
  if (sAIUser->MayOpenDocuments(&mayOpen) != 0 || !mayOpen) return;
  // Without a shell, so no character of the path is ever interpreted. Not waited for: some desktops
  // keep xdg-open running as long as the browser.
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace platform
#endif
