#pragma once
// Lengths of attributes: user units with viewport percentages, or fractions of a bounding box.

#include <pugixml.hpp>
#include <string_view>

namespace lumetra::svg {

enum class Axis { X, Y, Diagonal };

struct UnitFrame {
  bool isBoundingBox = false;  // numbers and percentages are fractions of the box
  double viewportWidth = 0, viewportHeight = 0;
  double fontSize = 16;
};

// The value of the text, or `fallback` when it is absent or not a length.
double lengthValue(const char* text, double fallback, Axis axis, const UnitFrame& frame);
double lengthAttribute(pugi::xml_node node, const char* name, double fallback, Axis axis, const UnitFrame& frame);
// "objectBoundingBox" or "userSpaceOnUse", with the default given.
bool isBoundingBoxUnits(pugi::xml_node node, const char* attribute, bool byDefault);
bool isBoundingBoxUnits(const char* value, bool byDefault);

}  // namespace lumetra::svg
