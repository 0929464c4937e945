#include "app/svg/text/TextElement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "app/svg/document/Builders.h"
#include "app/svg/effects/Picture.h"
#include "app/svg/geometry/ShapeArt.h"
#include "app/svg/text/TextArt.h"
#include "app/svg/text/TextOutline.h"
#include "app/svg/text/TextSpanEffects.h"
#include "app/text/TextMeasure.h"

namespace lumetra::svg {

namespace {

text::ResolvedFont fontOf(const ComputedStyle& style) {
  return text::resolveFont({style.text.families, style.text.fontWeight, style.text.slant});
}

// Where the characters lie in the text's user space: what objectBoundingBox paint refers to.
Box textBox(const TextContent& content, const std::vector<PlacedCharacter>& placed,
            const std::vector<text::ResolvedFont>& fonts) {
  Box box;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const std::size_t span = content.characters[i].span;
    const text::VerticalMetrics m = text::verticalMetrics(fonts[span], content.spans[span].style.fontSize);
    const Point& o = placed[i].origin;
    box.include(Point{o.x, o.y - m.ascent});
    box.include(Point{o.x + placed[i].advance, o.y + m.descent});
  }
  return box;
}

// The span's own opacity goes into its paint, as a shape's goes into its object: the host
// draws each run with the opacity of its frame only.
SpanLook lookOf(ImportContext& context, const TextSpan& span, double opacity, const text::ResolvedFont& font,
                const PaintTarget& target, const Scope& scope) {
  const ComputedStyle& style = span.style;
  SpanLook look;
  look.font = font;
  look.fill = resolvePaint(context, style.fill, style, style.fillOpacity * opacity, target, scope.contextStyle);
  const LengthContext lengths{style.fontSize, normalizedDiagonal(scope.viewportWidth, scope.viewportHeight)};
  look.strokeWidth = resolveLength(style.strokeWidth, lengths);
  if (look.strokeWidth > 0)
    look.stroke = resolvePaint(context, style.stroke, style, style.strokeOpacity * opacity, target, scope.contextStyle);
  look.isDrawn = style.isVisible && (look.fill.isPainted || look.stroke.isPainted);
  if (!style.dashArray.empty() && look.stroke.isPainted)
    context.warn(span.element, "dashed text strokes are drawn solid");
  return look;
}

// Vertical text as the browser draws Latin letters in it: the horizontal line turned a quarter
// clockwise about the text's start, centred on its central baseline.
Matrix turnedSideways(TextContent& content, const Matrix& ctm) {
  const TextCharacter& first = content.characters.front();
  const Point start{first.x.value_or(0), first.y.value_or(0)};
  for (TextSpan& span : content.spans)
    if (span.style.text.dominantBaseline == Baseline::Alphabetic) span.style.text.dominantBaseline = Baseline::Central;
  return ctm * Matrix::translation(start.x, start.y) * Matrix::rotation(90) * Matrix::translation(-start.x, -start.y);
}

// The samplers of the spans' paths, which the spans' start offsets are set from.
struct TextPaths {
  std::vector<std::optional<PathSampler>> samplers;
  std::vector<const PathSampler*> paths;
};

TextPaths pathsOf(ImportContext& context, TextContent& content, const Scope& scope) {
  TextPaths out{std::vector<std::optional<PathSampler>>(content.spans.size()),
                std::vector<const PathSampler*>(content.spans.size(), nullptr)};
  for (std::size_t s = 0; s < content.spans.size(); ++s) {
    TextSpan& span = content.spans[s];
    if (span.path != s || !(out.samplers[s] = textPathOf(context, span.element, scope))) continue;
    out.paths[s] = &*out.samplers[s];
    span.pathStart = startOffsetOf(span.element, *out.samplers[s], span.style.fontSize);
  }
  return out;
}

// The letters' outlines of each span, the characters on paths set along them.
std::vector<PathGeometry> outlinesOf(ImportContext& context, TextContent& content,
                                     const std::vector<text::ResolvedFont>& fonts, const Scope& scope) {
  const TextPaths paths = pathsOf(context, content, scope);
  return spanOutlines(content, layOutText(content, fonts, scope), fonts, paths.paths);
}

// Each character on a path stands on its own where the path takes it, turned with the path;
// those that fall off its end are not drawn.
std::vector<PlacedCharacter> placedAlongPaths(ImportContext& context, TextContent& content,
                                              const std::vector<text::ResolvedFont>& fonts, const Scope& scope) {
  const TextPaths paths = pathsOf(context, content, scope);
  std::vector<PlacedCharacter> placed = layOutText(content, fonts, scope);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    TextCharacter& c = content.characters[i];
    if (!content.spans[c.span].path) continue;
    PlacedCharacter& p = placed[i];
    const std::optional<Matrix> at = characterPlacement(content, p, i, paths.paths);
    p.continuesPrevious = false;
    if (!at) {
      p.isOffPath = true;
      continue;
    }
    p.origin = at->apply({0, 0});
    c.rotate = std::atan2(at->b, at->a) * 180 / std::numbers::pi;
  }
  return placed;
}

std::vector<text::ResolvedFont> fontsOf(const TextContent& content) {
  std::vector<text::ResolvedFont> fonts;
  for (const TextSpan& span : content.spans)
    fonts.push_back(fontOf(span.style));
  return fonts;
}

}  // namespace

void warnUnsupportedTextFeatures(ImportContext& context, pugi::xml_node text, const TextContent& content) {
  struct Feature {
    bool TextStyle::*flag;
    const char* what;
  };
  static constexpr Feature features[] = {
      {&TextStyle::isSmallCaps, "small capitals are drawn as the letters themselves"},
      {&TextStyle::hasDecoration, "text decoration lines are not drawn"},
      {&TextStyle::isKerningOff, "kerning cannot be turned off"},
      {&TextStyle::hasUnsupportedBaseline, "this baseline alignment is drawn on the alphabetic baseline"},
  };
  for (const Feature& feature : features) {
    const bool isUsed = std::any_of(content.spans.begin(), content.spans.end(),
                                    [&](const TextSpan& span) { return span.style.text.*feature.flag; });
    if (isUsed) context.warn(text, feature.what);
  }
  // The browser sets Latin letters of vertical text sideways, as they are drawn here, and
  // the letters of East Asian scripts upright.
  const bool hasUprightLetters = std::any_of(content.characters.begin(), content.characters.end(),
                                             [](const TextCharacter& c) { return c.value >= 0x1100; });
  if (content.spans.front().style.text.isVertical && hasUprightLetters)
    context.warn(text, "vertical text is drawn turned sideways, also where its letters would stand upright");
}

std::unique_ptr<model::Art> buildText(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                      const Scope& scope) {
  TextContent content = collectTextContent(context, element, style, scope);
  if (content.characters.empty()) return nullptr;
  warnUnsupportedTextFeatures(context, element, content);
  const Matrix ctm = content.spans.front().style.text.isVertical ? turnedSideways(content, scope.ctm) : scope.ctm;
  const std::vector<text::ResolvedFont> fonts = fontsOf(content);
  const bool isOnPath = std::any_of(content.spans.begin(), content.spans.end(),
                                    [](const TextSpan& span) { return span.path.has_value(); });
  const std::vector<PlacedCharacter> placed =
      isOnPath ? placedAlongPaths(context, content, fonts, scope) : layOutText(content, fonts, scope);

  PaintTarget target(element, nullptr, ctm, scope.viewportWidth, scope.viewportHeight);
  target.measuredBox = textBox(content, placed, fonts);
  std::vector<SpanLook> looks;
  for (std::size_t s = 0; s < content.spans.size(); ++s)
    looks.push_back(lookOf(context, content.spans[s], spanOpacity(content, s), fonts[s], target, scope));

  // As for shapes (makeShapeArt): faded letters filled and stroked with a pen wider than two
  // pixels make the text a picture of itself drawn opaque.
  const bool isFadedAsWhole =
      scope.opacity < 1 && std::any_of(looks.begin(), looks.end(), [&](const SpanLook& look) {
        return look.fill.isPainted && look.stroke.isPainted && look.strokeWidth * ctm.meanScale() > 2;
      });
  const auto& order = style.paintOrder;
  TextPlacement placement;
  placement.ctm = ctm;
  placement.isStrokeFirst = std::find(order.begin(), order.end(), PaintLayer::Stroke) <
                            std::find(order.begin(), order.end(), PaintLayer::Fill);
  placement.opacity = isFadedAsWhole ? 1.0 : scope.opacity;
  const std::vector<std::size_t> owners = effectOwners(content);
  std::vector<std::size_t> distinct(owners.begin(), owners.end());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::unique_ptr<model::Art> art;
  if (distinct.size() == 1) {
    art = makeTextArt(content, placed, looks, placement);
  } else {
    // Each owner's characters alone, laid out with the whole text; later spans in front.
    std::vector<std::unique_ptr<model::Art>> parts;
    for (auto owner = distinct.rbegin(); owner != distinct.rend(); ++owner) {
      std::vector<SpanLook> own = looks;
      for (std::size_t s = 0; s < own.size(); ++s)
        own[s].isDrawn = own[s].isDrawn && owners[s] == *owner;
      parts.push_back(withSpanEffects(context, content, *owner, scope, makeTextArt(content, placed, own, placement)));
    }
    art = joinedParts(std::move(parts));
  }
  return art && isFadedAsWhole ? effectPicture(std::move(art), model::opacityPictureEffect, scope.opacity)
                               : std::move(art);
}

PathGeometry textGeometry(ImportContext& context, pugi::xml_node text, const ComputedStyle& style, const Scope& scope) {
  TextContent content = collectTextContent(context, text, style, scope);
  if (content.characters.empty()) return {};
  const Matrix sideways = content.spans.front().style.text.isVertical ? turnedSideways(content, Matrix{}) : Matrix{};
  PathGeometry geometry;
  for (PathGeometry& outline : outlinesOf(context, content, fontsOf(content), scope)) {
    transformGeometry(outline, sideways);
    for (Subpath& subpath : outline)
      geometry.push_back(std::move(subpath));
  }
  return geometry;
}

}  // namespace lumetra::svg
