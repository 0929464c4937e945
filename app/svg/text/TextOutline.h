#pragma once
// Laid-out text as glyph outlines, for text the host cannot keep as text: characters set on a
// path, and text that clips.

#include "app/svg/text/TextLayout.h"
#include "app/svg/text/TextPath.h"

namespace lumetra::svg {

// paths[s] is the path of span s's textPath, or null. One geometry per span, in the text's user
// space; characters of hidden spans and those that fall off their path have none.
std::vector<PathGeometry> spanOutlines(const TextContent& content, const std::vector<PlacedCharacter>& placed,
                                       const std::vector<text::ResolvedFont>& fonts,
                                       const std::vector<const PathSampler*>& paths);

}  // namespace lumetra::svg
