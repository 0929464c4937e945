#include "app/svg/text/TextArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/svg/geometry/ModelGeometry.h"
#include "app/text/TextMeasure.h"
#include "app/text/Utf8.h"

namespace lumetra::svg {

namespace {

// A rotation with a uniform scale (mirrored or not) keeps glyphs' shapes: the scale then goes
// into the font size, as drawing programs keep it, and the frame keeps the rest.
double fontScaleOf(const Matrix& m) {
  const double scale = std::sqrt(std::abs(m.determinant()));
  const double tolerance = 1e-9 * std::max(1.0, scale);
  const bool isRotation = std::abs(m.a - m.d) <= tolerance && std::abs(m.b + m.c) <= tolerance;
  const bool isMirroredRotation = std::abs(m.a + m.d) <= tolerance && std::abs(m.b - m.c) <= tolerance;
  return scale > 0 && (isRotation || isMirroredRotation) ? scale : 1.0;
}

// SVG's clockwise rotation of a glyph about its origin, in the host's upward glyph space.
model::Matrix glyphRotation(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  return {c, -s, s, c, 0, 0};
}

// The glyphs' cells (advance by the font's ascent and descent) and their ink, y upwards.
model::Rect glyphBoxOf(const text::ResolvedFont& font, double size, const std::string& characters, double advance,
                       bool hasLigatures) {
  const text::VerticalMetrics metrics = text::verticalMetrics(font, size);
  model::Rect box;
  box.include(model::Point{0, -metrics.descent});
  box.include(model::Point{advance, metrics.ascent});
  const text::InkBox ink = text::inkBox(font, size, characters, {hasLigatures});
  if (!ink.isEmpty) {
    box.include(model::Point{ink.left, ink.bottom});
    box.include(model::Point{ink.right, ink.top});
  }
  return box;
}

struct Part {
  double alpha = 1;
  bool isStroke = false;  // a stroke split from its fill, painted after fills
  model::TextFrame frame;
  std::size_t line = std::size_t(-1);
  std::size_t nextCharacter = 0;  // just after the characters of the part's last run
};

class FrameBuilder {
 public:
  FrameBuilder(const std::vector<SpanLook>& looks, const TextPlacement& placement)
      : looks_(looks), placement_(placement), scale_(fontScaleOf(placement.ctm)) {}

  void add(const TextContent& content, const std::vector<PlacedCharacter>& placed) {
    bool isBroken = true;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const TextCharacter& c = content.characters[i];
      if (!looks_[c.span].isDrawn || placed[i].isOffPath) {
        isBroken = true;
        continue;
      }
      const bool isNewLine = isBroken || !placed[i].continuesPrevious;
      if (isNewLine || c.span != span_ || placed[i].horizontalScale != horizontalScale_) {
        flush(content);
        if (isNewLine) ++line_;
        start(content, i, placed[i]);
      }
      text::appendUtf8(characters_, c.value);
      end_ = i + 1;
      advance_ += placed[i].advance / placed[i].horizontalScale;
      isBroken = false;
    }
    flush(content);
  }

  std::unique_ptr<model::Art> art() {
    std::vector<Part*> order;
    for (Part& part : parts_)
      if (!part.isStroke) order.push_back(&part);
    for (Part& part : parts_)
      if (part.isStroke) order.push_back(&part);
    // Strokes painted first go to the back.
    if (placement_.isStrokeFirst)
      std::stable_partition(order.begin(), order.end(), [](Part* p) { return p->isStroke; });
    std::vector<std::unique_ptr<model::Art>> frames;
    for (Part* part : order) {
      auto frame = model::Art::make(model::ArtKind::TextFrame);
      frame->text = std::move(part->frame);
      frame->text->matrix = frameMatrix();
      frame->opacity = placement_.opacity * part->alpha;
      frames.push_back(std::move(frame));
    }
    if (frames.empty()) return nullptr;
    if (frames.size() == 1) return std::move(frames.front());
    auto group = model::Art::make(model::ArtKind::Group);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
      group->children.push_back(std::move(*it));
    return group;
  }

 private:
  // Frame coordinates are the text's user space scaled by the font scale, with y upwards.
  model::Matrix frameMatrix() const {
    return toModel(artworkFlip() * placement_.ctm * Matrix::scaling(1 / scale_, -1 / scale_));
  }

  void start(const TextContent& content, std::size_t i, const PlacedCharacter& p) {
    first_ = i;
    span_ = content.characters[i].span;
    horizontalScale_ = p.horizontalScale;
    origin_ = {p.origin.x * scale_, -p.origin.y * scale_};
    rotate_ = content.characters[i].rotate;
    advance_ = 0;
  }

  void flush(const TextContent& content) {
    if (characters_.empty()) return;
    const SpanLook& look = looks_[span_];
    model::GlyphRun run;
    run.characters = std::move(characters_);
    characters_.clear();
    run.fontFamily = look.font.family;
    run.fontStyle = text::styleName(look.font.weight, look.font.slant);
    run.fontSize = content.spans[span_].style.fontSize * scale_;
    run.horizontalScale = horizontalScale_;
    run.origin = origin_;
    run.glyphBox = glyphBoxOf(look.font, run.fontSize, run.characters, advance_ * scale_,
                              content.spans[span_].style.text.letterSpacing == 0);
    if (rotate_ != 0) run.matrix = glyphRotation(rotate_);
    run.isFilled = look.fill.isPainted;
    run.fill = look.fill.colour;
    run.isStroked = look.stroke.isPainted;
    run.stroke = look.stroke.colour;
    run.strokeWidth = look.strokeWidth * scale_;
    run.lineCap = content.spans[span_].style.lineCap;
    run.lineJoin = content.spans[span_].style.lineJoin;
    const bool isSplit =
        run.isFilled && run.isStroked && (look.fill.alpha != look.stroke.alpha || placement_.isStrokeFirst);
    if (!isSplit) {
      const double alpha = run.isFilled ? look.fill.alpha : look.stroke.alpha;
      place(std::move(run), alpha, false);
      return;
    }
    model::GlyphRun stroke = run;
    stroke.isFilled = false;
    run.isStroked = false;
    place(std::move(run), look.fill.alpha, false);
    place(std::move(stroke), look.stroke.alpha, true);
  }

  // The runs of a line are drawn one after the other from the line's first origin, so a run
  // that does not follow on from the part's last one (another part's characters lie between
  // them) starts a line of its own at its own origin.
  void place(model::GlyphRun run, double alpha, bool isStroke) {
    Part* part = nullptr;
    for (Part& p : parts_)
      if (p.alpha == alpha && p.isStroke == isStroke) part = &p;
    if (!part) part = &parts_.emplace_back(Part{alpha, isStroke, {}, std::size_t(-1), 0});
    if (part->line != line_ || part->nextCharacter != first_) part->frame.lines.emplace_back();
    part->line = line_;
    part->nextCharacter = end_;
    part->frame.lines.back().runs.push_back(std::move(run));
  }

  const std::vector<SpanLook>& looks_;
  const TextPlacement& placement_;
  const double scale_;
  std::vector<Part> parts_;
  std::size_t line_ = 0;
  std::size_t span_ = 0;
  double horizontalScale_ = 1;
  model::Point origin_;
  double rotate_ = 0;
  std::size_t first_ = 0, end_ = 0;  // the run's first character, and just after its last
  double advance_ = 0;               // of the run's characters in user units, before its horizontal scale
  std::string characters_;
};

}  // namespace

std::unique_ptr<model::Art> makeTextArt(const TextContent& content, const std::vector<PlacedCharacter>& placed,
                                        const std::vector<SpanLook>& looks, const TextPlacement& placement) {
  FrameBuilder builder(looks, placement);
  builder.add(content, placed);
  return builder.art();
}

}  // namespace lumetra::svg
