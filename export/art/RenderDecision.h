// The one place that decides whether an art object becomes canvas statements or a PNG drawn in
// its place, and why. The walker follows it; the list of supported features is made from it.
#pragma once
#include <string>

namespace CanvasExport {

enum class Rendering { Canvas, Raster, Nothing };

// What the walker finds out about an object before drawing it.
struct Appearance {
  int kind = 0;
  bool hasOpacityMask = false;
  int effectCount = 0;  // live effects on the whole object, drop shadows included
  bool hasShadow = false;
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
