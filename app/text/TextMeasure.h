// How far text advances in a font, shaped with HarfBuzz on the font files the browser draws it
// with: the resolved face, and for characters it lacks the face fontconfig falls back to.
#pragma once
#include <hb.h>
#include <string_view>
#include <vector>

#include "app/text/FontResolver.h"

namespace lumetra::text {

struct ShapeOptions {
  // The browser drops ligatures and contextual forms where letter spacing is set.
  bool hasLigatures = true;
};

// One glyph of shaped text: its face, its id and its origin from the text's start (x along the
// baseline, y upwards), in the units of size, and the code point that starts its cluster.
struct ShapedGlyph {
  hb_font_t* font = nullptr;
  hb_codepoint_t glyph = 0;
  double x = 0, y = 0;
  double advance = 0;
  size_t character = 0;
};
std::vector<ShapedGlyph> shapeText(const ResolvedFont& font, double size, std::string_view utf8,
                                   ShapeOptions options = {});

// In the units of size (user units or pixels).
double advanceOf(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options = {});
// One advance per code point, in text order; a ligature's or cluster's advance is on its first
// code point and the others advance by 0.
std::vector<double> characterAdvances(const ResolvedFont& font, double size, std::string_view utf8,
                                      ShapeOptions options = {});

// Where the glyphs' ink lies around the text's origin, y upwards; empty for blanks only.
struct InkBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool isEmpty = true;
};
InkBox inkBox(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options = {});

struct VerticalMetrics {
  double ascent = 0;   // above the baseline, positive
  double descent = 0;  // below the baseline, positive
  double xHeight = 0;
};
VerticalMetrics verticalMetrics(const ResolvedFont& font, double size);

}  // namespace lumetra::text
