// The few calls that differ between the platforms the plug-in ships for.
#pragma once
#include <string>

namespace platform {

// Debug mode is chosen by holding Shift (on Windows the left one) as the export starts.
bool isShiftKeyDown();
// Shows the written page in the default browser.
void openPage(const std::string& path);

}  // namespace platform
