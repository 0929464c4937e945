/*
 * Turns the filter property into either a native drop shadow or a picture drawn with the source's
 * own filter. planFilter chooses between them and collects what can be known without the art;
 * applyFilter later measures the art, works out the area the filter paints and wraps both in a
 * group that carries the effect. Shadow reach and filter regions end up in root coordinates, while
 * filterRegion itself answers in the element's user space.
 */
#include "app/svg/effects/Filter.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "app/model/LiveEffects.h"
#include "app/svg/document/Markup.h"
#include "app/svg/document/Scanner.h"
#include "app/svg/effects/Picture.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/paint/Paint.h"
#include "app/svg/paint/PaintServer.h"
#include "app/svg/style/Length.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

model::LiveEffect shadowEffect(const DropShadow& shadow, const Matrix& ctm) {
  // Canvas shadows ignore the transform: offsets and blur go to root pixels here.
  const Point offset = ctm.applyVector({shadow.dx, shadow.dy});
  // The effect has one blur for both axes, so the deviation is multiplied by the mean scale of
  // ctm.
  return model::dropShadow(offset.x, offset.y, shadow.deviation * ctm.meanScale(), rgbColour(shadow.colour),
                           shadow.colour.a);
}

// drop-shadow(<color>? <length>{2,3} <color>?) in a CSS filter property.
std::optional<DropShadow> cssDropShadow(std::string_view text) {
  text = trim(text);
  if (!text.starts_with("drop-shadow(") || !text.ends_with(")")) return std::nullopt;
  // Drops the 12 characters of the opening and the closing bracket: the 20 characters of
  // "drop-shadow(1px 2px)" leave the 7 of "1px 2px".
  std::string_view inner = text.substr(12, text.size() - 13);
  DropShadow shadow;
  std::vector<double> lengths;
  std::string colourText;
  std::size_t pos = 0;
  while (pos < inner.size()) {
    while (pos < inner.size() && isSvgSpace(inner[pos]))
      ++pos;
    if (pos >= inner.size()) break;
    std::size_t end = pos;
    int depth = 0;
    // Spaces inside brackets don't end a token, so a colour such as rgb(0 0 0 / 50%) stays whole.
    while (end < inner.size() && (depth > 0 || !isSvgSpace(inner[end]))) {
      if (inner[end] == '(') ++depth;
      if (inner[end] == ')') --depth;
      ++end;
    }
    const std::string_view token = inner.substr(pos, end - pos);
    if (const auto length = parseLength(token); length && length->unit != LengthUnit::Percent)
      lengths.push_back(resolveLength(*length, {}));
    else
      colourText = std::string(token);
    pos = end;
  }
  // Offsets are required and the blur is optional. Any other count means this isn't a single plain
  // shadow, and planFilter falls back to the picture.
  if (lengths.size() < 2 || lengths.size() > 3) return std::nullopt;
  shadow.dx = lengths[0];
  shadow.dy = lengths[1];
  shadow.deviation = lengths.size() == 3 ? lengths[2] : 0;
  if (!colourText.empty()) {
    const auto colour = parseColour(colourText);
    // There is no style here to resolve currentColor with, so that case is left to the picture as
    // well.
    if (!colour || colour->isCurrentColour) return std::nullopt;
    shadow.colour = colour->rgba;
  }
  return shadow;
}

// The lengths of a filter function's arguments, in user units; colours and keywords are passed by.
std::vector<double> functionLengths(std::string_view arguments) {
  std::vector<double> lengths;
  std::size_t pos = 0;
  while (pos < arguments.size()) {
    // Without a further separator find_first_of gives npos, which min turns into the end of the
    // text.
    const std::size_t end = std::min(arguments.find_first_of(" \t\n\r,", pos), arguments.size());
    if (const auto length = parseLength(arguments.substr(pos, end - pos));
        length && length->unit != LengthUnit::Percent)
      lengths.push_back(resolveLength(*length, {}));
    pos = end + 1;
  }
  return lengths;
}

// As the browser sizes the region of filter functions: a blur reaches three deviations out, a
// drop shadow its offset and three of its deviations.
double filterFunctionReach(std::string_view filter) {
  double reach = 0;
  for (std::size_t at = 0; at < filter.size();) {
    const std::size_t open = filter.find('(', at);
    if (open == std::string_view::npos) break;
    // Counts brackets so that a colour function among the arguments doesn't end the filter
    // function early.
    std::size_t close = open, depth = 0;
    for (; close < filter.size(); ++close) {
      if (filter[close] == '(') ++depth;
      if (filter[close] == ')' && --depth == 0) break;
    }
    const std::string_view name = trim(filter.substr(at, open - at));
    const auto lengths = functionLengths(filter.substr(open + 1, close - open - 1));
    // Reaches add up because each function paints on the result of the one before: blur(2px)
    // drop-shadow(3px -4px 1px red) gives 3 * 2 = 6, then max(3, 4) + 3 * 1 = 7, in total 13.
    if (name == "blur" && !lengths.empty()) reach += 3 * lengths[0];
    if (name == "drop-shadow" && lengths.size() >= 2)
      reach += std::max(std::abs(lengths[0]), std::abs(lengths[1])) + (lengths.size() > 2 ? 3 * lengths[2] : 0);
    // When the bracket is never closed, close equals the size and this ends the loop.
    at = close + 1;
  }
  return reach;
}

Box transformedBox(const Box& box, const Matrix& m) {
  Box out;
  // All four corners are needed: under a rotation or skew any of them can become an extreme.
  for (Point corner :
       {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom}, Point{box.right, box.bottom}})
    out.include(m.apply(corner));
  return out;
}

}  // namespace

std::optional<Box> filterRegion(pugi::xml_node filter, const Box& box, const Scope& inner, const ComputedStyle& style) {
  const bool isBox = isBoundingBoxUnits(filter, "filterUnits", true);
  // Fractions of a box without width or height give no region; in user space units the box isn't
  // needed.
  if (isBox && (box.isEmpty || box.width() <= 0 || box.height() <= 0)) return std::nullopt;
  const UnitFrame frame{isBox, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  auto length = [&](const char* name, const char* fallback, Axis axis) {
    const auto attribute = filter.attribute(name);
    return lengthValue(attribute ? attribute.value() : fallback, 0, axis, frame);
  };
  // The standard's defaults widen the box by a tenth on each side: left 50 and width 200 give x =
  // 50 - 0.1 * 200 = 30 and w = 1.2 * 200 = 240.
  double x = length("x", "-10%", Axis::X), y = length("y", "-10%", Axis::Y);
  double w = length("width", "120%", Axis::X), h = length("height", "120%", Axis::Y);
  if (isBox) {
    x = box.left + x * box.width();
    y = box.top + y * box.height();
    w *= box.width();
    h *= box.height();
  }
  if (w <= 0 || h <= 0) return std::nullopt;
  Box region;
  region.include(Point{x, y});
  region.include(Point{x + w, y + h});
  return region;
}

namespace {

// A region that reaches far off the page (a region of 10000 %) would make the picture that large.
Box clippedTo(const Box& region, const Box& area) {
  // An empty area sets no limit, so the region is returned whole.
  if (area.isEmpty || region.isEmpty) return region;
  Box clipped{std::max(region.left, area.left), std::max(region.top, area.top), std::min(region.right, area.right),
              std::min(region.bottom, area.bottom), false};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return {};
  return clipped;
}

}  // namespace

std::unique_ptr<model::Art> applyFilter(FilterPlan plan, const ComputedStyle& style, const Matrix& ctm,
                                        const Scope& inner, std::unique_ptr<model::Art> art) {
  // Without an inverse the art can't be measured in user space, so it is returned without the
  // effect.
  if (!art || plan.kind == FilterPlan::Kind::None || !ctm.isInvertible()) return art;
  const Box userBox = geometryBoxIn(*art, ctm.inverse());
  Box reach;  // in root user space
  if (plan.kind == FilterPlan::Kind::Shadow) {
    Box drawn = transformedBox(userBox, ctm);
    // The box covers geometry only; the stroke's outset is added after the transform, in root
    // units.
    const double outset = strokeOutset(*art);
    drawn = {drawn.left - outset, drawn.top - outset, drawn.right + outset, drawn.bottom + outset, drawn.isEmpty};
    // Read by position: offset x, offset y and deviation must be the first three parameters
    // model::dropShadow writes, each a double, or std::get throws.
    const auto& p = plan.effect.parameters;
    const double dx = std::get<double>(p[0].second), dy = std::get<double>(p[1].second);
    const double spread = 3 * std::get<double>(p[2].second);
    // The art stays visible, so the reach joins it with its shadow: art from 0 to 100 with dx 10
    // and deviation 2 has a shadow from 4 to 116, which makes 0 to 116.
    reach = drawn;
    reach.include(Box{drawn.left + dx - spread, drawn.top + dy - spread, drawn.right + dx + spread,
                      drawn.bottom + dy + spread, drawn.isEmpty});
  } else {
    // Each filter of a chain paints within its own region.
    for (const pugi::xml_node filter : plan.filters)
      if (const auto region = filterRegion(filter, userBox, inner, style))
        reach.include(clippedTo(transformedBox(*region, ctm), plan.pageArea));
    // The function reach is in user units and is scaled to root units here. It joins the regions
    // of the named filters, as one property can hold both.
    if (plan.functionReach > 0) {
      const Box drawn = transformedBox(userBox, ctm);
      const double outset = strokeOutset(*art) + plan.functionReach * ctm.meanScale();
      const Box around{drawn.left - outset, drawn.top - outset, drawn.right + outset, drawn.bottom + outset,
                       drawn.isEmpty};
      reach.include(clippedTo(around, plan.pageArea));
    }
  }
  std::unique_ptr<model::Art> group;
  if (plan.kind == FilterPlan::Kind::Raster) {
    // Adds the wrapper groups that the planned markup already refers to by id; their position
    // depends on userBox, which planFilter didn't have.
    plan.markup.defs += elementImageWrappers(plan.elementImages, userBox, inner, style);
    group = pictureGroup(std::move(art), reach);
  } else {
    group = model::Art::make(model::ArtKind::Group);
    group->name = art->name;
    group->children.push_back(std::move(art));
    if (!reach.isEmpty) group->children.push_back(makeGuideRectangle(reach));
  }
  group->effects.push_back(std::move(plan.effect));
  group->render = std::move(plan.markup);
  return group;
}

namespace {

bool lights(pugi::xml_node filter) {
  for (const pugi::xml_node primitive : filter.children()) {
    const std::string_view name = localName(primitive);
    if (name == "feDiffuseLighting" || name == "feSpecularLighting") return true;
  }
  return false;
}

}  // namespace

FilterPlan planFilter(ImportContext& context, pugi::xml_node element, const ComputedStyle& style, const Matrix& ctm) {
  FilterPlan plan;
  plan.pageArea = context.pageArea;
  if (style.filter.empty()) return plan;
  // A single reference has its first closing bracket as its last character. In "url(#a) blur(2px)"
  // the first one comes earlier, so that value is treated as a chain.
  const auto id = parseLocalUrl(style.filter);
  const bool isSingleUrl =
      id && trim(style.filter).ends_with(")") && trim(style.filter).find(')') == trim(style.filter).size() - 1;
  std::optional<DropShadow> shadow;
  pugi::xml_node filter;
  if (isSingleUrl) {
    filter = context.find(*id);
    if (!filter || localName(filter) != "filter") {
      context.warn(element, "filter '" + *id + "' not found; drawn without it");
      return plan;
    }
    shadow = dropShadowOf(context, filter);
  } else {
    shadow = cssDropShadow(style.filter);
  }
  if (shadow) {
    plan.kind = FilterPlan::Kind::Shadow;
    // Only the effect is filled in; markup and filter list stay empty for a shadow.
    plan.effect = shadowEffect(*shadow, ctm);
    return plan;
  }
  // Anything else: the render service draws the object with the source's own filter.
  plan.kind = FilterPlan::Kind::Raster;
  plan.effect.name = model::filterPictureEffect;
  plan.effect.parameters = {{"filter", style.filter}};
  std::string_view rest = style.filter;
  // Resumes 4 characters on, just past "url(". In a chain, a reference that finds no element is
  // skipped without a warning.
  for (std::size_t at = rest.find("url("); at != std::string_view::npos; at = rest.find("url(", at + 4))
    if (const auto each = parseLocalUrl(rest.substr(at, rest.find(')', at) - at + 1)))
      if (const pugi::xml_node node = context.find(*each)) plan.filters.push_back(node);
  if (std::any_of(plan.filters.begin(), plan.filters.end(), lights))
    plan.effect.parameters.emplace_back(model::filterLightingKey, 1.0);
  // Must come before the markup, which is written with the redirects to the wrapper ids chosen
  // here.
  plan.elementImages = findElementImages(context, plan.filters);
  plan.markup.defs = elementMarkup(context, plan.filters, wrapperRedirects(plan.elementImages));
  plan.markup.filter = style.filter;
  plan.functionReach = filterFunctionReach(style.filter);
  // The ctm applies first and the flip second, so the matrix leads from the element's user space
  // to the artwork.
  plan.markup.space = toModel(artworkFlip() * ctm);
  return plan;
}

}  // namespace lumetra::svg
