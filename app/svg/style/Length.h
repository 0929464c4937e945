#pragma once
// SVG and CSS lengths with their units, resolved to user units (CSS pixels).

#include <optional>
#include <string_view>

namespace lumetra::svg {

enum class LengthUnit { None, Px, Pt, Pc, Mm, Cm, In, Em, Ex, Percent };

struct Length {
  double value = 0.0;
  LengthUnit unit = LengthUnit::None;
  friend bool operator==(const Length&, const Length&) = default;
};

// What relative units are relative to.
struct LengthContext {
  double fontSize = 16.0;
  double percentBase = 0.0;  // the viewport width, height or normalised diagonal
};

std::optional<Length> parseLength(std::string_view text);
double resolveLength(const Length& length, const LengthContext& context);
// The width of the viewport diagonal that percentages of radii and stroke widths
// refer to: sqrt((w² + h²) / 2).
double normalizedDiagonal(double width, double height);

}  // namespace lumetra::svg
