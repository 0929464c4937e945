/*
 * Tests element names against fixed lists by exact, case-sensitive comparison; the broadest test
 * joins the three narrower ones with names of its own, so a name added to a narrower list is
 * covered by it too.
 */
#include "app/svg/document/ElementKinds.h"

#include <algorithm>
#include <initializer_list>

namespace lumetra::svg {
namespace {

// A prefix counts as part of the name: "svg:defs" does not match "defs".
bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool isDescriptive(std::string_view name) {
  return isOneOf(name, {"title", "desc", "metadata"});
}

bool isAnimation(std::string_view name) {
  return isOneOf(name, {"animate", "set", "animateColor", "animateTransform", "animateMotion"});
}

bool isDefinition(std::string_view name) {
  return isOneOf(name, {"defs", "style", "script", "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
                        "marker", "symbol", "filter"});
}

bool isNeverRendered(std::string_view name) {
  return isDescriptive(name) || isAnimation(name) || isDefinition(name) ||
         isOneOf(name, {"font", "font-face", "cursor", "view", "mpath", "stop", "solidcolor", "meshgradient", "hatch",
                        "color-profile"});
}

}  // namespace lumetra::svg
