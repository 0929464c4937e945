// How far a stroke reaches: what its sides, joins and caps cover, as they are drawn.
#pragma once
#include <vector>

#include "app/model/Art.h"

namespace lumetra::model {

// The bounds of what the stroke paints along the outline, artwork coordinates; empty for a stroke
// of no width or an outline that paints nothing (a lone point with butt caps).
Rect strokeReach(const Stroke& stroke, const std::vector<Segment>& segments, bool isClosed);

}  // namespace lumetra::model
