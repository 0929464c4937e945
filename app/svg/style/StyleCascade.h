#pragma once
// Presentation attributes, <style> sheets and style attributes, in CSS order.

#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/svg/style/ComputedStyle.h"
#include "app/svg/style/Css.h"

namespace lumetra::svg {

class StyleCascade {
 public:
  explicit StyleCascade(StyleSheet sheet);

  ComputedStyle compute(pugi::xml_node element, const ComputedStyle& parent) const;
  const StyleSheet& sheet() const { return sheet_; }

 private:
  // The rules that may match an element, found through its id, classes and type.
  std::vector<const StyleRule*> candidates(pugi::xml_node element) const;

  StyleSheet sheet_;
  std::unordered_map<std::string, std::vector<const StyleRule*>> byId_, byClass_, byType_;
  std::vector<const StyleRule*> universal_;
};

bool matches(const Selector& selector, pugi::xml_node element);

}  // namespace lumetra::svg
