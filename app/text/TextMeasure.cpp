/*
 * Shapes text with HarfBuzz and derives advances, ink bounds and line metrics from the result.
 * shapeText decodes the UTF-8, splits it into runs that share a face, shapes each run and joins
 * them along one pen. The other text measurements go through shapeText, so they agree on fallback
 * faces and ligatures. Lengths are scaled from font units to the units of size, with y pointing
 * upwards. Glyphs refer back to the text by code point index, not byte offset.
 */
#include "app/text/TextMeasure.h"

#include <algorithm>
#include <array>
#include <hb-ot.h>

#include "app/text/FontFaces.h"
#include "app/text/Utf8.h"

namespace lumetra::text {
namespace {

// Characters that take the face of what they follow: marks, joiners, selectors, spaces.
bool followsNeighbour(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == ' ';
}

// Consecutive code points drawn from one face.
struct Segment {
  hb_font_t* font = nullptr;
  size_t first = 0;  // code point index
  // Exclusive: one past the last code point of the run.
  size_t end = 0;
};

std::vector<Segment> segments(const ResolvedFont& resolved, const std::vector<CodePoint>& points) {
  hb_font_t* primary = fontFor(resolved.face);
  std::vector<Segment> out;
  for (size_t i = 0; i < points.size(); ++i) {
    hb_font_t* font = primary;
    hb_codepoint_t glyph = 0;
    // A kept character takes the previous face even if that face lacks it, so a mark is shaped
    // together with its base. At the start of the text there is nothing to follow, and the
    // character is looked up like any other.
    const bool isKept = !out.empty() && followsNeighbour(points[i].value);
    if (isKept) {
      font = out.back().font;
    } else if (primary == nullptr || !hb_font_get_nominal_glyph(primary, points[i].value, &glyph)) {
      if (const auto fallback = fallbackFace(resolved, points[i].value)) {
        if (hb_font_t* other = fontFor(*fallback)) font = other;
      }
    }
    // This happens only when the primary face did not open and no fallback did either. The
    // character then gets no glyph. If just the fallback is missing, the primary face stays and
    // draws its missing-glyph shape.
    if (font == nullptr) continue;
    // The index test keeps a skipped character out of a run: if point 2 was skipped, points 0-1
    // and 3 from the same face become two segments.
    if (!out.empty() && out.back().font == font && out.back().end == i) {
      out.back().end = i + 1;
    } else {
      out.push_back({font, i, i + 1});
    }
  }
  return out;
}

constexpr std::array<const char*, 5> ligatureFeatures{"-liga", "-clig", "-dlig", "-hlig", "-calt"};

// Glyph positions are in the units of size, the pen starting at 0 for the segment.
void shapeSegment(const Segment& segment, std::string_view utf8, const std::vector<CodePoint>& points, double size,
                  ShapeOptions options, std::vector<ShapedGlyph>& glyphs) {
  hb_buffer_t* buffer = hb_buffer_create();
  const size_t start = points[segment.first].offset;
  const size_t end = points[segment.end - 1].offset + points[segment.end - 1].length;
  // HarfBuzz gets the whole text with the segment's range, so it can see the context around the
  // segment. Clusters are then byte offsets into the whole text, which is what the search below
  // compares with.
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), static_cast<unsigned>(start),
                     static_cast<int>(end - start));
  // Script and direction are guessed per segment. A right-to-left segment returns its glyphs in
  // visual order, so their character indexes run downwards.
  hb_buffer_guess_segment_properties(buffer);
  std::array<hb_feature_t, ligatureFeatures.size()> features{};
  unsigned featureCount = 0;
  if (!options.hasLigatures) {
    for (const char* feature : ligatureFeatures)
      hb_feature_from_string(feature, -1, &features[featureCount++]);
  }
  hb_shape(segment.font, buffer, features.data(), featureCount);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const double scale = size / unitsPerEm(segment.font);
  double pen = 0;
  // The character of a glyph is the last of the segment that starts at or before its cluster: a
  // binary search, so a long line costs its length, not its length squared.
  const auto segmentStart = points.begin() + static_cast<std::ptrdiff_t>(segment.first);
  const auto segmentEnd = points.begin() + static_cast<std::ptrdiff_t>(segment.end);
  for (unsigned g = 0; g < count; ++g) {
    // Starting one past the first point keeps the index from falling before the segment. With
    // offsets 0, 1 and 3, cluster 1 stops the search at offset 3, and one step back gives index 1.
    const auto after = std::upper_bound(segmentStart + 1, segmentEnd, infos[g].cluster,
                                        [](size_t cluster, const CodePoint& point) { return cluster < point.offset; });
    const size_t index = static_cast<size_t>(after - points.begin()) - 1;
    const double advance = positions[g].x_advance * scale;
    // The offsets shift only where this glyph is drawn; the pen moves by the advance alone.
    glyphs.push_back({segment.font, infos[g].codepoint, pen + positions[g].x_offset * scale,
                      positions[g].y_offset * scale, advance, index});
    pen += advance;
  }
  hb_buffer_destroy(buffer);
}

}  // namespace

std::vector<ShapedGlyph> shapeText(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options) {
  const std::vector<CodePoint> points = decodeUtf8(utf8);
  std::vector<ShapedGlyph> glyphs;
  double pen = 0;
  for (const Segment& segment : segments(font, points)) {
    const size_t first = glyphs.size();
    shapeSegment(segment, utf8, points, size, options, glyphs);
    // Positions within the segment already include its own advances, so every glyph is shifted by
    // the same pen value. The pen may grow only afterwards; in a single loop the advances would
    // count twice.
    for (size_t g = first; g < glyphs.size(); ++g)
      glyphs[g].x += pen;
    for (size_t g = first; g < glyphs.size(); ++g)
      pen += glyphs[g].advance;
  }
  return glyphs;
}

// Sums glyph advances by the character they belong to, with one entry for each code point. A
// ligature's whole advance goes to its first character: "fi" drawn as one glyph 10 wide gives 10
// and 0. Characters without a glyph stay at 0.
std::vector<double> characterAdvances(const ResolvedFont& font, double size, std::string_view utf8,
                                      ShapeOptions options) {
  std::vector<double> advances(decodeUtf8(utf8).size(), 0.0);
  for (const ShapedGlyph& glyph : shapeText(font, size, utf8, options))
    advances[glyph.character] += glyph.advance;
  return advances;
}

double advanceOf(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options) {
  double total = 0;
  for (double advance : characterAdvances(font, size, utf8, options))
    total += advance;
  return total;
}

InkBox inkBox(const ResolvedFont& font, double size, std::string_view utf8, ShapeOptions options) {
  InkBox box;
  for (const ShapedGlyph& glyph : shapeText(font, size, utf8, options)) {
    hb_glyph_extents_t extents{};
    // Glyphs without ink, such as spaces, do not widen the box, though their advance has already
    // moved the glyphs after them.
    if (!hb_font_get_glyph_extents(glyph.font, glyph.glyph, &extents) || extents.width == 0) continue;
    const double scale = size / unitsPerEm(glyph.font);
    const double left = glyph.x + extents.x_bearing * scale;
    const double top = glyph.y + extents.y_bearing * scale;
    const double right = left + extents.width * scale;
    // HarfBuzz gives a negative height, as the box extends down from its top. At size 10 with 1000
    // units per em, a bearing of 700 and a height of -710 give a top of 7 and a bottom of -0.1.
    const double bottom = top + extents.height * scale;
    // The first glyph with ink replaces the initial corners, so they take no part in the minimum
    // and maximum.
    if (box.isEmpty) box = {left, top, right, bottom, false};
    box.left = std::min(box.left, left);
    box.right = std::max(box.right, right);
    box.top = std::max(box.top, top);
    box.bottom = std::min(box.bottom, bottom);
  }
  return box;
}

VerticalMetrics verticalMetrics(const ResolvedFont& font, double size) {
  hb_font_t* face = fontFor(font.face);
  // Without a readable face the metrics are fixed shares of the size: size 10 gives 8, 2 and 5.
  if (face == nullptr) return {size * 0.8, size * 0.2, size * 0.5};
  hb_font_extents_t extents{};
  hb_font_get_h_extents(face, &extents);
  hb_position_t xHeight = 0;
  hb_ot_metrics_get_position_with_fallback(face, HB_OT_METRICS_TAG_X_HEIGHT, &xHeight);
  const double scale = size / unitsPerEm(face);
  // HarfBuzz reports the descender as negative below the baseline; the sign is turned so that the
  // depth comes out positive.
  return {extents.ascender * scale, -extents.descender * scale, xHeight * scale};
}

}  // namespace lumetra::text
