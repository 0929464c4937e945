#pragma once
// Where each character of a text goes: text chunks started by absolute positions, advances from
// the fonts, spacing, textLength, text-anchor and baselines, as the browser lays SVG text out.

#include <functional>

#include "app/svg/text/TextContent.h"
#include "app/text/FontResolver.h"
#include "app/text/TextMeasure.h"

namespace lumetra::svg {

struct PlacedCharacter {
  Point origin;  // on its baseline, in the text's user space
  double advance = 0;
  double horizontalScale = 1;
  // Starts where the previous character ends, as one drawing of both would place it.
  bool continuesPrevious = false;
  bool isOffPath = false;  // beyond the end of its path, so not drawn
};

// Characters of a row are shaped together as the browser shapes them: within a text chunk, across
// the spans whose fonts agree (without ligatures where letter spacing is set). Each row's
// glyphs, with the row's first character.
void forEachShapedRow(const TextContent& content, const std::vector<text::ResolvedFont>& fonts,
                      const std::function<void(std::size_t first, const std::vector<text::ShapedGlyph>&)>& visit);

// fonts[i] is the font of spans[i].
std::vector<PlacedCharacter> layOutText(const TextContent& content, const std::vector<text::ResolvedFont>& fonts,
                                        const Scope& scope);

}  // namespace lumetra::svg
