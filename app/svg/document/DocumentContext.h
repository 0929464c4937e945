#pragma once
// The shared state for converting one parsed SVG document: its ids and its style sheets.

#include <memory>
#include <optional>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/ViewBox.h"

namespace lumetra::svg {

// Reports the sheets' unsupported selectors as warnings.
std::unique_ptr<ImportContext> makeDocumentContext(const XmlFile& xml, Diagnostics& diagnostics,
                                                   model::Document& document);

// A document's own size in CSS pixels: its width and height, what its view box's proportions
// give for a missing one, else the view box's size, else the 300 × 150 browsers default to.
void documentSize(pugi::xml_node root, const std::optional<ViewBox>& box, double fontSize, double& width,
                  double& height);

}  // namespace lumetra::svg
