// A blended group drawn as a whole, as SVG blends it: its content is drawn on a layer canvas of
// its own, which is then composited onto the canvas with the group's blending mode, so the
// children blend with the backdrop only through the group and not with one another.
#pragma once
#include <functional>

#include "export/page/Canvas.h"

namespace CanvasExport {

// Draws the content (which writes at levels below depth) on a layer and composites it with the
// operation in force at depth.
void drawIsolated(Canvas& canvas, int depth, const std::function<void()>& drawContent);
// The page's isolatedLayer(ctx) and drawIsolatedLayer(ctx, layer) functions.
void writeIsolatedLayerFunctions();

}  // namespace CanvasExport
