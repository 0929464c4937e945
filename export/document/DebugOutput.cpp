// Debug-mode sections that describe the document as a whole: the art tree and the closing report.
#include "export/art/ArtKindNames.h"
#include "export/document/Document.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

// Writes one "//" line for each object in a sibling chain, then goes down into its children one
// indent deeper before moving to the next sibling. A null handle ends the loop.
void listArt(AIArtHandle art, int depth) {
  for (; art != nullptr; check(sAIArt->GetArtSibling(art, &art))) {
    short type = kUnknownArt;
    check(sAIArt->GetArtType(art, &type));
    ai::UnicodeString name;
    AIBoolean isDefault = false;
    check(sAIArt->GetArtName(art, name, &isDefault));
    // The name is user text that lands inside the HTML comment writePage holds open, so it goes
    // through commentSafe first.
    pageStream << "\n//" << indent(depth) << artKindName(type) << " (" << type << ")"
               << ": " << commentSafe(name.as_Platform());
    AIArtHandle child = nullptr;
    check(sAIArt->GetArtFirstChild(art, &child));
    if (child != nullptr) listArt(child, depth + 1);
  }
}

}  // namespace

// Lists hidden layers and hidden art too, as nothing here tests visibility, and goes up from layer
// 0, while scanLayers goes down from the last.
void writeArtTree() {
  int32_t count = 0;
  check(sAILayer->CountLayers(&count));
  for (int32_t i = 0; i < count; ++i) {
    AILayerHandle layer = nullptr;
    check(sAILayer->GetNthLayer(i, &layer));
    AIArtHandle first = nullptr;
    check(sAIArt->GetFirstArtOfLayer(layer, &first));
    listArt(first, 0);
  }
}

// Must run after buildFunctions, which settles isAnimated.
void writeDebugReport(Document& document) {
  pageStream << "\n\n<p>This document has been exported in debug mode.</p>";
  if (document.isAnimated) {
    pageStream << "\n<p>To scrub animations, click a Y location to set the time window, then move left/right to "
                  "scrub.</p>";
  }
  document.resources->images.writeImageList();
  document.functions.writeFunctionList();
}

}  // namespace CanvasExport
