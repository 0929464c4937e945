/*
 * Draws plug-in art by walking the children of the result art the plug-in produced. For the one
 * plug-in recognised by name, the group's own path style is left pending on the canvas during the
 * walk, for a path of the result to take.
 */
#include <string>

#include "export/art/ArtWalker.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/ResultCodes.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {
namespace {
constexpr const char* pathfinderPluginName = "Pathfinder Suite";
}

void drawPluginArt(Canvas& canvas, AIArtHandle art, int depth) {
  ai::UnicodeString pluginName;
  sAIPluginGroup->GetPluginArtName(art, pluginName);
  const std::string name = pluginName.as_Platform();
  if (debugMode) pageStream << "\n" << indent(depth) << "// Plug-in art name = " << commentSafe(name);
  const bool isPathfinder = name == pathfinderPluginName;
  if (isPathfinder) {
    AIPathStyle style;
    AIBoolean hasAdvancedFill = false;
    sAIPathStyle->GetPathStyle(art, &style, &hasAdvancedFill);
    AIBoolean isClipping = false;
    sAIPluginGroup->GetPluginArtClipping(art, &isClipping);
    // The clip flag comes from the plug-in group, replacing the one in the path style just read.
    style.clip = isClipping;
    canvas.pendingPathStyle = style;
    // Must be set before drawArtList runs, since the paths that may take the style are drawn
    // there.
    canvas.hasPendingPathStyle = true;
  }
  AIArtHandle result = nullptr;
  AIArtHandle first = nullptr;
  // Without a result, first stays null and drawArtList is still called, so it has to accept a null
  // list.
  if (sAIPluginGroup->GetPluginArtResultArt(art, &result) == kNoErr && result != nullptr) {
    sAIArt->GetArtFirstChild(result, &first);
  }
  drawArtList(canvas, first, depth);
  // The style belongs to this art's result: when no simple path in it took it, it must not paint
  // whatever path the canvas draws next.
  if (isPathfinder) canvas.hasPendingPathStyle = false;
}

}  // namespace CanvasExport
