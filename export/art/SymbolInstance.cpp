#include "export/art/ArtWalker.h"
#include "export/art/CanvasSpace.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// Symbol function coordinates to the coordinates the canvas is drawn in: mirror the y axis, then
// the instance's matrix, then the canvas's mapping.
AIRealMatrix placement(const Canvas& canvas, AIArtHandle art) {
  AIRealMatrix instance;
  sAISymbol->GetSymbolArtTransform(art, &instance);
  const AIRealMatrix mirror{1, 0, 0, -1, 0, 0};
  AIRealMatrix placed;
  check(sAIRealMath->AIRealMatrixConcat(&mirror, &instance, &placed));
  return toCanvasSpace(canvas, placed);
}

}  // namespace

void drawSymbolInstance(Canvas& canvas, AIArtHandle art, int depth) {
  canvas.setStateDepth(depth + 1);
  const std::string lead = "\n" + indent(depth + 1);
  pageStream << lead << canvas.contextName << ".transform(";
  writeMatrix(placement(canvas, art));
  pageStream << ");";
  AIPatternHandle symbol = nullptr;
  sAISymbol->GetSymbolPatternOfSymbolArt(art, &symbol);
  if (const PatternEntry* entry = canvas.resources().patterns.find(symbol, true)) {
    pageStream << lead << entry->name << "(" << canvas.contextName << ");";
  }
  canvas.setStateDepth(depth);
}

}  // namespace CanvasExport
