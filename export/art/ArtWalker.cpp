#include "export/art/ArtWalker.h"

#include <algorithm>
#include <vector>

#include "export/art/ArtKindNames.h"
#include "export/art/Effects.h"
#include "export/art/IsolatedGroup.h"
#include "export/art/Paths.h"
#include "export/art/PlacedArt.h"
#include "export/art/RasterArt.h"
#include "export/art/RasterizedArt.h"
#include "export/art/RenderDecision.h"
#include "export/art/TextFrames.h"
#include "export/page/PageStream.h"
#include "export/page/Resources.h"
#include "export/page/TextUtilities.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {
namespace {

// A failed query leaves these queries at their initial value: the walker reports no host errors,
// and the object is then drawn as that value says (kind 0 draws nothing).
short kindOf(AIArtHandle art) {
  short kind = kUnknownArt;
  sAIArt->GetArtType(art, &kind);
  return kind;
}

bool hasAttribute(AIArtHandle art, int32_t bit) {
  int32_t attributes = 0;
  sAIArt->GetArtUserAttr(art, bit, &attributes);
  return (attributes & bit) != 0;
}

bool isClipping(AIArtHandle art) {
  if (kindOf(art) == kPluginArt) {
    AIBoolean isClip = false;
    sAIPluginGroup->GetPluginArtClipping(art, &isClip);
    return isClip;
  }
  AIPathStyle style;
  AIBoolean hasAdvancedFill = false;
  sAIPathStyle->GetPathStyle(art, &style, &hasAdvancedFill);
  return style.clip;
}

AIArtHandle firstChild(AIArtHandle art) {
  AIArtHandle child = nullptr;
  sAIArt->GetArtFirstChild(art, &child);
  return child;
}

// Siblings in the order they are drawn: the host lists them front to back, so back first, with
// the last clipping object found moved ahead of all of them.
std::vector<AIArtHandle> drawingOrder(AIArtHandle firstArt) {
  std::vector<AIArtHandle> siblings;
  std::ptrdiff_t clip = -1;
  for (AIArtHandle art = firstArt; art != nullptr;) {
    if (isClipping(art)) clip = static_cast<std::ptrdiff_t>(siblings.size());
    siblings.push_back(art);
    AIArtHandle next = nullptr;
    sAIArt->GetArtSibling(art, &next);
    art = next;
  }
  if (clip >= 0) std::rotate(siblings.begin() + clip, siblings.begin() + clip + 1, siblings.end());
  std::reverse(siblings.begin(), siblings.end());
  return siblings;
}

void drawKind(Canvas& canvas, AIArtHandle art, short kind, int depth) {
  switch (kind) {
    case kGroupArt: drawArtList(canvas, firstChild(art), depth + 1); break;
    case kPathArt: drawPath(canvas, art, depth); break;
    case kCompoundPathArt: drawCompoundPath(canvas, art, depth); break;
    case kPlacedArt: drawPlacedArt(canvas, art, depth); break;
    case kRasterArt: drawRasterArt(canvas, art, depth); break;
    case kPluginArt: drawPluginArt(canvas, art, depth); break;
    case kMeshArt: rasterizeArtToNewFile(canvas, art, depth); break;
    case kTextFrameArt: drawTextFrame(canvas, art, depth); break;
    case kSymbolArt: drawSymbolInstance(canvas, art, depth); break;
    // The other kinds have nothing to draw.
    default: break;
  }
}

void drawArt(Canvas& canvas, AIArtHandle art, int depth) {
  if (hasAttribute(art, kArtHidden)) return;
  const short kind = kindOf(art);
  if (isInvisibleOutline(canvas, art, kind)) return;
  ai::UnicodeString name;
  AIBoolean isDefaultName = false;
  sAIArt->GetArtName(art, name, &isDefaultName);
  const bool isNamed = canvas.pushBreadcrumb(name.as_Platform(), depth);
  Appearance appearance;
  appearance.kind = kind;
  appearance.hasOpacityMask = hasOpacityMask(art, depth);
  const EffectAnalysis effects = analyzeEffects(art, depth);
  appearance.effectCount = effects.count;
  appearance.hasShadow = effects.hasShadow;
  const RenderingDecision decision = decideRendering(appearance);
  const bool blends = effects.mode != 0 && pageFormat.drawsBlendModes();
  if (effects.mode != 0 && !blends) writeBlendComment(effects.mode, depth);
  // A shadow or a blend holds for this object alone: a level of its own, which the next
  // sibling's restore ends.
  const bool raises = decision.drawsShadow || blends;
  const int d = raises ? depth + 1 : depth;
  // A level that an earlier sibling left raised (a rotated gradient's transform) must not become
  // this object's level: its transform would move this object too.
  if (raises) canvas.setStateDepth(depth);
  canvas.setStateDepth(d);
  if (decision.drawsShadow) writeShadow(canvas, effects.shadow, d);
  if (blends) writeBlendMode(canvas, effects.mode, d);
  // A PNG shows the object's own opacity already, so it is drawn at its parent's.
  AIReal opacity = parentOpacity(canvas, depth);
  if (decision.rendering != Rendering::Raster) sAIBlendStyle->GetOpacity(art, &opacity);
  if (decision.isUnsupported) {
    pageStream << "\n" << indent(d) << "// This unsupported artwork has been rasterized";
    writeOpacity(canvas, opacity, d);
    rasterizeArtToNewFile(canvas, art, d);
  } else {
    writeOpacity(canvas, opacity, d);
    if (debugMode) pageStream << "\n" << indent(d) << "// Art type = " << artKindName(kind) << " (" << kind << ")";
    // A group blends as a whole; its children would otherwise blend with one another too.
    if (blends && kind == kGroupArt) {
      drawIsolated(canvas, d, [&] { drawKind(canvas, art, kind, d); });
    } else {
      drawKind(canvas, art, kind, d);
    }
  }
  if (isNamed) canvas.popBreadcrumb();
}

}  // namespace

void drawArtList(Canvas& canvas, AIArtHandle firstArt, int depth) {
  for (AIArtHandle art : drawingOrder(firstArt))
    drawArt(canvas, art, depth);
}

}  // namespace CanvasExport
