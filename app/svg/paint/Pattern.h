#pragma once
// pattern paint servers as host pattern definitions whose art bounds are the tile.

#include <optional>

#include "app/svg/paint/PaintServer.h"

namespace lumetra::svg {

// Fills and strokes alike: the shape is drawn as a picture (see ShapeArt).
std::optional<ResolvedPaint> patternPaint(ImportContext& context, pugi::xml_node pattern, double opacity,
                                          const PaintTarget& target);

}  // namespace lumetra::svg
