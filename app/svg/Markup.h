#pragma once
// Source elements written out again as standalone SVG, for the render service
// to reproduce filters and masks that host art cannot express.

#include "app/svg/ImportContext.h"

#include <string>
#include <vector>

namespace lumetra::svg {

// The element and every element it refers to (url(#id), href), each once, with
// the style sheet's declarations folded into style attributes. Editor data,
// scripts and event attributes are left out.
std::string elementMarkup(ImportContext& context, pugi::xml_node element);
std::string elementMarkup(ImportContext& context, const std::vector<pugi::xml_node>& elements);

} // namespace lumetra::svg
