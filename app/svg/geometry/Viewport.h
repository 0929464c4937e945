#pragma once
// New viewports: nested <svg>, symbols placed by <use>, markers, pattern tiles.

#include <memory>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/ViewBox.h"

namespace lumetra::svg {

struct Viewport {
  double x = 0, y = 0, width = 0, height = 0;  // in the parent user space
};

// The user space of the viewport's content: its viewBox placed by
// preserveAspectRatio, or a plain translation without a viewBox.
Matrix viewportContentTransform(ImportContext& context, pugi::xml_node element, const Viewport& viewport);
// The size percentages of the content refer to.
void contentViewportSize(pugi::xml_node element, const Viewport& viewport, double& width, double& height);
// A clip group that cuts the art to the viewport rectangle (given in the user space mapped to the
// root by `ctm`), unless the content stays inside it anyway.
std::unique_ptr<model::Art> clipToRectangle(ImportContext& context, pugi::xml_node element,
                                            std::unique_ptr<model::Art> art, const Viewport& viewport,
                                            const Matrix& ctm);

}  // namespace lumetra::svg
