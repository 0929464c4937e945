// The list of supported features, made from the rendering decision itself so it cannot drift.
#include <string>

#include "export/art/ArtKindNames.h"
#include "export/art/RenderDecision.h"
#include "export/page/Resources.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// Each flag counts for one rendering only: drawsShadow for the canvas, isUnsupported for a PNG.
const char* renderingName(const RenderingDecision& decision) {
  switch (decision.rendering) {
    case Rendering::Canvas: return decision.drawsShadow ? "canvas, with canvas shadow" : "canvas";
    case Rendering::Raster: return decision.isUnsupported ? "PNG, with a comment" : "PNG";
    case Rendering::Nothing: return "nothing";
  }
  return "nothing";
}

// The texts go into the cells unescaped, so neither `what` nor a reason may hold a vertical bar or
// a line break.
std::string row(const std::string& what, const Appearance& appearance) {
  const RenderingDecision decision = decideRendering(appearance);
  return "| " + what + " | " + renderingName(decision) + " | " + decision.reason + " |\n";
}

}  // namespace

std::string supportedFeaturesTable() {
  std::string table = "| Art or appearance | Drawn as | Why |\n|---|---|---|\n";
  // Plain appearances, so the kind alone decides; kinds that byKind doesn't list come out as
  // "nothing". A kind above 15 needs a higher bound to appear.
  for (int kind = 0; kind <= 15; ++kind) {
    table += row(std::string(artKindName(kind)) + " (" + std::to_string(kind) + ")", Appearance{kind, false, 0, false});
  }
  // The path kind matters in this row, because a lone shadow passes on to byKind. In the next
  // three rows it merely stands for any art: those decisions return before the kind is read.
  table += row("a path with one drop shadow as its only effect", Appearance{kPathArt, false, 1, true});
  table += row("any art with one other live effect", Appearance{kPathArt, false, 1, false});
  table += row("any art with two or more live effects, drop shadows too", Appearance{kPathArt, false, 2, true});
  table += row("any art with an opacity mask", Appearance{kPathArt, true, 0, false});
  table += row("a gradient mesh with one drop shadow", Appearance{kMeshArt, false, 1, true});
  return table;
}

}  // namespace CanvasExport
