#if defined(__APPLE__)
#include <ApplicationServices/ApplicationServices.h>
#include <spawn.h>
#include <sys/wait.h>

#include "plugin/platform/Platform.h"

extern char** environ;

namespace platform {

bool isShiftKeyDown() {
  return (CGEventSourceFlagsState(kCGEventSourceStateHIDSystemState) & 0x20000) != 0;
}

void openPage(const std::string& path) {
  // Without a shell, so no character of the path is ever interpreted.
  char* const argv[] = {const_cast<char*>("/usr/bin/open"), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) == 0) waitpid(child, nullptr, 0);
}

}  // namespace platform
#endif
