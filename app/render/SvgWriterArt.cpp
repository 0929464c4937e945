// The walk over the art tree: back to front, hidden art skipped, clipping objects clip siblings.
#include <algorithm>
#include <cmath>

#include "app/render/BrowserFilterSteps.h"
#include "app/render/MatrixMath.h"
#include "app/render/SvgSyntax.h"
#include "app/render/SvgWriter.h"

namespace lumetra::render {
namespace {

bool isClipping(const model::Art& art) {
  return art.kind == model::ArtKind::Plugin ? art.isPluginClipping : art.style.isClip;
}

}  // namespace

void SvgWriter::writeArt(const model::Art& art, std::string& out) {
  if (!art.isHidden) writeVisibleArt(art, out);
}

void SvgWriter::writeVisibleArt(const model::Art& art, std::string& out) {
  std::string closing;
  const std::string appearance = appearanceAttributes(art);
  if (!appearance.empty()) {
    out += "<g" + appearance + '>';
    closing = "</g>";
  }
  const model::Matrix& space = art.render->space;
  std::string filter = art.render->filter, mask = art.render->mask;
  std::string defs = space.b == 0 && space.c == 0
                         ? withBrowserFilterSteps(art.render->defs, std::abs(space.a) * pixelsPerUnit_,
                                                  std::abs(space.d) * pixelsPerUnit_)
                         : art.render->defs;
  if (defs != art.render->defs) {
    // Objects drawn at other scales may share the source's filter, each with steps of its own:
    // every stepped copy takes ids of its own, the same copy the same ones.
    const auto variant = steppedDefs_.try_emplace(defs, steppedDefs_.size() + 1).first->second;
    defs = withIdSuffix(defs, "-steps" + std::to_string(variant), {&filter, &mask});
  }
  addImportedDefs(defs);
  if (!filter.empty() || !mask.empty()) {
    // The source's filters and masks work in its element's user space: go there and back again.
    out += "<g";
    svg::appendMatrixAttribute(out, "transform", art.render->space);
    if (!filter.empty()) svg::appendAttribute(out, "filter", filter);
    if (!mask.empty()) svg::appendAttribute(out, "mask", mask);
    out += "><g";
    svg::appendMatrixAttribute(out, "transform", inverted(art.render->space));
    out += '>';
    closing = "</g></g>" + closing;
  }
  writeContent(art, out);
  out += closing;
}

void SvgWriter::writeContent(const model::Art& art, std::string& out) {
  switch (art.kind) {
    case model::ArtKind::Group:
    case model::ArtKind::Plugin: writeChildren(art, out); break;
    case model::ArtKind::Path:
    case model::ArtKind::CompoundPath: writePath(art, out); break;
    case model::ArtKind::Placed:
    case model::ArtKind::Raster: writeImage(art, out); break;
    case model::ArtKind::TextFrame: writeTextFrame(art, {}, false, out); break;
    case model::ArtKind::Symbol: {
      out += "<g";
      svg::appendMatrixAttribute(out, "transform", *art.symbolTransform);
      out += '>';
      withDefinition(art.symbol, [&](const model::Art& definition) { writeArt(definition, out); });
      out += "</g>";
      break;
    }
    default:
      // Meshes, legacy text and foreign art carry nothing the model can draw.
      break;
  }
}

void SvgWriter::writeChildren(const model::Art& parent, std::string& out) {
  std::vector<const model::Art*> clips;
  std::vector<const model::Art*> drawn;
  for (const auto& child : parent.children) {
    if (child->isHidden) continue;
    (isClipping(*child) ? clips : drawn).push_back(child.get());
  }
  std::string closing;
  // Every clipping object clips all its siblings; several intersect.
  for (const model::Art* clip : clips) {
    out += "<g clip-path=\"url(#" + clipPathId(*clip) + ")\">";
    closing += "</g>";
  }
  // Children are listed front to back; SVG paints in document order.
  std::for_each(drawn.rbegin(), drawn.rend(), [&](const model::Art* child) { writeVisibleArt(*child, out); });
  out += closing;
}

}  // namespace lumetra::render
