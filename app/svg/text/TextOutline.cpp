/*
 * Turns laid-out characters into closed contours, one geometry per span. spanOutlines shapes the
 * text again through forEachShapedRow, the walk the layout took too, so its character indices
 * match those of the placed characters. For each glyph, characterPlacement gives the character's
 * matrix and appendGlyph maps the curves through it.
 */
#include "app/svg/text/TextOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/text/GlyphOutline.h"

namespace lumetra::svg {

namespace {

void appendGlyph(const text::ShapedGlyph& glyph, double size, double offset, const Matrix& placement,
                 PathGeometry& out) {
  // Outline points count y upwards and the placement's space downwards, hence the minus sign.
  auto at = [&](const text::OutlinePoint& q) { return placement.apply({offset + q.x, -(glyph.y + q.y)}); };
  for (const text::Contour& contour : text::glyphOutline(glyph, size)) {
    Subpath subpath;
    subpath.start = at(contour.start);
    for (const text::OutlineCurve& curve : contour.curves)
      subpath.curveTo(at(curve.c1), at(curve.c2), at(curve.end));
    subpath.isClosed = true;
    out.push_back(std::move(subpath));
  }
}

}  // namespace

std::optional<Matrix> characterPlacement(const TextContent& content, const PlacedCharacter& p, std::size_t i,
                                         const std::vector<const PathSampler*>& paths) {
  const TextCharacter& c = content.characters[i];
  // The scaling acts first, along the character's own baseline, and the rotation after it.
  const Matrix own = Matrix::rotation(c.rotate) * Matrix::scaling(p.horizontalScale, 1);
  const TextSpan& span = content.spans[c.span];
  if (!span.path) return Matrix::translation(p.origin.x, p.origin.y) * own;
  const PathSampler* path = paths[*span.path];
  // A character on a path stands on the path's point under its middle, turned with the path.
  const std::optional<PathPoint> at = path ? path->at(p.origin.x + p.advance / 2) : std::nullopt;
  if (!at) return std::nullopt;
  // With origin.x 40 and advance 10 the path is sampled at 45 and the glyph drawn from 5 before
  // that point; origin.y moves it off the path at right angles.
  return Matrix::translation(at->point.x, at->point.y) * Matrix::rotation(at->angle * 180 / std::numbers::pi) *
         Matrix::translation(-p.advance / 2, p.origin.y) * own;
}

std::vector<PathGeometry> spanOutlines(const TextContent& content, const std::vector<PlacedCharacter>& placed,
                                       const std::vector<text::ResolvedFont>& fonts,
                                       const std::vector<const PathSampler*>& paths) {
  std::vector<PathGeometry> outlines(content.spans.size());
  forEachShapedRow(content, fonts, [&](std::size_t first, const std::vector<text::ShapedGlyph>& glyphs) {
    // Where each character of the row starts, for the glyphs' offsets from their characters.
    std::size_t count = 0;
    for (const auto& glyph : glyphs)
      count = std::max(count, glyph.character + 1);
    std::vector<double> penAt(count + 1, 0.0);
    for (const auto& glyph : glyphs)
      penAt[glyph.character + 1] += glyph.advance;
    // Running sums turn advances into starts: advances 10 and 12 give 0, 10, 22, so a glyph at x
    // 10.5 of character 1 has offset 0.5.
    for (std::size_t k = 1; k < penAt.size(); ++k)
      penAt[k] += penAt[k - 1];
    for (const auto& glyph : glyphs) {
      const std::size_t i = first + glyph.character;
      // A row may cross spans, so the span is looked up for each glyph.
      const std::size_t span = content.characters[i].span;
      const ComputedStyle& style = content.spans[span].style;
      const auto placement = characterPlacement(content, placed[i], i, paths);
      if (style.isVisible && placement)
        appendGlyph(glyph, style.fontSize, glyph.x - penAt[glyph.character], *placement, outlines[span]);
    }
  });
  return outlines;
}

}  // namespace lumetra::svg
