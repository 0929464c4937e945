#pragma once
// The transform attribute's list of transform functions.

#include <optional>
#include <string_view>

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

// The product of the listed transforms, or nothing when the text does not
// parse (a browser then ignores the whole attribute).
std::optional<Matrix> parseTransform(std::string_view text);

}  // namespace lumetra::svg
