/*
 * Redirects drawing to a temporary layer by swapping the canvas's context name while a callback
 * writes the content, then writes the call that composites the layer. The script functions behind
 * those calls are written separately, and a flag in the page's resources records that they are
 * used.
 */
#include "export/art/IsolatedGroup.h"

#include <string>

#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {

void drawIsolated(Canvas& canvas, int depth, const std::function<void()>& drawContent) {
  canvas.setStateDepth(depth);
  const std::string outer = canvas.contextName;
  // Nested layers each have a context of their own; siblings share a name.
  const std::string layer = "isolated" + std::to_string(canvas.isolatedLayerCount + 1);
  // The count goes back down after each layer, so a nested layer is isolated2 inside isolated1,
  // while a following sibling is isolated1 again; var allows the redeclaration.
  pageStream << "\n" << indent(depth) << "var " << layer << " = isolatedLayer(" << outer << ");";
  // The layer starts with the context's state, which the mirror holds for this level.
  canvas.contextName = layer;
  ++canvas.isolatedLayerCount;
  // An outline's stored text includes the context name, so reusing one across the switch would
  // draw on the wrong context. Depth -1 matches no real depth and forces a fresh outline.
  canvas.lastOutline.depth = -1;
  drawContent();
  // Returns to this level while the context name is still the layer's, since the levels the
  // content opened belong to that context.
  canvas.setStateDepth(depth);
  --canvas.isolatedLayerCount;
  canvas.contextName = outer;
  canvas.lastOutline.depth = -1;
  pageStream << "\n" << indent(depth) << "drawIsolatedLayer(" << outer << ", " << layer << ");";
  canvas.resources().drawsIsolatedLayers = true;
}

// The composite operation is left out of the copied properties, so the layer draws normally. Alpha
// and shadow already act on the content there, so drawIsolatedLayer neutralises them: an alpha of
// 0.5 applied twice would give 0.25. Its identity transform maps layer pixels one to one.
void writeIsolatedLayerFunctions() {
  pageStream << "\n\n    // A layer canvas of the context's pixels, drawing with the context's state but normally"
             << "\n    function isolatedLayer(ctx) {"
             << "\n      var layer = document.createElement(\"canvas\");"
             << "\n      layer.width = ctx.canvas.width;"
             << "\n      layer.height = ctx.canvas.height;"
             << "\n      var layerCtx = layer.getContext(\"2d\");"
             << "\n      [\"fillStyle\", \"strokeStyle\", \"lineWidth\", \"lineCap\", \"lineJoin\", \"miterLimit\", "
                "\"lineDashOffset\","
             << "\n        \"globalAlpha\", \"font\", \"shadowColor\", \"shadowBlur\", \"shadowOffsetX\", "
                "\"shadowOffsetY\"].forEach(function (name) {"
             << "\n        layerCtx[name] = ctx[name];"
             << "\n      });"
             << "\n      layerCtx.setLineDash(ctx.getLineDash());"
             << "\n      layerCtx.setTransform(ctx.getTransform());"
             << "\n      return layerCtx;"
             << "\n    }"
             << "\n\n    // The layer's pixels onto the context's, with the context's composite operation and clip"
             << "\n    function drawIsolatedLayer(ctx, layerCtx) {"
             << "\n      ctx.save();"
             << "\n      ctx.setTransform(1, 0, 0, 1, 0, 0);"
             << "\n      ctx.globalAlpha = 1;"
             << "\n      ctx.shadowColor = \"transparent\";"
             << "\n      ctx.drawImage(layerCtx.canvas, 0, 0);"
             << "\n      ctx.restore();"
             << "\n    }";
}

}  // namespace CanvasExport
