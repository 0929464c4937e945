#pragma once
// Laid-out text as glyph outlines, for text that clips, and where each character lies, also on
// a path.

#include <optional>

#include "app/svg/text/TextLayout.h"
#include "app/svg/text/TextPath.h"

namespace lumetra::svg {

// Where character i's glyph space (x along its baseline from its origin, y downwards) lies in the
// text's user space; nothing for a character that falls off its path. paths as below.
std::optional<Matrix> characterPlacement(const TextContent& content, const PlacedCharacter& p, std::size_t i,
                                         const std::vector<const PathSampler*>& paths);

// paths[s] is the path of span s's textPath, or null. One geometry per span, in the text's user
// space; characters of hidden spans and those that fall off their path have none.
std::vector<PathGeometry> spanOutlines(const TextContent& content, const std::vector<PlacedCharacter>& placed,
                                       const std::vector<text::ResolvedFont>& fonts,
                                       const std::vector<const PathSampler*>& paths);

}  // namespace lumetra::svg
