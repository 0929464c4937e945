#pragma once
// Source elements written out again as standalone SVG, for the render service
// to reproduce filters and masks that host art cannot express.

#include <map>
#include <string>
#include <vector>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

// Text as XML character data or a double-quoted attribute value.
void appendMarkupEscaped(std::string& out, std::string_view text);

// The element and every element it refers to (url(#id), href), each once, with
// the style sheet's declarations folded into style attributes. Editor data,
// scripts and event attributes are left out.
std::string elementMarkup(ImportContext& context, pugi::xml_node element);
std::string elementMarkup(ImportContext& context, const std::vector<pugi::xml_node>& elements);

// Elements whose href is written as another value; what the original names is still written.
using HrefRedirects = std::map<const void*, std::string>;  // pugi internal object -> href value
std::string elementMarkup(ImportContext& context, const std::vector<pugi::xml_node>& elements,
                          const HrefRedirects& redirects);

}  // namespace lumetra::svg
