/*
 * Parses a number with an optional unit and converts it to CSS pixels in a second, separate step.
 * The unit is kept until then because em, ex and percentages need a font size or a base that only
 * the caller knows.
 */
#include "app/svg/style/Length.h"

#include <cmath>
#include <string>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

struct UnitName {
  std::string_view name;
  LengthUnit unit;
};

constexpr UnitName unitNames[] = {
    {"px", LengthUnit::Px}, {"pt", LengthUnit::Pt}, {"pc", LengthUnit::Pc},
    {"mm", LengthUnit::Mm}, {"cm", LengthUnit::Cm}, {"in", LengthUnit::In},
    {"em", LengthUnit::Em}, {"ex", LengthUnit::Ex}, {"%", LengthUnit::Percent},
};

std::optional<LengthUnit> unitByName(std::string_view name) {
  // A bare number is valid and has its own unit, while an unknown name gives nothing and makes the
  // whole length invalid.
  if (name.empty()) return LengthUnit::None;
  std::string lowered(name);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  for (const auto& entry : unitNames)
    if (entry.name == lowered) return entry.unit;
  return std::nullopt;
}

}  // namespace

std::optional<Length> parseLength(std::string_view text) {
  Scanner scanner(trim(text));
  const auto value = scanner.number();
  if (!value) return std::nullopt;
  const auto unit = unitByName(scanner.identifier());
  // Anything left after the unit invalidates the text, so a list of lengths must be split before
  // it comes here.
  if (!unit || !scanner.atEnd()) return std::nullopt;
  return Length{*value, *unit};
}

double resolveLength(const Length& length, const LengthContext& context) {
  // Absolute units rest on 96 pixels to the inch: 12pt, 1pc and a sixth of an inch all give 16.
  switch (length.unit) {
    case LengthUnit::None:
    case LengthUnit::Px: return length.value;
    case LengthUnit::Pt: return length.value * 4.0 / 3.0;
    case LengthUnit::Pc: return length.value * 16.0;
    case LengthUnit::Mm: return length.value * 96.0 / 25.4;
    case LengthUnit::Cm: return length.value * 96.0 / 2.54;
    case LengthUnit::In: return length.value * 96.0;
    case LengthUnit::Em: return length.value * context.fontSize;
    // Without font metrics the x-height is taken as half the em, as browsers do.
    case LengthUnit::Ex: return length.value * context.fontSize / 2.0;
    // 50% of a base of 200 gives 100. With the default base of 0, percentages resolve to 0.
    case LengthUnit::Percent: return length.value * context.percentBase / 100.0;
  }
  return length.value;
}

double normalizedDiagonal(double width, double height) {
  // A square viewport gives its own side, 100 by 100 giving 100, and 300 by 400 gives about 353.6.
  return std::sqrt((width * width + height * height) / 2.0);
}

}  // namespace lumetra::svg
