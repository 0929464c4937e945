/*
 * Writes elements out as markup by working off a stack of roots. A root is written with its
 * subtree, and the ids met in its attributes and styles push their targets onto the stack, so
 * these follow as siblings once the current root is closed. Two sets of node addresses stop a root
 * from being taken twice, which also ends reference cycles. The state lives in one MarkupWriter
 * per call, so nothing carries over to the next call.
 */
#include "app/svg/document/Markup.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/svg/document/ReferenceChain.h"
#include "app/svg/paint/Paint.h"

namespace lumetra::svg {

void appendMarkupEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

namespace {

// A prefixed attribute is dropped unless its prefix is xlink or xml, which takes out editor data.
bool isKeptAttribute(std::string_view name) {
  if (name.starts_with("on")) return false;              // event handlers
  if (name == "class" || name == "style") return false;  // folded into one style attribute
  const auto colon = name.find(':');
  return colon == std::string_view::npos || name.starts_with("xlink:") || name.starts_with("xml:");
}

// Every same-document reference in an attribute value.
void collectReferences(std::string_view value, std::vector<std::string>& ids) {
  std::size_t pos = 0;
  // For "url(#a) url(#b)" the first match closes at index 6 and the search resumes at 7, so both
  // references are seen. An unclosed url( ends the scan.
  while ((pos = value.find("url(", pos)) != std::string_view::npos) {
    const auto close = value.find(')', pos);
    if (close == std::string_view::npos) break;
    if (const auto id = parseLocalUrl(value.substr(pos, close - pos + 1))) ids.push_back(*id);
    pos = close + 1;
  }
}

class MarkupWriter {
 public:
  MarkupWriter(ImportContext& context, const HrefRedirects& redirects) : context_(context), redirects_(redirects) {}

  std::string run(const std::vector<pugi::xml_node>& elements) {
    // Reversed because pending_ is popped from the back: the elements come out in the order given.
    pending_.assign(elements.rbegin(), elements.rend());
    while (!pending_.empty() && written_.size() < maxElements) {
      const pugi::xml_node next = pending_.back();
      pending_.pop_back();
      if (!written_.insert(next.internal_object()).second) continue;
      // A referenced element inside one already written is written with it.
      bool isInside = false;
      for (pugi::xml_node n = next.parent(); n; n = n.parent())
        if (writtenRoots_.count(n.internal_object())) isInside = true;
      if (isInside) continue;
      writtenRoots_.insert(next.internal_object());
      write(next, 0);
    }
    return out_;
  }

 private:
  static constexpr std::size_t maxElements = 10'000;
  static constexpr int maxDepth = 64;

  void queue(const std::string& id) {
    // An id that no element has is dropped without a warning.
    if (const pugi::xml_node target = context_.find(id)) pending_.push_back(target);
  }

  void write(pugi::xml_node element, int depth) {
    // A root has depth 0; anything deeper than 64 is left out with its subtree, which also bounds
    // the recursion.
    if (depth > maxDepth) return;
    const std::string_view name = localName(element);
    if (name == "script" || isForeignElement(element)) return;
    out_ += '<';
    out_ += name;
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view attributeName = attribute.name();
      if (!isKeptAttribute(attributeName)) continue;
      std::string_view value = attribute.value();
      if (attributeName == "href" || attributeName == "xlink:href") {
        // The id is noted before a redirect replaces the value, so the original target is still
        // queued. An href that is neither local nor data: is dropped before redirects are looked
        // up.
        if (const auto id = parseLocalHref(value))
          ids.push_back(*id);
        else if (!value.starts_with("data:"))
          continue;  // nothing outside is read
        if (const auto redirect = redirects_.find(element.internal_object()); redirect != redirects_.end())
          value = redirect->second;
      }
      collectReferences(value, ids);
      out_ += ' ';
      out_ += attributeName;
      out_ += "=\"";
      appendMarkupEscaped(out_, value);
      out_ += '"';
    }
    std::vector<const StyleRule*> rules;
    for (const StyleRule& rule : context_.cascade.sheet().rules)
      if (matches(rule.selector, element)) rules.push_back(&rule);
    // Rules go out in rising specificity because the later of two equally important declarations
    // wins within a style attribute; the stable sort keeps sheet order among ties. With
    // .a{fill:red} before rect{fill:blue}, the text is fill:blue;fill:red; and red wins.
    std::stable_sort(rules.begin(), rules.end(), [](const StyleRule* x, const StyleRule* y) {
      return x->selector.specificity() < y->selector.specificity();
    });
    std::string style;
    for (const StyleRule* rule : rules)
      for (const Declaration& d : rule->declarations)
        style += d.name + ':' + d.value + ';';
    // Added last, so the element's own style overrides the sheet's at equal importance.
    style += element.attribute("style").value();
    if (!style.empty()) {
      collectReferences(style, ids);
      out_ += " style=\"";
      appendMarkupEscaped(out_, style);
      out_ += '"';
    }
    // Targets are only queued here: writing one now would put it inside this element's unfinished
    // start tag.
    for (const std::string& id : ids)
      queue(id);
    out_ += '>';
    // Comments and processing instructions match neither branch and are left out.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element)
        write(child, depth + 1);
      else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        appendMarkupEscaped(out_, child.value());
    }
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

  ImportContext& context_;
  const HrefRedirects& redirects_;
  std::string out_;
  std::vector<pugi::xml_node> pending_;
  std::set<const void*> written_;
  std::set<const void*> writtenRoots_;
};

}  // namespace

std::string elementMarkup(ImportContext& context, pugi::xml_node element) {
  return elementMarkup(context, std::vector{element}, {});
}

std::string elementMarkup(ImportContext& context, const std::vector<pugi::xml_node>& elements) {
  return elementMarkup(context, elements, {});
}

std::string elementMarkup(ImportContext& context, const std::vector<pugi::xml_node>& elements,
                          const HrefRedirects& redirects) {
  return MarkupWriter(context, redirects).run(elements);
}

}  // namespace lumetra::svg
