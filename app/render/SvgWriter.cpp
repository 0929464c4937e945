/*
 * Assembles a standalone SVG document around the markup that the art walk produces. The walk
 * collects shared definitions in the writer's members while it writes elements into a local body
 * string, so the document is put together only once the walk has ended. Ids come from one counter,
 * which keeps ids of the same kind distinct.
 */
#include "app/render/SvgWriter.h"

#include "app/render/MatrixMath.h"
#include "app/render/SvgSyntax.h"

namespace lumetra::render {

SvgWriter::SvgWriter(const model::Document& document, const ColourConverter& colours, double pixelsPerUnit)
    : document_(document), colours_(colours), pixelsPerUnit_(pixelsPerUnit), tileIds_(document.definitions.size()) {}

std::string SvgWriter::write(std::span<const model::Art* const> arts, const model::Rect& viewport) {
  std::string body;
  for (const model::Art* art : arts)
    writeVisibleArt(*art, body);

  const bool isEmpty = viewport.isEmpty();
  const double width = isEmpty ? 0 : viewport.right - viewport.left;
  const double height = isEmpty ? 0 : viewport.top - viewport.bottom;
  std::string out = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";
  svg::appendAttribute(out, "width", width);
  svg::appendAttribute(out, "height", height);
  out += " viewBox=\"0 0 ";
  svg::appendNumber(out, width);
  out += ' ';
  svg::appendNumber(out, height);
  out += "\"><defs>";
  out += importedDefs_;
  out += defs_;
  out += "</defs><g";
  // Flips first, then moves the viewport's top left corner to the origin: with left 10 and top
  // 100, the point (10, 100) becomes (10, -100) and then (0, 0).
  svg::appendMatrixAttribute(out, "transform", isEmpty ? yFlip : yFlip.then(translation(-viewport.left, viewport.top)));
  out += '>';
  out += body;
  out += "</g></svg>\n";
  return out;
}

std::string SvgWriter::newId(std::string_view kind) {
  std::string id = "lumetra-";
  id += kind;
  id += '-';
  id += std::to_string(++idCount_);
  return id;
}

void SvgWriter::addImportedDefs(const std::string& markup) {
  // Objects that share one source filter or mask each carry its definition; write it once.
  if (markup.empty() || !importedDefsSeen_.insert(markup).second) return;
  importedDefs_ += markup;
}

}  // namespace lumetra::render
