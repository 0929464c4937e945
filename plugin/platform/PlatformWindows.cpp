#if defined(_WIN32)
#include <shellapi.h>
#include <windows.h>

#include "plugin/platform/Platform.h"

namespace platform {

bool isShiftKeyDown() {
  return (GetKeyState(VK_LSHIFT) & 0x8000) != 0;
}

void openPage(const std::string& path) {
  ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform
#endif
