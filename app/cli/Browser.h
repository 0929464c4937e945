// Showing a page or a URL in the user's browser.
#pragma once
#include <string>

namespace lumetra::cli {

// DISPLAY or WAYLAND_DISPLAY is set: there is a desktop to open a browser on.
bool hasGraphicalSession();
// xdg-open, without a shell and not waited for; nothing without a graphical session.
void openInBrowser(const std::string& pageOrUrl);

}  // namespace lumetra::cli
