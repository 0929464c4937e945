// The one place that decides whether an art object becomes canvas statements or a PNG drawn in
// its place, and why. The walker follows it; the list of supported features is made from it.
#pragma once
#include <string>
#include <string_view>

namespace CanvasExport {

// How the host asks for a picture. The page draws one live effect itself, the drop shadow named
// here, as canvas shadow properties from its parameters (DropShadow in Effects.h names their
// keys). An object with any other live effect is drawn as a PNG of its appearance: the decision
// for "a live effect other than a drop shadow". The host application's side of this is
// app/model/LiveEffects.h.
inline constexpr std::string_view dropShadowEffectName = "Adobe Drop Shadow";
// A picture effect's parameter: not 0 when its filter lights a surface, which the browser does at
// one pixel per unit on any screen, so the picture gets no finer twin for dense screens.
inline constexpr std::string_view filterLightingKey = "lighting";
inline bool isCanvasEffect(std::string_view effectName) {
  return effectName == dropShadowEffectName;
}

enum class Rendering { Canvas, Raster, Nothing };

// What the walker finds out about an object before drawing it.
struct Appearance {
  int kind = 0;
  bool hasOpacityMask = false;
  int effectCount = 0;     // live effects on the whole object, drop shadows included
  bool hasShadow = false;  // one of them is a canvas effect
};

struct RenderingDecision {
  Rendering rendering = Rendering::Nothing;
  // Canvas shadow statements one level deeper. Never for a PNG: it already shows the shadow.
  bool drawsShadow = false;
  // Rasterized for its appearance, which the page names in a comment.
  bool isUnsupported = false;
  const char* reason = "";
};

RenderingDecision decideRendering(const Appearance& appearance);

// The decisions for every art kind and every appearance, as a Markdown table.
std::string supportedFeaturesTable();

}  // namespace CanvasExport
