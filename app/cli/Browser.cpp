#include "app/cli/Browser.h"

#include <cstdlib>
#include <glib.h>

namespace lumetra::cli {

bool hasGraphicalSession() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

void openInBrowser(const std::string& pageOrUrl) {
  if (!hasGraphicalSession()) return;
  // GLib reaps the child itself, so a long-running command leaves no zombie behind.
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(pageOrUrl.c_str()), nullptr};
  const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
  g_spawn_async(nullptr, argv, nullptr, flags, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace lumetra::cli
