/*
 * Computes an element's style by gathering the declarations that apply to it, sorting them from
 * weakest to strongest and applying them in that order, so the last accepted value wins. Sheet
 * rules are indexed once, when the cascade is built, and each element then tests only the rules
 * its id, classes and type lead to. The parent's style must be computed first, since it supplies
 * the inherited values.
 */
#include "app/svg/style/StyleCascade.h"

#include <algorithm>

#include "app/svg/document/XmlFile.h"

namespace lumetra::svg {

namespace {

bool hasClass(std::string_view classes, std::string_view wanted) {
  std::size_t pos = 0;
  while (pos < classes.size()) {
    const auto end = classes.find_first_of(" \t\n\r", pos);
    const auto token = classes.substr(pos, end == std::string_view::npos ? end : end - pos);
    // Whole tokens are compared, so "st1" does not match an element of class "st10".
    if (token == wanted) return true;
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return false;
}

// The views own nothing: the document, the sheet and the parsed style attribute must all outlive
// the ranking.
struct Ranked {
  std::string_view name, value;
  int tier;  // presentation attribute, sheet, style attribute; +3 when important
  int specificity;
  int order;
};

}  // namespace

bool matches(const Selector& selector, pugi::xml_node element) {
  if (!selector.type.empty() && localName(element) != selector.type) return false;
  // A missing attribute reads as an empty string in pugixml, so it never equals a non-empty id.
  if (!selector.id.empty() && selector.id != element.attribute("id").value()) return false;
  const std::string_view classes = element.attribute("class").value();
  return std::all_of(selector.classes.begin(), selector.classes.end(),
                     [&](const std::string& name) { return hasClass(classes, name); });
}

StyleCascade::StyleCascade(StyleSheet sheet) : sheet_(std::move(sheet)) {
  // Each rule is filed once, under its id, else its first class, else its type. The pointers refer
  // to elements of sheet_.rules, so that vector must not change afterwards.
  for (const StyleRule& rule : sheet_.rules) {
    const Selector& s = rule.selector;
    if (!s.id.empty())
      byId_[s.id].push_back(&rule);
    else if (!s.classes.empty())
      byClass_[s.classes.front()].push_back(&rule);
    else if (!s.type.empty())
      byType_[s.type].push_back(&rule);
    else
      universal_.push_back(&rule);
  }
}

std::vector<const StyleRule*> StyleCascade::candidates(pugi::xml_node element) const {
  // This narrows by one part of the selector only. A rule for "g.x" is found through "x" on any
  // element, so the caller still has to check the full match.
  std::vector<const StyleRule*> found(universal_);
  auto add = [&](const auto& index, const std::string& key) {
    const auto it = index.find(key);
    if (it != index.end()) found.insert(found.end(), it->second.begin(), it->second.end());
  };
  if (const char* id = element.attribute("id").value(); *id) add(byId_, id);
  const std::string_view classes = element.attribute("class").value();
  std::size_t pos = 0;
  while (pos < classes.size()) {
    const auto end = classes.find_first_of(" \t\n\r", pos);
    const auto token = classes.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (!token.empty()) add(byClass_, std::string(token));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  add(byType_, std::string(localName(element)));
  // A class listed twice would bring its rules twice.
  std::sort(found.begin(), found.end());
  // unique removes only neighbouring duplicates, which is why the pointers are sorted first.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

ComputedStyle StyleCascade::compute(pugi::xml_node element, const ComputedStyle& parent) const {
  const std::vector<Declaration> inline_ = parseDeclarations(element.attribute("style").value());
  std::vector<Ranked> ranked;
  ranked.reserve(inline_.size() + 8);
  // Attribute names and values stay in the document, so they are ranked where they are.
  for (const pugi::xml_attribute attribute : element.attributes())
    if (isPresentationAttribute(attribute.name())) ranked.push_back({attribute.name(), attribute.value(), 0, 0, 0});
  if (!sheet_.rules.empty())
    for (const StyleRule* rule : candidates(element))
      if (matches(rule->selector, element))
        for (const auto& d : rule->declarations)
          ranked.push_back({d.name, d.value, d.isImportant ? 4 : 1, rule->selector.specificity(), rule->order});
  for (const auto& d : inline_)
    ranked.push_back({d.name, d.value, d.isImportant ? 5 : 2, 0, 0});
  // The sort must be stable: in "fill:red;fill:blue" both entries rank equal, and blue wins only
  // because it stays last.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
    if (x.tier != y.tier) return x.tier < y.tier;
    if (x.specificity != y.specificity) return x.specificity < y.specificity;
    return x.order < y.order;
  });

  ComputedStyle style = inheritedFrom(parent);
  // font-size first: em lengths of the other properties depend on it.
  for (const Ranked& r : ranked)
    if (r.name == "font-size") applyProperty(style, "font-size", r.value, parent);
  // A false result is ignored on purpose: the value applied before it simply remains.
  for (const Ranked& r : ranked)
    if (r.name != "font-size") applyProperty(style, r.name, r.value, parent);
  return style;
}

}  // namespace lumetra::svg
