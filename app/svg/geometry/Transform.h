#pragma once
// The transform attribute's list of transform functions.

#include <optional>
#include <string_view>

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

// The product of the listed transforms, or nothing when the text does not
// parse (a browser then ignores the whole attribute).
std::optional<Matrix> parseTransform(std::string_view text);

// The CSS transform property's value ("none", or functions with units such as 45deg and 10px, and
// translateX and the like), or nothing when it does not parse.
std::optional<Matrix> parseCssTransform(std::string_view text);

// The fixed point of transform-origin (keywords, lengths in user units, percentages of the
// reference box, whose origin is the user space's), or nothing when it does not parse. One value
// leaves the other axis at the centre.
std::optional<Point> parseTransformOrigin(std::string_view text, double boxWidth, double boxHeight);

}  // namespace lumetra::svg
