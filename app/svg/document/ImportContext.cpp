/*
 * Answers what the converters share: which element has an id, what style an element has in its own
 * place, and whether conversion may go on. Ids and styles are worked out on first request and
 * kept, so a later change to the tree or the cascade would not show in them. Two limits bound the
 * work: spendElement caps the total of elements, ReferenceGuard the nesting of references.
 */
#include "app/svg/document/ImportContext.h"

#include <algorithm>

namespace lumetra::svg {

ImportContext::ImportContext(const XmlFile& xml_, Diagnostics& diagnostics_, StyleCascade cascade_,
                             model::Document& document_)
    : xml(xml_), diagnostics(diagnostics_), cascade(std::move(cascade_)), document(document_) {}

void ImportContext::warn(pugi::xml_node node, const std::string& message) const {
  diagnostics.warn(xml.locate(node), message);
}

pugi::xml_node ImportContext::find(const std::string& id) const {
  if (!isIdIndexed_) indexIds();
  const auto found = ids_.find(id);
  return found == ids_.end() ? pugi::xml_node() : found->second;
}

void ImportContext::indexIds() const {
  ids_.reserve(xml.elementCount());
  // In document order, so that the first of a repeated id is kept.
  forEachElement(xml.root(), [&](pugi::xml_node node) {
    // emplace leaves an existing entry alone; a missing id reads as "" and is skipped like an
    // empty one.
    if (const char* id = node.attribute("id").value(); *id) ids_.emplace(id, node);
  });
  isIdIndexed_ = true;
}

const ComputedStyle& ImportContext::styleOf(pugi::xml_node node) {
  const void* key = node.internal_object();
  if (const auto found = styleCache_.find(key); found != styleCache_.end()) return *found->second;
  const ComputedStyle root;
  const pugi::xml_node parent = node.parent();
  // Recurses up to the topmost element, which inherits from a default style. Cached styles sit
  // behind pointers, so references handed out stay valid while the map grows.
  const ComputedStyle& parentStyle = parent && parent.type() == pugi::node_element ? styleOf(parent) : root;
  auto style = std::make_unique<ComputedStyle>(cascade.compute(node, parentStyle));
  return *styleCache_.emplace(key, std::move(style)).first->second;
}

bool ImportContext::spendElement(pugi::xml_node node) {
  if (isOverBudget) return false;
  // The element that reaches the limit still passes: with a limit of 3 the fourth is refused. The
  // flag set then keeps later calls from warning again.
  if (++convertedElements > limits.maxConvertedElements) {
    isOverBudget = true;
    warn(node, "more than " + std::to_string(limits.maxConvertedElements) +
                   " elements after expanding references; the rest is left out");
    return false;
  }
  return true;
}

ReferenceGuard::ReferenceGuard(ImportContext& context, pugi::xml_node from, pugi::xml_node target) : context_(context) {
  auto& stack = context.referenceStack;
  const bool isCycle = std::find(stack.begin(), stack.end(), target) != stack.end();
  // A reference to one's own ancestor would draw the ancestor inside itself forever.
  bool isAncestor = false;
  // Starts at from itself, so an element that refers to itself is caught too.
  for (pugi::xml_node n = from; n; n = n.parent())
    if (n == target) isAncestor = true;
  if (isCycle || isAncestor) {
    context.warn(from,
                 "reference to '" + std::string(target.attribute("id").value()) + "' makes a cycle; it is left out");
    return;
  }
  if (stack.size() >= context.limits.maxReferenceDepth) {
    context.warn(from, "references nested deeper than " + std::to_string(context.limits.maxReferenceDepth) +
                           " levels; left out");
    return;
  }
  stack.push_back(target);
  isAllowed_ = true;
}

ReferenceGuard::~ReferenceGuard() {
  // A refused guard pushed nothing. Guards must end in reverse order of creation, or this would
  // remove another guard's target.
  if (isAllowed_) context_.referenceStack.pop_back();
}

}  // namespace lumetra::svg
