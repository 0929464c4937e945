/*
 * Each entry point chooses a list of art and a viewport and hands both to an SvgWriter that lives
 * for that one call, so exporting a subtree and exporting the whole document differ only in those
 * two choices.
 */
#include "app/render/ArtToSvg.h"

#include <vector>

#include "app/render/SvgWriter.h"

namespace lumetra::render {

std::string artToSvg(const model::Document& document, const model::Art& art, const ColourConverter& colours,
                     double pixelsPerUnit) {
  return artToSvgIn(document, art, art.bounds, colours, pixelsPerUnit);
}

std::string artToSvgIn(const model::Document& document, const model::Art& art, const model::Rect& viewport,
                       const ColourConverter& colours, double pixelsPerUnit) {
  const model::Art* arts[] = {&art};
  return SvgWriter(document, colours, pixelsPerUnit).write(arts, viewport);
}

std::string documentToSvg(const model::Document& document, const ColourConverter& colours, double pixelsPerUnit) {
  // Borrowed pointers: the layers keep their groups, so the document has to stay unchanged until
  // write returns.
  std::vector<const model::Art*> arts;
  // Layers are listed top first.
  for (auto layer = document.layers.rbegin(); layer != document.layers.rend(); ++layer) {
    if (layer->isVisible) arts.push_back(layer->group.get());
  }
  return SvgWriter(document, colours, pixelsPerUnit).write(arts, visibleLayersBounds(document));
}

model::Rect visibleLayersBounds(const model::Document& document) {
  // Stays a default Rect when no layer is visible.
  model::Rect bounds;
  for (const model::Layer& layer : document.layers) {
    if (layer.isVisible) bounds.include(layer.group->bounds);
  }
  return bounds;
}

}  // namespace lumetra::render
