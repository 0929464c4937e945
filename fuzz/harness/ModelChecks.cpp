/*
 * Walks the art trees of a document's layers and definitions and throws Finding at the first value
 * out of range. The walk goes depth first through children and opacity masks. A symbol is checked
 * by its index and not followed, since its definition is visited from the definitions list;
 * symbols that refer to one another therefore cannot make the walk endless.
 */
#include "fuzz/harness/ModelChecks.h"

#include <cmath>

#include "fuzz/harness/Harnesses.h"

namespace lumetra::fuzz {
namespace {

bool isFinite(model::Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool isFinite(const model::Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty);
}

// Empty bounds hold the largest floats, which are finite too.
bool isFinite(const model::Rect& r) {
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

void requireSaneArt(const model::Art& art, const model::Document& document) {
  for (const model::Segment& segment : art.segments) {
    require(isFinite(segment.anchor) && isFinite(segment.in) && isFinite(segment.out), "path point not finite");
  }
  // NaN fails both comparisons, so it is refused too.
  require(art.opacity >= 0 && art.opacity <= 1, "opacity outside 0..1");
  require(isFinite(art.bounds), "bounds not finite");
  require(isFinite(*art.symbolTransform) && isFinite(art.image->matrix), "matrix not finite");
  // With 3 definitions, -1 to 2 pass. The cast keeps the comparison signed; against an unsigned
  // size, -1 would become a huge number and fail.
  require(art.symbol >= -1 && art.symbol < static_cast<int>(document.definitions.size()), "symbol index out of range");
  for (const auto& child : art.children)
    requireSaneArt(*child, document);
  if (art.opacityMask) requireSaneArt(*art.opacityMask, document);
}

}  // namespace

void requireSaneDocument(const model::Document& document) {
  for (const model::Layer& layer : document.layers)
    requireSaneArt(*layer.group, document);
  for (const model::Definition& definition : document.definitions)
    requireSaneArt(*definition.art, document);
}

}  // namespace lumetra::fuzz
