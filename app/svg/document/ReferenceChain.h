#pragma once
// Paint servers inherit attributes and content through their href chain.

#include <string_view>
#include <vector>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

// The element followed by the elements its href leads to, while they are of one
// of the given kinds; a loop ends the chain with a warning.
std::vector<pugi::xml_node> referenceChain(ImportContext& context, pugi::xml_node start,
                                           std::initializer_list<std::string_view> kinds);
// The first value of the attribute along the chain, or nothing.
const char* chainAttribute(const std::vector<pugi::xml_node>& chain, const char* name);
// href, or xlink:href under whatever prefix the document binds XLink to.
const char* hrefOf(pugi::xml_node node);

}  // namespace lumetra::svg
