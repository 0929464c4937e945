#pragma once
// Filters, clip paths and masks on spans inside a text: the characters of such a span are made
// into art of their own, which carries the span's effects.

#include <memory>
#include <vector>

#include "app/svg/text/TextContent.h"

namespace lumetra::svg {

// For each span, the innermost span around it (itself included, the <text> not: its effects are
// its element's) with a filter, clip path or mask of its own; 0 where there is none.
std::vector<std::size_t> effectOwners(const TextContent& content);

// The art of one owner's characters with the effects of that span and of the spans around it;
// owner 0 leaves it as is.
std::unique_ptr<model::Art> withSpanEffects(ImportContext& context, const TextContent& content, std::size_t owner,
                                            const Scope& scope, std::unique_ptr<model::Art> art);

// The parts, front to back, as one art; nothing when no part draws anything.
std::unique_ptr<model::Art> joinedParts(std::vector<std::unique_ptr<model::Art>> frontToBack);

}  // namespace lumetra::svg
