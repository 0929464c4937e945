#include "app/svg/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/svg/style/Units.h"
#include "app/text/TextMeasure.h"
#include "app/text/Utf8.h"

namespace lumetra::svg {

namespace {

// The browser shapes each text chunk on its own: a character placed by an absolute x or y
// neither kerns nor joins with the one before it.
bool startsChunk(const TextContent& content, std::size_t i) {
  const TextCharacter& c = content.characters[i];
  return !content.spans[c.span].path && (c.x || c.y);
}

// The browser shapes the characters of neighbouring elements together where their fonts agree,
// so a kerning pair or a join across a span's edge stays.
bool shapesTogether(const TextContent& content, const std::vector<text::ResolvedFont>& fonts, std::size_t a,
                    std::size_t b) {
  if (a == b) return true;
  const ComputedStyle& x = content.spans[a].style;
  const ComputedStyle& y = content.spans[b].style;
  return fonts[a].face == fonts[b].face && fonts[a].weight == fonts[b].weight && fonts[a].slant == fonts[b].slant &&
         x.fontSize == y.fontSize && x.text.letterSpacing == y.text.letterSpacing &&
         x.text.wordSpacing == y.text.wordSpacing && x.text.isSmallCaps == y.text.isSmallCaps &&
         x.text.isKerningOff == y.text.isKerningOff && content.spans[a].path == content.spans[b].path;
}

const TextStyle& textOf(const TextContent& content, std::size_t i) {
  return content.spans[content.characters[i].span].style.text;
}

double spacingAfter(const TextContent& content, std::size_t i) {
  const TextStyle& text = textOf(content, i);
  return text.letterSpacing + (content.characters[i].value == ' ' ? text.wordSpacing : 0);
}

struct CharacterShape {
  double advance = 0;
  hb_font_t* face = nullptr;  // of the glyph that starts the character's cluster
};

void addGlyphs(std::size_t first, const std::vector<text::ShapedGlyph>& glyphs, std::vector<CharacterShape>& out) {
  for (const auto& glyph : glyphs) {
    CharacterShape& shape = out[first + glyph.character];
    shape.advance += glyph.advance;
    if (!shape.face) shape.face = glyph.font;
  }
}

std::vector<CharacterShape> rowShapes(const TextContent& content, const std::vector<text::ResolvedFont>& fonts) {
  std::vector<CharacterShape> out(content.characters.size());
  forEachShapedRow(content, fonts, [&](std::size_t first, const std::vector<text::ShapedGlyph>& glyphs) {
    addGlyphs(first, glyphs, out);
  });
  return out;
}

// The advances the page's canvas gives the characters: it shapes each word and each blank on its
// own, so kerning between a word and a blank (A and a space, in many serif faces) is lost there.
// A blank alone would be shaped in the text's face; where the row drew it from the face of the
// letters around it, as the canvas does too, the row's advance stands.
std::vector<double> wordByWordAdvances(const TextContent& content, const std::vector<text::ResolvedFont>& fonts,
                                       const std::vector<CharacterShape>& row) {
  const auto& characters = content.characters;
  std::vector<CharacterShape> words(characters.size());
  for (std::size_t first = 0; first < characters.size();) {
    const bool isBlank = characters[first].value == ' ';
    std::size_t end = first + 1;
    while (end < characters.size() && characters[end].span == characters[first].span && !isBlank &&
           characters[end].value != ' ' && !startsChunk(content, end))
      ++end;
    std::string utf8;
    for (std::size_t i = first; i < end; ++i)
      text::appendUtf8(utf8, characters[i].value);
    const ComputedStyle& style = content.spans[characters[first].span].style;
    addGlyphs(first,
              text::shapeText(fonts[characters[first].span], style.fontSize, utf8, {style.text.letterSpacing == 0}),
              words);
    first = end;
  }
  std::vector<double> out(characters.size());
  for (std::size_t i = 0; i < characters.size(); ++i)
    out[i] = words[i].face == row[i].face ? words[i].advance : row[i].advance;
  return out;
}

// How far below the text's y the alphabetic baseline lies for the span's dominant baseline,
// from the font's ascent and descent in whole units as the browser keeps them.
double baselineOffset(const ComputedStyle& style, const text::ResolvedFont& font) {
  const text::VerticalMetrics m = text::verticalMetrics(font, style.fontSize);
  const double ascent = std::round(m.ascent), descent = std::round(m.descent);
  switch (style.text.dominantBaseline) {
    case Baseline::Middle: return m.xHeight / 2;
    case Baseline::Central: return (ascent - descent) / 2;
    case Baseline::Hanging: return 0.8 * ascent;
    case Baseline::BeforeEdge: return ascent;
    case Baseline::AfterEdge: return -descent;
    case Baseline::Mathematical: return ascent / 2;
    case Baseline::Alphabetic: break;
  }
  return 0;
}

class Layout {
 public:
  Layout(const TextContent& content, const std::vector<text::ResolvedFont>& fonts, const Scope& scope)
      : content_(content),
        fonts_(fonts),
        scope_(scope),
        placed_(content.characters.size()),
        chunkOf_(content.characters.size()) {}

  std::vector<PlacedCharacter> run() {
    place();
    startWordsTheCanvasWouldMove();
    for (std::size_t s = content_.spans.size(); s-- > 0;)
      applyTextLength(content_.spans[s]);
    for (std::size_t c = 0; c < chunkStarts_.size(); ++c)
      anchorChunk(c);
    shiftBaselines();
    keepContinuationsInPlace();
    return std::move(placed_);
  }

 private:
  // Where the text's own shaping and the canvas's word-by-word shaping part, the next word is
  // drawn on its own at its place.
  void startWordsTheCanvasWouldMove() {
    const auto wordByWord = wordByWordAdvances(content_, fonts_, row_);
    double drift = 0;
    for (std::size_t i = 1; i < placed_.size(); ++i) {
      if (!placed_[i].continuesPrevious) {
        drift = 0;
        continue;
      }
      drift += row_[i - 1].advance - wordByWord[i - 1];
      if (std::abs(drift) > 1e-3) {
        placed_[i].continuesPrevious = false;
        drift = 0;
      }
    }
  }

  void place() {
    row_ = rowShapes(content_, fonts_);
    const auto& characters = content_.characters;
    Point pen;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      const TextCharacter& c = characters[i];
      // A path's text starts at its start offset, along the path.
      const TextSpan& span = content_.spans[c.span];
      const bool startsPath = span.path && content_.spans[*span.path].first == i;
      if (startsPath) pen = {content_.spans[*span.path].pathStart, 0};
      // Absolute positions mean nothing on a path.
      const bool isChunkStart = i == 0 || startsChunk(content_, i) || startsPath;
      if (isChunkStart) chunkStarts_.push_back(i);
      chunkOf_[i] = chunkStarts_.size() - 1;
      if (c.x && !span.path) pen.x = *c.x;
      if (c.y && !span.path) pen.y = *c.y;
      pen.x += c.dx;
      pen.y += c.dy;
      PlacedCharacter& p = placed_[i];
      p.origin = pen;
      p.advance = row_[i].advance;
      p.continuesPrevious = !isChunkStart && !span.path && c.dx == 0 && c.dy == 0 && c.rotate == 0 &&
                            characters[i - 1].rotate == 0 && spacingAfter(content_, i - 1) == 0;
      pen.x += row_[i].advance + spacingAfter(content_, i);
    }
  }

  double endOf(std::size_t i) const { return placed_[i].origin.x + placed_[i].advance + spacingAfter(content_, i); }

  void shiftRestOfChunk(std::size_t after, double delta) {
    for (std::size_t i = after; i < placed_.size() && chunkOf_[i] == chunkOf_[after - 1]; ++i)
      placed_[i].origin.x += delta;
  }

  // Stretches or squeezes the span's characters to the given length: by the room between them,
  // or by scaling them as well; the rest of the chunk moves along.
  void applyTextLength(const TextSpan& span) {
    const auto attribute = span.element.attribute("textLength");
    if (!attribute || span.end <= span.first) return;
    const UnitFrame frame{false, scope_.viewportWidth, scope_.viewportHeight, span.style.fontSize};
    const double length = lengthValue(attribute.value(), -1, Axis::X, frame);
    if (length < 0) return;
    const double a = placed_[span.first].origin.x;
    double b = a;
    for (std::size_t i = span.first; i < span.end; ++i)
      b = std::max(b, endOf(i));
    if (b <= a) return;
    const double delta = length - (b - a);
    if (std::string_view(span.element.attribute("lengthAdjust").value()) == "spacingAndGlyphs") {
      const double factor = length / (b - a);
      for (std::size_t i = span.first; i < span.end; ++i) {
        PlacedCharacter& p = placed_[i];
        p.origin.x = a + (p.origin.x - a) * factor;
        p.advance *= factor;
        p.horizontalScale *= factor;
      }
    } else {
      const std::size_t n = span.end - span.first;
      if (n < 2) return;
      for (std::size_t k = 1; k < n; ++k) {
        placed_[span.first + k].origin.x += double(k) * delta / double(n - 1);
        if (delta != 0) placed_[span.first + k].continuesPrevious = false;
      }
    }
    shiftRestOfChunk(span.end, delta);
  }

  void anchorChunk(std::size_t chunk) {
    const std::size_t first = chunkStarts_[chunk];
    const std::size_t end = chunk + 1 < chunkStarts_.size() ? chunkStarts_[chunk + 1] : placed_.size();
    const TextStyle& text = textOf(content_, first);
    TextAnchor anchor = text.anchor;
    // Right to left, the start of a chunk is its right end.
    if (text.isRightToLeft && anchor != TextAnchor::Middle)
      anchor = anchor == TextAnchor::Start ? TextAnchor::End : TextAnchor::Start;
    if (anchor == TextAnchor::Start) return;
    const double start = placed_[first].origin.x;
    double right = start;
    for (std::size_t i = first; i < end; ++i)
      right = std::max(right, endOf(i));
    const double shift = (anchor == TextAnchor::Middle ? 0.5 : 1.0) * (right - start);
    for (std::size_t i = first; i < end; ++i)
      placed_[i].origin.x -= shift;
  }

  // The dominant baseline of each span, and its baseline shift with those of its ancestors.
  void shiftBaselines() {
    std::vector<double> shift(content_.spans.size(), 0.0);
    for (std::size_t s = 0; s < content_.spans.size(); ++s) {
      const TextSpan& span = content_.spans[s];
      shift[s] = (s == 0 ? 0.0 : shift[span.parent]) - span.style.text.baselineShift;
    }
    for (std::size_t i = 0; i < placed_.size(); ++i) {
      const std::size_t s = content_.characters[i].span;
      placed_[i].origin.y += shift[s] + baselineOffset(content_.spans[s].style, fonts_[s]);
    }
  }

  // A character that ends up anywhere but where the previous one ends (baseline shifts, say)
  // cannot be drawn together with it.
  void keepContinuationsInPlace() {
    for (std::size_t i = 1; i < placed_.size(); ++i) {
      const PlacedCharacter& previous = placed_[i - 1];
      PlacedCharacter& p = placed_[i];
      const double expectedX = previous.origin.x + previous.advance + spacingAfter(content_, i - 1);
      if (std::abs(p.origin.y - previous.origin.y) > 1e-9 || std::abs(p.origin.x - expectedX) > 1e-6)
        p.continuesPrevious = false;
    }
  }

  const TextContent& content_;
  const std::vector<text::ResolvedFont>& fonts_;
  const Scope& scope_;
  std::vector<PlacedCharacter> placed_;
  std::vector<CharacterShape> row_;  // as shaped row by row, before textLength
  std::vector<std::size_t> chunkOf_;
  std::vector<std::size_t> chunkStarts_;
};

}  // namespace

void forEachShapedRow(const TextContent& content, const std::vector<text::ResolvedFont>& fonts,
                      const std::function<void(std::size_t first, const std::vector<text::ShapedGlyph>&)>& visit) {
  const auto& characters = content.characters;
  for (std::size_t first = 0; first < characters.size();) {
    const std::size_t span = characters[first].span;
    std::size_t end = first;
    std::string utf8;
    for (; end < characters.size() && shapesTogether(content, fonts, span, characters[end].span) &&
           (end == first || !startsChunk(content, end));
         ++end)
      text::appendUtf8(utf8, characters[end].value);
    const ComputedStyle& style = content.spans[span].style;
    visit(first, text::shapeText(fonts[span], style.fontSize, utf8, {style.text.letterSpacing == 0}));
    first = end;
  }
}

std::vector<PlacedCharacter> layOutText(const TextContent& content, const std::vector<text::ResolvedFont>& fonts,
                                        const Scope& scope) {
  return Layout(content, fonts, scope).run();
}

}  // namespace lumetra::svg
