// Clipping objects become clipPath definitions holding their outlines.
#include "app/render/SvgPathData.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

// Writes nothing for empty data. The winding rule goes out as clip-rule because SVG ignores
// fill-rule inside a clipPath.
void writeClipOutline(std::string& out, const std::string& data, bool isEvenOdd, const model::Matrix& transform) {
  if (data.empty()) return;
  out += "<path";
  svg::appendAttribute(out, "d", data);
  if (isEvenOdd) out += " clip-rule=\"evenodd\"";
  if (!(transform == model::Matrix{})) svg::appendMatrixAttribute(out, "transform", transform);
  out += "/>";
}

}  // namespace

// Returns the bare id; the caller adds the url(#...) around it. The clipPath is defined even when
// no geometry was found, since an empty one hides everything it is applied to.
std::string SvgWriter::clipPathId(const model::Art& clip) {
  std::string geometry;
  writeClipGeometry(clip, {}, geometry);
  const std::string id = newId("clip");
  defs_ += "<clipPath id=\"" + id + "\" clipPathUnits=\"userSpaceOnUse\">" + geometry + "</clipPath>";
  return id;
}

// Flattens the art into outlines side by side, whose union is the clip. A clipPath may not contain
// groups, so a symbol's matrix can't sit on a wrapping element and is handed down to each outline
// instead.
void SvgWriter::writeClipGeometry(const model::Art& art, const model::Matrix& transform, std::string& out) {
  std::string data;
  switch (art.kind) {
    case model::ArtKind::Path:
      svg::appendPathData(data, art);
      writeClipOutline(out, data, art.style.isEvenOdd, transform);
      break;
    case model::ArtKind::CompoundPath:
      svg::appendMemberPathData(data, art);
      writeClipOutline(out, data, art.style.isEvenOdd, transform);
      break;
    case model::ArtKind::Group:
    case model::ArtKind::Plugin:
      for (const auto& child : art.children) {
        if (!child->isHidden) writeClipGeometry(*child, transform, out);
      }
      break;
    case model::ArtKind::TextFrame: writeTextFrame(art, transform, true, out); break;
    case model::ArtKind::Symbol:
      withDefinition(art.symbol, [&](const model::Art& definition) {
        // The symbol's own matrix applies first, then that of the symbols around it.
        writeClipGeometry(definition, art.symbolTransform->then(transform), out);
      });
      break;
    default:
      // Images and art without outlines clip nothing in; the clip then hides its siblings.
      break;
  }
}

}  // namespace lumetra::render
