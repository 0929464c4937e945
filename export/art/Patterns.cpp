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
constexpr double largestTileSide = 4096;

double tilePixels(double size) {
  const double scale = pageFormat.tileScale();
  if (scale == 1 || !(size > 0)) return size;
  return std::clamp(std::ceil(size * scale), 1.0, largestTileSide);
}

}  // namespace

TileCanvas tileCanvas(const AIRealRect& bounds) {
  TileCanvas tile;
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  tile.width = tilePixels(width);
  tile.height = tilePixels(height);
  if (tile.width != width) tile.scaleAcross = tile.width / width;
  if (tile.height != height) tile.scaleDown = tile.height / height;
  return tile;
}

// The tile canvas holds the pattern art with its bottom-left bounds corner at its origin and y
// growing downwards. Mapping tile pixels back through the pattern's placement and the drawing
// canvas's own mapping lays the tiles where the art's pattern lies, upright, whatever the canvas's
// origin or mirroring.
AIRealMatrix tileToCanvas(const Canvas& canvas, const AIPatternStyle& style) {
  AIArtHandle art = nullptr;
  check(sAIPattern->GetPatternArt(style.pattern, &art));
  AIRealRect bounds;
  check(sAIArt->GetArtBounds(art, &bounds));
  const TileCanvas pixels = tileCanvas(bounds);
  AIRealMatrix tile;
  check(sAIRealMath->AIRealMatrixSetIdentity(&tile));
  check(sAIRealMath->AIRealMatrixConcatScale(&tile, 1 / pixels.scaleAcross, 1 / pixels.scaleDown));
  check(sAIRealMath->AIRealMatrixConcatTranslate(&tile, bounds.left, bounds.bottom));
  AIRealMatrix placed;
  check(sAIRealMath->AIRealMatrixConcat(&tile, &style.transform, &placed));
  return toCanvasSpace(canvas, placed);
}

void writePatternFill(Canvas& canvas, const AIPatternStyle& style, int depth) {
  const PatternEntry* entry = canvas.resources().patterns.find(style.pattern, false);
  if (entry == nullptr) return;
  if (pageFormat.placesPatternTiles()) {
    writePlacedPattern(canvas, *entry, tileToCanvas(canvas, style), depth);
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

void writePlacedPattern(Canvas& canvas, const PatternEntry& entry, const AIRealMatrix& tileToSpace, int depth) {
  canvas.currentState().fillStyle = "pattern";
  const std::string lead = "\n" + indent(depth);
  pageStream << lead << "pattern = " << canvas.contextName << ".createPattern(document.getElementById(\"pattern"
             << entry.number << "\"), \"repeat\");";
  pageStream << lead << "pattern.setTransform(new DOMMatrix([";
  writeMatrix(tileToSpace);
  pageStream << "]));";
  pageStream << lead << canvas.contextName << ".fillStyle = pattern;";
}

}  // namespace CanvasExport
