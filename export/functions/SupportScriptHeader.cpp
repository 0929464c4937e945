/*
 * Writes the opening comment of the support script: its name and version, its purpose and its
 * maker, with the variable parts taken from the product information.
 */
#include "export/functions/SupportScript.h"
#include "export/page/ProductInfo.h"

namespace CanvasExport {

// This part begins without a line break, unlike the clock and path texts, so it fits at the very
// top of the script.
void writeSupportScriptHeader(std::ostream& out) {
  // Each line is a script comment, and the last one is left open for the next part's leading line
  // break.
  out << "// LumetraAnimation.js Version " << versionText << "\n// Animation support for the Lumetra Export Plug-In"
      << "\n// By " << makerName << " (" << makerAddress << ")";
}

}  // namespace CanvasExport
