// Turns a list of sibling art objects into drawing statements for one canvas: back to front, the
// clipping object first, hidden art skipped, each object handed to the handler of its kind.
#pragma once
#include "export/page/Canvas.h"

namespace CanvasExport {

// Draws firstArt and its following siblings; nothing for no art.
void drawArtList(Canvas& canvas, AIArtHandle firstArt, int depth);

// Plug-in art draws its result art; a Pathfinder style waits for the first simple path in it.
void drawPluginArt(Canvas& canvas, AIArtHandle art, int depth);
// A save, the transform that places the definition, the call of its symbol function, a restore.
void drawSymbolInstance(Canvas& canvas, AIArtHandle art, int depth);

}  // namespace CanvasExport
