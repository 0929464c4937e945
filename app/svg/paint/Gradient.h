#pragma once
// linearGradient and radialGradient as host gradients.

#include <optional>

#include "app/svg/paint/PaintServer.h"

namespace lumetra::svg {

// Nothing when the gradient cannot be used (the caller then tries the paint's fallback).
std::optional<ResolvedPaint> gradientPaint(ImportContext& context, pugi::xml_node gradient, double opacity,
                                           const PaintTarget& target);

}  // namespace lumetra::svg
