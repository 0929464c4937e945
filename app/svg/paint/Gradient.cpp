/*
 * Turns a gradient element, together with the elements it refers to, into a paint: an entry in the
 * document's gradient list and a placement on the artwork. Stops and attributes are gathered along
 * the reference chain, the vector or circle is worked out in gradient space, and placeOnArtwork
 * then carries it over with the combined matrix. Reflected and repeated gradients are first
 * unrolled into copies of their stops, as many as the painted box needs. Entries are shared
 * through context.gradientIndex, while the placement is worked out anew for each painted target.
 */
#include "app/svg/paint/Gradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/svg/document/ReferenceChain.h"
#include "app/svg/document/Scanner.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/Transform.h"
#include "app/svg/paint/GradientPlacement.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// A list of these is kept in ascending offset order, with offsets from 0 to 1; spreadStops keeps
// that order when it mirrors a period.
struct Stop {
  double offset;
  Rgba colour;  // alpha: stop-opacity times the colour's own alpha
};

enum class Spread { Pad, Reflect, Repeat };

std::vector<Stop> gradientStops(ImportContext& context, const std::vector<pugi::xml_node>& chain) {
  std::vector<Stop> stops;
  for (const pugi::xml_node node : chain) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element || localName(child) != "stop") continue;
      const ComputedStyle& style = context.styleOf(child);
      double offset = 0;
      Scanner scanner(trim(child.attribute("offset").value()));
      // Both "50%" and "0.5" give 0.5; text with no number at its start leaves the offset at 0.
      if (const auto value = scanner.number()) offset = scanner.consume('%') ? *value / 100 : *value;
      // Clamping comes before the comparison with the previous stop, so "120%" becomes 1 and holds
      // the stops after it at 1, not at 1.2.
      offset = std::clamp(offset, 0.0, 1.0);
      // Offsets never go back: a smaller one is taken as the largest so far.
      if (!stops.empty()) offset = std::max(offset, stops.back().offset);
      Rgba colour = style.resolve(style.stopColour);
      colour.a *= style.stopOpacity;
      stops.push_back({offset, colour});
    }
    if (!stops.empty()) break;  // stops come from the first element of the chain that has any
  }
  return stops;
}

// A null value means that no element of the chain has the attribute; it pads, as an unknown word
// does.
Spread spreadOf(const char* value) {
  const std::string_view text = value ? value : "";
  if (text == "reflect") return Spread::Reflect;
  if (text == "repeat") return Spread::Repeat;
  return Spread::Pad;
}

// The colour that stands for the whole gradient: the offset-weighted mean.
Rgba averageColour(const std::vector<Stop>& stops) {
  if (stops.size() == 1) return stops[0].colour;
  Rgba sum{0, 0, 0, 0};
  double total = 0;
  auto add = [&](const Rgba& c, double weight) {
    sum.r += c.r * weight;
    sum.g += c.g * weight;
    sum.b += c.b * weight;
    sum.a += c.a * weight;
    total += weight;
  };
  add(stops.front().colour, stops.front().offset);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const double w = (stops[i].offset - stops[i - 1].offset) / 2;
    add(stops[i - 1].colour, w);
    add(stops[i].colour, w);
  }
  add(stops.back().colour, 1 - stops.back().offset);
  if (total <= 0) return stops.back().colour;
  return {sum.r / total, sum.g / total, sum.b / total, sum.a / total};
}

// A gradient that shows a single colour needs no list entry. The opacity multiplies the colour's
// own alpha, so 0.5 and 0.5 give 0.25, and a product of 0 marks the paint as unpainted.
ResolvedPaint plainPaint(const Rgba& colour, double opacity) {
  ResolvedPaint paint;
  paint.colour = rgbColour(colour);
  paint.alpha = colour.a * opacity;
  paint.isPainted = paint.alpha > 0;
  return paint;
}

// Repeats the stops over the periods [first, last) of the gradient vector, so
// that a padding renderer shows a reflected or repeated gradient.
std::vector<Stop> spreadStops(const std::vector<Stop>& stops, Spread spread, int first, int last) {
  // Reflecting stops A at 0 and B at 1 over the periods -1 to 1 gives B at 0, A at 0.5, A at 0.5
  // and B at 1. The offsets are fractions of the whole range, so the caller must lengthen the
  // vector by the same number of periods.
  std::vector<Stop> out;
  const double span = last - first;
  for (int k = first; k < last; ++k) {
    // Period 0 runs as written and its neighbours are mirrored. The test is against 0 and not 1
    // because -1 % 2 is -1.
    const bool isMirrored = spread == Spread::Reflect && (k % 2 != 0);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      // Mirroring turns each offset t into 1 - t, so the stops are read from the back to keep the
      // offsets ascending.
      const Stop& s = isMirrored ? stops[stops.size() - 1 - i] : stops[i];
      const double t = isMirrored ? 1 - s.offset : s.offset;
      out.push_back({(k + t - first) / span, s.colour});
    }
  }
  return out;
}

// Where a point lies along a radial gradient focused inside its circle, in periods (1 on the
// circle): the t with |point - focus - t * (centre - focus)| = t * r. `inside` is r² - |centre - focus|².
double periodAt(Point point, Point focus, Point centre, double inside) {
  // Squaring the equation gives inside * t² + 2 * along * t - |q|² = 0, and the larger root is the
  // one that is not negative. It needs inside > 0. With the focus at the centre it comes down to
  // distance over radius: 25 units out on a radius of 10 is period 2.5.
  const double qx = point.x - focus.x, qy = point.y - focus.y;
  const double along = qx * (centre.x - focus.x) + qy * (centre.y - focus.y);
  return (-along + std::sqrt(along * along + inside * (qx * qx + qy * qy))) / inside;
}

// Limits how many copies of the stops are made. A box that needs more periods than this keeps the
// single period as written.
constexpr int maxSpreadPeriods = 1024;
// The page writes stop offsets with two decimals: over more periods than this, a period's stops
// would drift by more than a twentieth of it.
constexpr int maxPagePeriods = 10;

}  // namespace

// Degenerate cases answer with a default ResolvedPaint, whose isPainted is false. That still
// counts as a result, so resolvePaint does not go on to the fallback.
std::optional<ResolvedPaint> gradientPaint(ImportContext& context, pugi::xml_node gradient, double opacity,
                                           const PaintTarget& target) {
  const auto chain = referenceChain(context, gradient, {"linearGradient", "radialGradient"});
  std::vector<Stop> stops = gradientStops(context, chain);
  if (stops.empty()) return ResolvedPaint{};
  if (stops.size() == 1) return plainPaint(averageColour(stops), opacity);

  const bool isBox = isBoundingBoxUnits(chainAttribute(chain, "gradientUnits"), true);
  const Box& box = target.box();
  // Box units divide the box into fractions, which a box without width or height cannot give.
  if (isBox && (box.isEmpty || box.width() <= 0 || box.height() <= 0)) return ResolvedPaint{};
  Matrix toUser;
  // Maps the unit square onto the box: with left 10 and width 200, an x of 0.5 lands at 110.
  if (isBox) toUser = Matrix{box.width(), 0, 0, box.height(), box.left, box.top};
  // The transform acts on gradient coordinates before the box mapping does, so it is multiplied on
  // the right.
  if (const char* text = chainAttribute(chain, "gradientTransform")) {
    const auto transform = parseTransform(text);
    if (!transform)
      context.warn(gradient, "gradientTransform does not parse; ignored");
    else
      toUser = toUser * *transform;
  }
  if (!toUser.isInvertible()) return ResolvedPaint{};

  const UnitFrame frame{isBox, target.viewportWidth, target.viewportHeight};
  // Defaults are passed as text, so they go through the same unit rules as a written value.
  auto length = [&](const char* name, const char* fallback, Axis axis) {
    const char* text = chainAttribute(chain, name);
    return lengthValue(text ? text : fallback, 0, axis, frame);
  };
  const bool isRadial = localName(gradient) == "radialGradient";
  const Spread spread = spreadOf(chainAttribute(chain, "spreadMethod"));
  GradientPlacement g;
  int firstPeriod = 0, lastPeriod = 1;
  // Corners of the painted box in gradient space, for reflected and repeated gradients.
  const Matrix toGradient = toUser.inverse();
  // All four are needed, because under a rotation or skew any of them can lie farthest along the
  // gradient.
  const Point corners[] = {toGradient.apply({box.left, box.top}), toGradient.apply({box.right, box.top}),
                           toGradient.apply({box.left, box.bottom}), toGradient.apply({box.right, box.bottom})};
  if (!isRadial) {
    const Point p1{length("x1", "0%", Axis::X), length("y1", "0%", Axis::Y)};
    const Point p2{length("x2", "100%", Axis::X), length("y2", "0%", Axis::Y)};
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const double squared = dx * dx + dy * dy;
    // A vector without length shows the last stop's colour, and would divide by zero below.
    if (squared <= 0) return plainPaint(stops.back().colour, opacity);
    if (spread != Spread::Pad && !box.isEmpty) {
      // Starting from 0 and 1 keeps the written period in the range even when the box lies beside
      // it. For a vector from x = 0 to 10 and a box from -5 to 25, t runs from -0.5 to 2.5, so the
      // periods are -1 to 3: the origin moves to -10 and the length becomes 40.
      double tMin = 0, tMax = 1;
      for (const Point& c : corners) {
        const double t = ((c.x - p1.x) * dx + (c.y - p1.y) * dy) / squared;
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
      }
      if (tMax - tMin <= maxSpreadPeriods) {
        firstPeriod = int(std::floor(tMin));
        lastPeriod = int(std::ceil(tMax));
      }
    }
    g.origin = {p1.x + firstPeriod * dx, p1.y + firstPeriod * dy};
    g.angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
    g.length = std::sqrt(squared) * (lastPeriod - firstPeriod);
  } else {
    const Point centre{length("cx", "50%", Axis::X), length("cy", "50%", Axis::Y)};
    const double r = length("r", "50%", Axis::Diagonal);
    if (r <= 0) return plainPaint(stops.back().colour, opacity);
    const char* fx = chainAttribute(chain, "fx");
    const char* fy = chainAttribute(chain, "fy");
    // A missing fx or fy takes the centre's coordinate, each on its own.
    const Point focus{fx ? lengthValue(fx, centre.x, Axis::X, frame) : centre.x,
                      fy ? lengthValue(fy, centre.y, Axis::Y, frame) : centre.y};
    const double fdx = focus.x - centre.x, fdy = focus.y - centre.y;
    // Period k of a focused gradient is the circle around focus + k * (centre - focus) of radius
    // k * r, so the circle of the last period stands for the whole gradient. A focus on or beyond
    // the circle has no such nesting and keeps one period.
    const double inside = r * r - (fdx * fdx + fdy * fdy);
    if (spread != Spread::Pad && inside > 0 && !box.isEmpty) {
      double reach = 1;
      for (const Point& c : corners)
        reach = std::max(reach, periodAt(c, focus, centre, inside));
      // The first period stays 0, since the rings only grow outward from the focus.
      if (reach <= maxSpreadPeriods) lastPeriod = int(std::ceil(reach));
    }
    // With the centre at 0, the focus at 2, r = 10 and three periods, the outer circle has its
    // centre at -4 and radius 30. The focus is then 6 from that centre, and 6 / 30 equals 2 / 10,
    // so the highlight fraction below needs no change. One period gives back the written centre.
    g.origin = {focus.x - lastPeriod * fdx, focus.y - lastPeriod * fdy};
    g.length = r * lastPeriod;
    g.highlightAngle = std::atan2(fdy, fdx) * 180 / std::numbers::pi;
    g.highlightLength = std::hypot(fdx, fdy) / r;
  }
  if (lastPeriod - firstPeriod > 1) stops = spreadStops(stops, spread, firstPeriod, lastPeriod);

  const Matrix toArtworkSpace = artworkFlip() * target.ctm * toUser;
  if (!toArtworkSpace.isInvertible()) return ResolvedPaint{};
  // The key holds what changes the stored stops for one element: the opacity multiplied into them
  // and the range of periods. The placement is not part of the entry, so targets of different size
  // or position can share it.
  const std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(gradient.internal_object())) + "/" +
                          std::to_string(opacity) + "/" + std::to_string(firstPeriod) + "/" +
                          std::to_string(lastPeriod);
  int index;
  if (const auto found = context.gradientIndex.find(key); found != context.gradientIndex.end()) {
    index = found->second;
  } else {
    model::Gradient host;
    host.name = gradient.attribute("id").value();
    host.type = isRadial ? model::Gradient::Radial : model::Gradient::Linear;
    for (const Stop& s : stops) {
      model::GradientStop stop;
      stop.rampPoint = s.offset * 100;
      stop.colour = rgbColour(s.colour);
      stop.opacity = s.colour.a * opacity;
      host.stops.push_back(stop);
    }
    // The index is a position in the list, so entries already stored must keep their places.
    index = int(context.document.gradients.size());
    context.document.gradients.push_back(std::move(host));
    context.gradientIndex.emplace(key, index);
  }
  ResolvedPaint paint;
  paint.isPainted = true;
  paint.isPictureOnly = lastPeriod - firstPeriod > maxPagePeriods;
  paint.colour.kind = model::Colour::Kind::Gradient;
  paint.colour.gradient = index;
  const GradientPlacement placed = placeOnArtwork(g, isRadial, toArtworkSpace);
  // Extreme matrices can overflow or shrink the length to 0; such a gradient is left unpainted.
  if (!placed.matrix.isFinite() || !std::isfinite(placed.length) || placed.length <= 0) return ResolvedPaint{};
  paint.colour.placement = model::GradientPlacement{{placed.origin.x, placed.origin.y},
                                                    placed.angle,
                                                    placed.length,
                                                    toModel(placed.matrix),
                                                    placed.highlightAngle,
                                                    placed.highlightLength};
  return paint;
}

}  // namespace lumetra::svg
