#pragma once
// The art of each kind of element. Each builder gets the element's own style and
// the scope its content lives in (the element's user space, its pushed-down opacity).

#include <memory>
#include <optional>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

std::unique_ptr<model::Art> buildGroup(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildNestedSvg(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
// A nested viewport whose size a <use> may set instead of its own attributes.
std::unique_ptr<model::Art> viewportArt(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&,
                                        std::optional<double> width, std::optional<double> height);
std::unique_ptr<model::Art> buildSwitch(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildShape(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildUse(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildImage(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildText(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);
std::unique_ptr<model::Art> buildForeign(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);

}  // namespace lumetra::svg
