// Document text made safe to stand between the double quotes of a script string literal of the
// page: nothing in it can end the literal, the script line or the script element.
#pragma once
#include <string>
#include <string_view>

namespace CanvasExport {

// Backslash and double quote escaped, control characters, U+2028 and U+2029 as escape sequences,
// and "</" and "<!--" broken up so the HTML parser never sees them.
std::string scriptStringContent(std::string_view text);
// A font family as the content of a single-quoted CSS string (quote, backslash and control
// characters escaped the CSS way), itself made safe for the script literal.
std::string fontFamilyContent(std::string_view family);

}  // namespace CanvasExport
