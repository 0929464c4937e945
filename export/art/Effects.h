// Appearance the canvas expresses differently or not at all: opacity masks, live effects (a single
// drop shadow becomes canvas shadow properties), blending modes and opacity.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// Named after the keys of the effect's parameter dictionary.
struct DropShadow {
  double horz = 0.0;
  double vert = 0.0;
  double blur = 0.0;
  AIColor sclr;  // none until a dictionary names one: drawn black (see colorToRgb)
  double opac = 1.0;
};

struct EffectAnalysis {
  int count = 0;  // live effects applied to the whole object after its paint
  int mode = 0;   // blending mode, 0 normal
  bool hasShadow = false;
  DropShadow shadow;  // of the last drop shadow met
};

// Writes the mask comment when the object has an opacity mask.
bool hasOpacityMask(AIArtHandle art, int depth);
// Names every effect in debug mode.
EffectAnalysis analyzeEffects(AIArtHandle art, int depth);
// A live effect of the art lights a surface (its "lighting" parameter): the browser lights at one
// pixel per unit whatever the screen's density.
bool isLitByFilter(AIArtHandle art);
void writeBlendComment(int mode, int depth);
// The composite operation of a blending mode other than normal, for the level the object is drawn at.
void writeBlendMode(Canvas& canvas, int mode, int depth);
void writeShadow(Canvas& canvas, const DropShadow& shadow, int depth);
// Opacity relative to the enclosing script function's alpha, written when it differs from the mirror.
void writeOpacity(Canvas& canvas, double opacity, int depth);
// The opacity in force around an object at depth: its parent's, or the function's at the top. A
// picture that shows the object's own opacity is drawn at it.
double parentOpacity(const Canvas& canvas, int depth);

const char* blendModeName(int mode);

}  // namespace CanvasExport
