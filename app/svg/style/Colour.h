#pragma once
// CSS colours as SVG documents write them.

#include <optional>
#include <string_view>

namespace lumetra::svg {

// Components 0 to 1.
struct Rgba {
  double r = 0.0, g = 0.0, b = 0.0, a = 1.0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

struct ParsedColour {
  bool isCurrentColour = false;
  Rgba rgba;  // meaningful unless isCurrentColor
};

// Names, #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba(), hsl(), hsla() and
// currentColor; a trailing icc-color() is ignored. Nothing for anything else.
std::optional<ParsedColour> parseColour(std::string_view text);
std::optional<Rgba> namedColour(std::string_view name);

}  // namespace lumetra::svg
