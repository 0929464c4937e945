/*
 * Converts between the importer's geometry and the art tree, and measures finished art. Path
 * anchors are stored in artwork coordinates, so toArtwork and fromArtwork stand at each crossing.
 * Measuring walks the tree, gathers outlines in the wanted space and takes their bounds; strokes
 * are not part of that and come separately from strokeOutset. The remaining functions make guides,
 * link children to their parent and tell whether a tree holds pictures.
 */
#include "app/svg/geometry/ModelGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumetra::svg {

namespace {

// A text frame's runs by their glyph boxes, which hold the glyphs' cells.
void collectTextGeometry(const model::TextFrame& text, const Matrix& m, PathGeometry& out) {
  for (const auto& line : text.lines) {
    for (const auto& run : line.runs) {
      const model::Rect& box = run.glyphBox;
      if (box.isEmpty()) continue;
      // The glyph box goes through the run's matrix, its scales, the move to its origin and the
      // frame's matrix. The corners are mapped one by one, so a turned run gives a turned
      // rectangle.
      const model::Matrix placement = run.matrix.then({run.horizontalScale, 0, 0, run.verticalScale, 0, 0})
                                          .then({1, 0, 0, 1, run.origin.x, run.origin.y})
                                          .then(text.matrix);
      auto at = [&](double x, double y) { return m.apply(fromArtwork(placement.apply({x, y}))); };
      Subpath rectangle;
      rectangle.start = at(box.left, box.bottom);
      rectangle.lineTo(at(box.right, box.bottom));
      rectangle.lineTo(at(box.right, box.top));
      rectangle.lineTo(at(box.left, box.top));
      rectangle.isClosed = true;
      out.push_back(std::move(rectangle));
    }
  }
}

// Hidden art and clip paths add nothing, so the box of a clip group is that of its content before
// clipping.
void collectGeometry(const model::Art& art, const Matrix& m, PathGeometry& out) {
  if (art.isHidden) return;
  if (art.kind == model::ArtKind::TextFrame) collectTextGeometry(*art.text, m, out);
  if (art.kind == model::ArtKind::Path && !art.segments.empty() && !art.style.isClip) {
    const auto& s = art.segments;
    Subpath subpath;
    subpath.start = m.apply(fromArtwork(s[0].anchor));
    // Four anchors make four pieces when closed and three when open; the modulo leads the last
    // piece back to the first anchor.
    const std::size_t pieces = art.isClosed ? s.size() : s.size() - 1;
    for (std::size_t i = 0; i < pieces; ++i) {
      const auto& from = s[i];
      const auto& to = s[(i + 1) % s.size()];
      subpath.curveTo(m.apply(fromArtwork(from.out)), m.apply(fromArtwork(to.in)), m.apply(fromArtwork(to.anchor)));
    }
    out.push_back(std::move(subpath));
  }
  for (const auto& child : art.children)
    if (!child->style.isClip) collectGeometry(*child, m, out);
}

}  // namespace

std::unique_ptr<model::Art> makeSubpathArt(const Subpath& subpath) {
  auto art = model::Art::make(model::ArtKind::Path);
  const auto& pieces = subpath.segments;
  std::size_t count = pieces.size();
  // When the last curve already returns to the start, its end would double the first anchor. A
  // square drawn with four segments thus keeps four anchors: the first takes the curve's c2 as its
  // in handle, the last its c1 as its out handle.
  const bool mergesClosing = subpath.isClosed && count > 1 && pieces.back().end == subpath.start;
  if (mergesClosing) --count;  // the last anchor is the start again
  auto& segments = art->segments;
  segments.reserve(count + 1);
  const Point startIn = mergesClosing ? pieces.back().c2 : subpath.start;
  // The out handle is provisional; the loop or the merged closing curve replaces it if a curve
  // leaves this anchor.
  segments.push_back({toArtwork(subpath.start), toArtwork(startIn), toArtwork(subpath.start), false});
  for (std::size_t i = 0; i < count; ++i) {
    segments.back().out = toArtwork(pieces[i].c1);
    const Point anchor = pieces[i].end;
    segments.push_back({toArtwork(anchor), toArtwork(pieces[i].c2), toArtwork(anchor), false});
  }
  if (mergesClosing) segments.back().out = toArtwork(pieces.back().c1);
  art->isClosed = subpath.isClosed;
  return art;
}

// Outlines are mapped before they are measured, so in a turned space the box fits the turned shape
// and not its turned box.
Box geometryBoxIn(const model::Art& art, const Matrix& rootToSpace) {
  PathGeometry geometry;
  collectGeometry(art, rootToSpace, geometry);
  return geometryBounds(geometry);
}

std::unique_ptr<model::Art> makeGuideRectangle(const Box& box) {
  auto art = makeSubpathArt(rectangleSubpath(box.left, box.top, box.right, box.bottom));
  art->isGuide = true;
  return art;
}

// A span from 0.2 to 9.1 becomes 0 to 10. An empty box is passed on untouched, as its edges may
// mean nothing.
Box snappedOutward(const Box& box) {
  if (box.isEmpty) return box;
  return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom), false};
}

// Sets the links of direct children only. They go stale when children are added, removed or
// reordered, or when the parent moves in memory, and the call must then be repeated.
void linkChildren(model::Art& art) {
  for (std::size_t i = 0; i < art.children.size(); ++i) {
    art.children[i]->parent = &art;
    art.children[i]->indexInParent = i;
  }
}

double strokeOutset(const model::Art& art) {
  double outset = 0;
  if (art.style.isStroked && !art.style.isClip) {
    const auto& stroke = art.style.stroke;
    const double half = stroke.width / 2;
    // With join 0 a corner can reach beyond half the width, by a factor limited to 4 here: width
    // 10 with a miter limit of 10 gives 5 * 4 = 20.
    outset = stroke.join == 0  ? half * std::max(1.0, std::min(stroke.miterLimit, 4.0))
             : stroke.cap == 2 ? half * 1.5
                               : half;
  }
  // The widest outset in the tree counts, not the sum, since each stroke grows from its own
  // outline.
  for (const auto& child : art.children)
    outset = std::max(outset, strokeOutset(*child));
  return outset;
}

// Groups made for opacity masks or picture effects count through their opacityMask or effects,
// whatever they hold. The search stops at the first find.
bool hasPictures(const model::Art& art) {
  if (art.kind == model::ArtKind::Placed || art.kind == model::ArtKind::Raster || art.kind == model::ArtKind::Symbol ||
      art.kind == model::ArtKind::Foreign || art.kind == model::ArtKind::TextFrame || !art.effects.empty() ||
      art.opacityMask)
    return true;
  for (const auto& child : art.children)
    if (hasPictures(*child)) return true;
  return false;
}

}  // namespace lumetra::svg
