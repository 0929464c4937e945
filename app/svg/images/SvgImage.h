#pragma once
// An SVG document shown by <image>: imported as art in the image's viewport.

#include <memory>
#include <optional>
#include <string>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/ViewBox.h"
#include "app/svg/geometry/Viewport.h"

namespace lumetra::svg {

struct ImageFrame {
  std::optional<double> x, y, width, height;  // the <image>'s attributes, when given
  bool isStretched = false;                   // preserveAspectRatio="none"
};

// Nothing (with a warning) when the text is not a usable SVG document or images
// nest too deep. `name` names the document in warnings.
std::unique_ptr<model::Art> importSvgImage(ImportContext& context, pugi::xml_node image, std::string text,
                                           const std::string& name, const ImageFrame& frame, const Scope& inner);

}  // namespace lumetra::svg
