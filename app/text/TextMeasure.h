// How far text advances in a font, shaped with HarfBuzz on the font files the browser draws it
// with: the resolved face, and for characters it lacks the face fontconfig falls back to.
#pragma once
#include <string_view>
#include <vector>

#include "app/text/FontResolver.h"

namespace lumetra::text {

struct ShapeOptions {
  // The browser drops ligatures and contextual forms where letter spacing is set.
  bool hasLigatures = true;
};

// In the units of size (user units or pixels).
double advanceOf(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options = {});
// One advance per code point, in text order; a ligature's or cluster's advance is on its first
// code point and the others advance by 0.
std::vector<double> characterAdvances(const ResolvedFont& font, double size, std::string_view utf8,
                                      ShapeOptions options = {});

struct VerticalMetrics {
  double ascent = 0;   // above the baseline, positive
  double descent = 0;  // below the baseline, positive
};
VerticalMetrics verticalMetrics(const ResolvedFont& font, double size);

}  // namespace lumetra::text
