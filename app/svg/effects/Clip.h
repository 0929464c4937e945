#pragma once
// clip-path as host clip groups.

#include <memory>
#include <string>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

// The art inside a clip group cut by the clip path `id` (the element's user
// space is mapped to the root by `ctm`); nothing when the clip path lets nothing through.
std::unique_ptr<model::Art> applyClip(ImportContext& context, pugi::xml_node element, const std::string& id,
                                      const Matrix& ctm, const Scope& inner, std::unique_ptr<model::Art> art);

// The outline of a clip path's or mask's shapes in root user space, each shape
// under its own transform; `contentToRoot` maps their parent's user space.
PathGeometry clipGeometry(ImportContext& context, pugi::xml_node container, const Matrix& contentToRoot,
                          const ComputedStyle& containerStyle, const Scope& inner, bool& isEvenOdd);

// A clip group holding the art and the clipping outline.
std::unique_ptr<model::Art> clipGroup(std::unique_ptr<model::Art> art, const PathGeometry& rootGeometry,
                                      bool isEvenOdd);

}  // namespace lumetra::svg
