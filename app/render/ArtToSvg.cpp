#include "app/render/ArtToSvg.h"

#include "app/render/SvgWriter.h"

namespace lumetra::render {

std::string artToSvg(const model::Document& document, const model::Art& art, const ColourConverter& colours) {
  return SvgWriter(document, colours).write(art, art.bounds);
}

}  // namespace lumetra::render
