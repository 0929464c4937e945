#pragma once
// The shared state for converting one parsed SVG document: its ids and its style sheets.

#include "app/svg/ImportContext.h"

#include <memory>

namespace lumetra::svg {

// Reports the sheets' unsupported selectors as warnings.
std::unique_ptr<ImportContext> makeDocumentContext(const XmlFile& xml, Diagnostics& diagnostics,
                                                   model::Document& document);

} // namespace lumetra::svg
