/*
 * Finds the path a textPath names and measures it, so that a distance along it gives a point and a
 * direction. textPathOf hands the geometry to PathSampler, whose constructor splits curves into
 * chords and adds up their lengths. at() searches the chords by distance, turns the share of the
 * chord into the curve's parameter and evaluates the curve itself there. The search relies on the
 * chords lying in path order.
 */
#include "app/svg/text/TextPath.h"

#include <algorithm>
#include <cmath>

#include "app/svg/document/Element.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/PathData.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/style/Length.h"

namespace lumetra::svg {

namespace {

// The browser measures a path as chords: a cubic is halved until its handles lie within half a
// unit of the chord's thirds, and a distance along a chord maps linearly to the cubic's parameter.
// Around a circle this comes out a few tenths of a percent short, which text on it shows.
constexpr double chordTolerance = 0.5;
constexpr int deepestHalving = 20;  // the browser stops at spans of a parameter of 2^-20

geometry::Cubic cubicOf(Point start, const CubicSegment& s) {
  return {{start.x, start.y}, {s.c1.x, s.c1.y}, {s.c2.x, s.c2.y}, {s.end.x, s.end.y}};
}

// The direction of travel at t; where the curve stands still, the chord's.
double directionAt(const geometry::Cubic& c, double t) {
  const double u = 1 - t;
  const double dx = 3 * u * u * (c.p1.x - c.p0.x) + 6 * u * t * (c.p2.x - c.p1.x) + 3 * t * t * (c.p3.x - c.p2.x);
  const double dy = 3 * u * u * (c.p1.y - c.p0.y) + 6 * u * t * (c.p2.y - c.p1.y) + 3 * t * t * (c.p3.y - c.p2.y);
  // With the first handle on the start point, say, the derivative at t = 0 is zero and atan2 would
  // give 0 whatever the curve's course.
  if (std::hypot(dx, dy) > 1e-12) return std::atan2(dy, dx);
  return std::atan2(c.p3.y - c.p0.y, c.p3.x - c.p0.x);
}

Point pointAt(const geometry::Cubic& c, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
  return {a * c.p0.x + b * c.p1.x + d * c.p2.x + e * c.p3.x, a * c.p0.y + b * c.p1.y + d * c.p2.y + e * c.p3.y};
}

geometry::Vec2 midpoint(geometry::Vec2 a, geometry::Vec2 b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Tests x and y apart: on a chord from (0, 0) to (30, 0) a first handle at (10, 0.4) is near
// enough, one at (10, 0.6) is not.
bool handleStrays(geometry::Vec2 handle, geometry::Vec2 from, geometry::Vec2 to, double share) {
  const double x = from.x + (to.x - from.x) * share, y = from.y + (to.y - from.y) * share;
  return std::max(std::abs(handle.x - x), std::abs(handle.y - y)) > chordTolerance;
}

bool isTooCurvy(const geometry::Cubic& c) {
  return handleStrays(c.p1, c.p0, c.p3, 1.0 / 3) || handleStrays(c.p2, c.p0, c.p3, 2.0 / 3);
}

}  // namespace

void PathSampler::addChords(const geometry::Cubic& part, std::size_t curve, double t0, double t1, int depth) {
  if (depth < deepestHalving && isTooCurvy(part)) {
    // Halves the cubic by repeated midpoints; the first half is added before the second, which
    // keeps the chords in path order.
    const geometry::Vec2 a = midpoint(part.p0, part.p1), b = midpoint(part.p1, part.p2), c = midpoint(part.p2, part.p3),
                         ab = midpoint(a, b), bc = midpoint(b, c), middle = midpoint(ab, bc);
    const double tm = (t0 + t1) / 2;
    addChords({part.p0, a, ab, middle}, curve, t0, tm, depth + 1);
    addChords({middle, bc, c, part.p3}, curve, tm, t1, depth + 1);
    return;
  }
  const double length = std::hypot(part.p3.x - part.p0.x, part.p3.y - part.p0.y);
  // A chord without length would make at() divide by zero.
  if (length <= 0) return;
  chords_.push_back({curve, t0, t1, length_, length});
  length_ += length;
}

PathSampler::PathSampler(const PathGeometry& geometry) {
  for (const Subpath& subpath : geometry) {
    Point start = subpath.start;
    auto add = [&](const CubicSegment& segment) {
      const geometry::Cubic cubic = cubicOf(start, segment);
      const std::size_t curve = curves_.size();
      curves_.push_back({cubic, segment.c1 == start && segment.c2 == segment.end});
      if (curves_.back().isLine) {
        // A line enters at the depth limit and so stays one chord; with its handles on its ends,
        // not at its thirds, a longer one would be halved for nothing.
        addChords({cubic.p0, cubic.p0, cubic.p3, cubic.p3}, curve, 0, 1, deepestHalving);
      } else {
        addChords(cubic, curve, 0, 1, 0);
      }
      start = segment.end;
    };
    for (const CubicSegment& segment : subpath.segments)
      add(segment);
    // The closing edge has its handles on its ends and so counts as a line. The gap to the next
    // subpath adds no length.
    if (subpath.isClosed && !(subpath.endPoint() == subpath.start))
      add({subpath.endPoint(), subpath.start, subpath.start});
  }
}

std::optional<PathPoint> PathSampler::at(double distance) const {
  if (chords_.empty() || distance < 0 || distance > length_) return std::nullopt;
  // Finds the first chord that ends beyond the distance: with chords of 10 and 20, distance 10 is
  // the start of the second and 20 its middle, while 30, the whole length, finds none and takes
  // the last.
  const auto after = std::upper_bound(chords_.begin(), chords_.end(), distance,
                                      [](double d, const Chord& chord) { return d < chord.from + chord.length; });
  const Chord& chord = after == chords_.end() ? chords_.back() : *after;
  const Curve& curve = curves_[chord.curve];
  const double share = std::clamp((distance - chord.from) / chord.length, 0.0, 1.0);
  const double t = chord.t0 + (chord.t1 - chord.t0) * share;
  if (curve.isLine) {
    const geometry::Cubic& c = curve.cubic;
    return PathPoint{{c.p0.x + (c.p3.x - c.p0.x) * t, c.p0.y + (c.p3.y - c.p0.y) * t},
                     std::atan2(c.p3.y - c.p0.y, c.p3.x - c.p0.x)};
  }
  return PathPoint{pointAt(curve.cubic, t), directionAt(curve.cubic, t)};
}

std::optional<PathSampler> textPathOf(ImportContext& context, pugi::xml_node textPath, const Scope& scope) {
  // A path attribute that is not empty wins over the href.
  if (const char* data = textPath.attribute("path").value(); *data) return PathSampler(parsePathData(data).geometry);
  const auto id = parseLocalHref(hrefOf(textPath));
  const pugi::xml_node target = id ? context.find(*id) : pugi::xml_node();
  if (!target || !isShapeElement(localName(target))) {
    context.warn(textPath, "the text's path is not found; its characters are left out");
    return std::nullopt;
  }
  ReferenceGuard guard(context, textPath, target);
  if (!guard.isAllowed()) return std::nullopt;
  auto geometry = shapeGeometry(context, target, context.styleOf(target), scope);
  if (!geometry) return std::nullopt;
  // The shape's own transform is applied before measuring, so a path scaled up is also longer for
  // the text on it.
  transformGeometry(*geometry, elementTransform(context, target, scope));
  return PathSampler(*geometry);
}

double startOffsetOf(pugi::xml_node textPath, const PathSampler& path, double fontSize) {
  const auto offset = parseLength(textPath.attribute("startOffset").value());
  if (!offset) return 0;
  // 50% of a path 200 long starts the text at 100.
  if (offset->unit == LengthUnit::Percent) return offset->value / 100 * path.length();
  return resolveLength(*offset, {fontSize, 0});
}

}  // namespace lumetra::svg
