#pragma once
// Basic shapes and path data as outlines in the element's user space.

#include <optional>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"
#include "app/svg/style/ComputedStyle.h"

namespace lumetra::svg {

bool isShapeElement(std::string_view name);
// Nothing when the shape draws nothing (a zero radius, a missing attribute).
std::optional<PathGeometry> shapeGeometry(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                          const Scope& scope);

}  // namespace lumetra::svg
