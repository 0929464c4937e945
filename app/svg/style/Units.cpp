/*
 * Turns attribute text into plain doubles and reads the keyword that chooses their units; the node
 * overloads fetch the attribute and pass its text to the text overloads.
 */
#include "app/svg/style/Units.h"

#include <string>

#include "app/svg/style/Length.h"

namespace lumetra::svg {

double lengthValue(const char* text, double fallback, Axis axis, const UnitFrame& frame) {
  // The fallback is returned unscaled, so it must already be a box fraction or user units, as the
  // frame asks.
  if (!text || !*text) return fallback;
  const auto length = parseLength(text);
  if (!length) return fallback;
  // Percentages are divided here, 25% giving 0.25, because the base passed for other units is 0.
  if (frame.isBoundingBox)
    return length->unit == LengthUnit::Percent ? length->value / 100 : resolveLength(*length, {frame.fontSize, 0});
  const double base = axis == Axis::X   ? frame.viewportWidth
                      : axis == Axis::Y ? frame.viewportHeight
                                        : normalizedDiagonal(frame.viewportWidth, frame.viewportHeight);
  return resolveLength(*length, {frame.fontSize, base});
}

double lengthAttribute(pugi::xml_node node, const char* name, double fallback, Axis axis, const UnitFrame& frame) {
  const auto attribute = node.attribute(name);
  return attribute ? lengthValue(attribute.value(), fallback, axis, frame) : fallback;
}

bool isBoundingBoxUnits(const char* value, bool byDefault) {
  if (!value) return byDefault;
  const std::string_view text(value);
  // The match is exact: different case, stray blanks or an empty value give the default.
  if (text == "objectBoundingBox") return true;
  if (text == "userSpaceOnUse") return false;
  return byDefault;
}

bool isBoundingBoxUnits(pugi::xml_node node, const char* attribute, bool byDefault) {
  const auto a = node.attribute(attribute);
  return isBoundingBoxUnits(a ? a.value() : nullptr, byDefault);
}

}  // namespace lumetra::svg
