// HarfBuzz fonts for font files, opened once per process and scaled in font units.
#pragma once
#include <hb.h>

#include "app/text/FontResolver.h"

namespace lumetra::text {

// Null when the file cannot be read as a font.
hb_font_t* fontFor(const FontFile& file);
// Font units per em of the font's face.
double unitsPerEm(hb_font_t* font);

}  // namespace lumetra::text
