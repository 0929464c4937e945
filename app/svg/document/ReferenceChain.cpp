/*
 * Follows href links from element to element and collects the nodes passed, so that an attribute
 * missing on the first can be looked up on the next ones. The walk ends at a link that is not
 * local, finds no element, leads to another kind or returns to the chain.
 */
#include "app/svg/document/ReferenceChain.h"

#include <algorithm>

#include "app/svg/paint/Paint.h"

namespace lumetra::svg {

const char* hrefOf(pugi::xml_node node) {
  // An href that is present wins over xlink:href even when empty.
  if (const auto href = node.attribute("href")) return href.value();
  if (const auto href = node.attribute("xlink:href")) return href.value();
  // The XLink namespace may be bound to any prefix.
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    // The suffix ":href" has five characters, so a longer name has a real prefix.
    if (name.size() > 5 && name.ends_with(":href")) return attribute.value();
  }
  return "";
}

std::vector<pugi::xml_node> referenceChain(ImportContext& context, pugi::xml_node start,
                                           std::initializer_list<std::string_view> kinds) {
  std::vector<pugi::xml_node> chain{start};
  // The start counts too: a limit of 32 allows 31 links.
  while (chain.size() < context.limits.maxReferenceDepth) {
    const auto id = parseLocalHref(hrefOf(chain.back()));
    if (!id) break;
    const pugi::xml_node next = context.find(*id);
    if (!next || std::find(kinds.begin(), kinds.end(), localName(next)) == kinds.end()) break;
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) {
      context.warn(chain.back(), "href loop through '" + *id + "'; the loop is cut here");
      break;
    }
    chain.push_back(next);
  }
  return chain;
}

const char* chainAttribute(const std::vector<pugi::xml_node>& chain, const char* name) {
  // The nearest element wins, and an attribute that is present but empty also ends the search.
  for (const pugi::xml_node node : chain)
    if (const auto attribute = node.attribute(name)) return attribute.value();
  return nullptr;
}

}  // namespace lumetra::svg
