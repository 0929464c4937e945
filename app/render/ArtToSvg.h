// One art subtree of the model as a standalone SVG document, for the image export service.
//
// The viewport is the art's visual bounds (Art::bounds), y flipped back to SVG's downward axis.
// Images are embedded as data: URLs. The importer's render markup (Art::render) is carried over:
// its defs once per document, its filter and mask applied in the user space that render.space
// maps to artwork coordinates (by default the source document's, y negated).
#pragma once
#include <string>

#include "app/model/Document.h"
#include "app/render/Colour.h"

namespace lumetra::render {

// `pixelsPerUnit`: the resolution it will be drawn at, which the source's filters are drawn for.
std::string artToSvg(const model::Document& document, const model::Art& art,
                     const ColourConverter& colours = systemColourConverter(), double pixelsPerUnit = 1);
// The same with another viewport (artwork coordinates), such as a picture's area on a pixel grid.
std::string artToSvgIn(const model::Document& document, const model::Art& art, const model::Rect& viewport,
                       const ColourConverter& colours = systemColourConverter(), double pixelsPerUnit = 1);

// The visible layers, bottom layer first, within the union of their bounds: the whole artwork
// as the page's main canvas shows it.
std::string documentToSvg(const model::Document& document, const ColourConverter& colours = systemColourConverter(),
                          double pixelsPerUnit = 1);
model::Rect visibleLayersBounds(const model::Document& document);

}  // namespace lumetra::render
