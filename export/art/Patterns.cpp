#include "export/art/Patterns.h"

#include <algorithm>
#include <cmath>

#include "export/art/CanvasSpace.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// Far more than a tile needs on any screen, and far less than a browser refuses.
constexpr int largestTileSide = 4096;

}  // namespace

// The tile canvas holds the pattern art with its bottom-left bounds corner at its origin and y
// growing downwards. Mapping tile units back through the pattern's placement and the drawing
// canvas's own mapping lays the tiles where the art's pattern lies, upright, whatever the canvas's
// origin or mirroring.
AIRealMatrix tileToCanvas(const Canvas& canvas, const AIPatternStyle& style) {
  AIArtHandle art = nullptr;
  check(sAIPattern->GetPatternArt(style.pattern, &art));
  AIRealRect bounds;
  check(sAIArt->GetArtBounds(art, &bounds));
  AIRealMatrix tile;
  check(sAIRealMath->AIRealMatrixSetIdentity(&tile));
  check(sAIRealMath->AIRealMatrixConcatTranslate(&tile, bounds.left, bounds.bottom));
  AIRealMatrix placed;
  check(sAIRealMath->AIRealMatrixConcat(&tile, &style.transform, &placed));
  return toCanvasSpace(canvas, placed);
}

void writePatternFill(Canvas& canvas, const AIPatternStyle& style, int depth) {
  PatternEntry* entry = canvas.resources().patterns.find(style.pattern, false);
  if (entry == nullptr) return;
  if (pageFormat.placesPatternTiles()) {
    AIRealMatrix identity;
    check(sAIRealMath->AIRealMatrixSetIdentity(&identity));
    writePlacedPattern(canvas, *entry, style, identity, depth, false);
    return;
  }
  canvas.currentState().fillStyle = "pattern";
  canvas.setStateDepth(depth + 1);
  const std::string lead = "\n" + indent(depth + 1);
  const std::string& ctx = canvas.contextName;
  pageStream << lead << "pattern = " << ctx << ".createPattern(document.getElementById(\"pattern" << entry->number
             << "\"), \"repeat\");";
  pageStream << lead << ctx << ".transform(";
  writeMatrix(tileToCanvas(canvas, style));
  pageStream << ");";
  pageStream << lead << ctx << ".fillStyle = pattern;";
}

void writePlacedPattern(Canvas& canvas, PatternEntry& entry, const AIPatternStyle& style,
                        const AIRealMatrix& canvasToSpace, int depth, bool isStroke) {
  State& state = canvas.currentState();
  (isStroke ? state.strokeStyle : state.fillStyle) = "pattern";
  const AIRealMatrix tile = tileToCanvas(canvas, style);
  // The tile is drawn with as many pixels per unit as its largest use shows, times the screen's.
  entry.largestUseScale = std::max({entry.largestUseScale, std::hypot(tile.a, tile.b), std::hypot(tile.c, tile.d)});
  AIRealMatrix tileToSpace;
  check(sAIRealMath->AIRealMatrixConcat(&tile, &canvasToSpace, &tileToSpace));
  AIArtHandle art = nullptr;
  check(sAIPattern->GetPatternArt(style.pattern, &art));
  AIRealRect bounds;
  check(sAIArt->GetArtBounds(art, &bounds));
  const std::string lead = "\n" + indent(depth);
  const std::string element = "document.getElementById(\"pattern" + std::to_string(entry.number) + "\")";
  pageStream << lead << "pattern = " << canvas.contextName << ".createPattern(" << element << ", \"repeat\");";
  // The original page's tiles have one pixel per unit.
  if (pageFormat.fitsScreenDensity()) {
    pageStream << lead << "pattern.setTransform(tileTransform(" << element << ", "
               << coordinate(bounds.right - bounds.left) << ", " << coordinate(bounds.top - bounds.bottom) << ", [";
  } else {
    pageStream << lead << "pattern.setTransform(new DOMMatrix([";
  }
  writeMatrix(tileToSpace);
  pageStream << "]));";
  pageStream << lead << canvas.contextName << (isStroke ? ".strokeStyle" : ".fillStyle") << " = pattern;";
}

void writeTileFunctions() {
  pageStream
      << "\n\n    // A tile canvas of the pixels its largest use and the screen show, drawn in units of the pattern"
      << "\n    function fitTile(tile, ctx, width, height, scale) {"
      << "\n      var perUnit = (window.devicePixelRatio || 1) * scale;"
      << "\n      tile.width = Math.min(" << largestTileSide << ", Math.max(1, Math.ceil(width * perUnit - 1e-6)));"
      << "\n      tile.height = Math.min(" << largestTileSide << ", Math.max(1, Math.ceil(height * perUnit - 1e-6)));"
      << "\n      tile.style.width = width + \"px\";"
      << "\n      tile.style.height = height + \"px\";"
      << "\n      ctx.setTransform(tile.width / width, 0, 0, tile.height / height, 0, 0);"
      << "\n    }"
      << "\n\n    // Tile pixels to tile units, then as the matrix places the units"
      << "\n    function tileTransform(tile, width, height, matrix) {"
      << "\n      return new DOMMatrix(matrix).scale(width / tile.width, height / tile.height);"
      << "\n    }";
}

}  // namespace CanvasExport
