#pragma once
// One SVG element and its subtree as host art.

#include <memory>
#include <string>
#include <vector>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

// Nothing for elements that draw nothing where they stand (definitions,
// metadata, other namespaces) and for what cannot be shown.
std::unique_ptr<model::Art> convertElement(ImportContext& context, pugi::xml_node element, const Scope& scope);
// Collects one converted element in painting order; a shape split into its fill
// and its stroke joins as its two parts.
void appendConverted(ImportContext& context, std::unique_ptr<model::Art> art,
                     std::vector<std::unique_ptr<model::Art>>& backToFront);
// Appends the converted children, front to back as the host lists them.
void convertChildren(ImportContext& context, pugi::xml_node parent, const Scope& scope, model::Art& group);
// The name the host shows for the element's art: Inkscape's label, else its id.
std::string artName(pugi::xml_node element);
// The transform (the style attribute's CSS transform property, else the transform attribute) about
// its transform-origin, whose percentages refer to the scope's viewport; identity (with a warning)
// when it does not parse.
Matrix elementTransform(ImportContext& context, pugi::xml_node element, const Scope& scope);
// The first child of a <switch> that its conditions let through.
pugi::xml_node chosenSwitchChild(pugi::xml_node element);

}  // namespace lumetra::svg
