// How far a stroke reaches: what its sides, joins and caps cover, as they are drawn.
#pragma once
#include <vector>

#include "app/model/Art.h"

namespace lumetra::model {

// Adds to bounds what the stroke paints along the outline, artwork coordinates: nothing for a
// stroke of no width or an outline that paints nothing (a lone point with butt caps). Bounds that
// already hold the outline's own are the quickest: the parts of the stroke that cannot reach
// beyond them are not measured, and the result is the same to the bit.
void includeStrokeReach(Rect& bounds, const Stroke& stroke, const std::vector<Segment>& segments, bool isClosed);

}  // namespace lumetra::model
