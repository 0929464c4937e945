/*
 * Chooses between canvas statements, a PNG and nothing from an object's appearance. Masks and
 * effects that force a PNG are settled first, whatever the kind; only what passes them is looked
 * up by kind, and a lone drop shadow is then added to that result.
 */
#include "export/art/RenderDecision.h"

#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

RenderingDecision byKind(int kind) {
  switch (kind) {
    case kGroupArt: return {Rendering::Canvas, false, false, "children drawn one level deeper"};
    case kPathArt: return {Rendering::Canvas, false, false, "outline, clip, fill and stroke"};
    case kCompoundPathArt: return {Rendering::Canvas, false, false, "one canvas path of all members"};
    case kPlacedArt: return {Rendering::Canvas, false, false, "drawImage of the linked file"};
    case kRasterArt: return {Rendering::Canvas, false, false, "drawImage of its own pixels, with its own mapping"};
    case kPluginArt: return {Rendering::Canvas, false, false, "its result art, Pathfinder style applied"};
    // A PNG by kind, not by appearance, so isUnsupported stays false, unlike in the early returns
    // of decideRendering.
    case kMeshArt: return {Rendering::Raster, false, false, "gradient meshes have no canvas equivalent"};
    case kTextFrameArt: return {Rendering::Canvas, false, false, "drawn by the text module"};
    case kSymbolArt: return {Rendering::Canvas, false, false, "call of the symbol's function"};
    default: return {Rendering::Nothing, false, false, "kind without drawing"};
  }
}

}  // namespace

RenderingDecision decideRendering(const Appearance& appearance) {
  if (appearance.hasOpacityMask) return {Rendering::Raster, false, true, "opacity masks have no canvas equivalent"};
  // Two effects end here even if one is a drop shadow, so below this line a positive count is
  // exactly 1.
  if (appearance.effectCount > 1) return {Rendering::Raster, false, true, "more than one live effect"};
  if (appearance.effectCount == 1 && !appearance.hasShadow) {
    return {Rendering::Raster, false, true, "a live effect other than a drop shadow"};
  }
  RenderingDecision decision = byKind(appearance.kind);
  // A mesh with one shadow keeps both its PNG and its own reason.
  if (appearance.effectCount == 1 && decision.rendering != Rendering::Raster) {
    decision.drawsShadow = true;
    decision.reason = "a single drop shadow is the context's shadow";
  }
  return decision;
}

}  // namespace CanvasExport
