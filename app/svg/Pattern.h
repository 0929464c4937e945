#pragma once
// pattern paint servers as host pattern definitions whose art bounds are the tile.

#include "app/svg/PaintServer.h"

#include <optional>

namespace lumetra::svg {

std::optional<ResolvedPaint> patternPaint(ImportContext& context, pugi::xml_node pattern, double opacity,
                                          const PaintTarget& target, bool isStroke);

} // namespace lumetra::svg
