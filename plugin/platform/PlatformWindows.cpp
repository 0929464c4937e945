#if defined(_WIN32)
#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include "host/FilePath.h"
#include "plugin/platform/Platform.h"

namespace platform {

bool isShiftKeyDown() {
  return (GetKeyState(VK_LSHIFT) & 0x8000) != 0;
}

void openPage(const std::string& path) {
  // The path is UTF-8: the 8-bit call reads it in the system's code page, which names only ASCII
  // the same, so any other path goes in UTF-16.
  const bool isAscii = std::all_of(path.begin(), path.end(), [](char c) { return (c & 0x80) == 0; });
  if (isAscii) {
    ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return;
  }
  const std::u16string widePath = ai::FilePath(ai::UnicodeString(path)).GetFullPath().as_UTF16();
  ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(widePath.c_str()), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform
#endif
