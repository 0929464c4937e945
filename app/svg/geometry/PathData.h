#pragma once
// The d attribute: every path command, arcs and quadratics as cubics.

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct PathData {
  PathGeometry geometry;
  // Where the data stopped making sense; what came before is kept, as SVG
  // renders a path up to its first error.
  std::optional<std::size_t> errorOffset;
};

PathData parsePathData(std::string_view text);

}  // namespace lumetra::svg
