#pragma once
// viewBox and preserveAspectRatio: how a viewport shows its user space.

#include <optional>
#include <string_view>

#include "app/svg/geometry/Geometry.h"

namespace lumetra::svg {

struct ViewBox {
  double x = 0, y = 0, width = 0, height = 0;
};

enum class Align { None, Min, Mid, Max };

struct AspectRatio {
  Align x = Align::Mid;
  Align y = Align::Mid;
  bool isSlice = false;  // "slice" covers the viewport, "meet" fits inside it
};

// Four numbers with a positive width and height, or nothing.
std::optional<ViewBox> parseViewBox(std::string_view text);
std::optional<AspectRatio> parseAspectRatio(std::string_view text);
// Maps the view box onto a viewport of the given size at the origin.
Matrix viewBoxTransform(const ViewBox& box, const AspectRatio& ratio, double width, double height);

}  // namespace lumetra::svg
