// Fonts as Chromium on this system picks them, through fontconfig: the first family of a CSS list
// that is installed (or that fontconfig's strong aliases stand for), generic families through
// the browser's default settings, and the nearest face of that family for weight and slant.
#pragma once
#include <optional>
#include <string>

#include "app/text/FontRequest.h"

namespace lumetra::text {

struct FontFile {
  std::string path;
  int index = 0;
  bool operator==(const FontFile&) const = default;
  auto operator<=>(const FontFile&) const = default;
};

struct ResolvedFont {
  std::string family;  // the installed family's name, as a page's font text asks for it
  FontFile face;
  int weight = 400;
  FontSlant slant = FontSlant::Upright;
};

// The family no list entry matched falls back to the browser's standard font.
ResolvedFont resolveFont(const FontRequest& request);
// The face drawing a character the resolved face lacks; nothing when no installed face has it.
std::optional<FontFile> fallbackFace(const ResolvedFont& font, char32_t character);

}  // namespace lumetra::text
