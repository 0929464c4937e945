#include "export/art/Patterns.h"

#include "export/art/CanvasSpace.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {

// The tile canvas holds the pattern art with its bottom-left bounds corner at its origin and y
// growing downwards. Mapping tile pixels back through the pattern's placement and the drawing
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
  const PatternEntry* entry = canvas.resources().patterns.find(style.pattern, false);
  if (entry == nullptr) return;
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

}  // namespace CanvasExport
