#include "app/svg/text/TextPath.h"

#include <cmath>

#include "app/geometry/ArcLength.h"
#include "app/geometry/ParameterAtLength.h"
#include "app/svg/document/Element.h"
#include "app/svg/document/ReferenceChain.h"
#include "app/svg/geometry/PathData.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/style/Length.h"

namespace lumetra::svg {

namespace {

constexpr double tolerance = 1e-3;

geometry::Cubic cubicOf(Point start, const CubicSegment& s) {
  return {{start.x, start.y}, {s.c1.x, s.c1.y}, {s.c2.x, s.c2.y}, {s.end.x, s.end.y}};
}

// The direction of travel at t; where the curve stands still, the chord's.
double directionAt(const geometry::Cubic& c, double t) {
  const double u = 1 - t;
  const double dx = 3 * u * u * (c.p1.x - c.p0.x) + 6 * u * t * (c.p2.x - c.p1.x) + 3 * t * t * (c.p3.x - c.p2.x);
  const double dy = 3 * u * u * (c.p1.y - c.p0.y) + 6 * u * t * (c.p2.y - c.p1.y) + 3 * t * t * (c.p3.y - c.p2.y);
  if (std::hypot(dx, dy) > 1e-12) return std::atan2(dy, dx);
  return std::atan2(c.p3.y - c.p0.y, c.p3.x - c.p0.x);
}

Point pointAt(const geometry::Cubic& c, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
  return {a * c.p0.x + b * c.p1.x + d * c.p2.x + e * c.p3.x, a * c.p0.y + b * c.p1.y + d * c.p2.y + e * c.p3.y};
}

}  // namespace

PathSampler::PathSampler(const PathGeometry& geometry) {
  for (const Subpath& subpath : geometry) {
    Point start = subpath.start;
    auto add = [&](const CubicSegment& segment) {
      const double length = geometry::arcLength(cubicOf(start, segment), tolerance);
      pieces_.push_back({segment, start, length_, length});
      length_ += length;
      start = segment.end;
    };
    for (const CubicSegment& segment : subpath.segments)
      add(segment);
    if (subpath.isClosed && !(subpath.endPoint() == subpath.start))
      add({subpath.endPoint(), subpath.start, subpath.start});
  }
}

std::optional<PathPoint> PathSampler::at(double distance) const {
  if (pieces_.empty() || distance < 0 || distance > length_) return std::nullopt;
  for (const Piece& piece : pieces_) {
    if (distance > piece.from + piece.length && &piece != &pieces_.back()) continue;
    const geometry::Cubic cubic = cubicOf(piece.start, piece.curve);
    const double t = geometry::parameterAtLength(cubic, distance - piece.from, piece.length, tolerance);
    return PathPoint{pointAt(cubic, t), directionAt(cubic, t)};
  }
  return std::nullopt;
}

std::optional<PathSampler> textPathOf(ImportContext& context, pugi::xml_node textPath, const Scope& scope) {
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
  transformGeometry(*geometry, elementTransform(context, target, scope));
  return PathSampler(*geometry);
}

double startOffsetOf(pugi::xml_node textPath, const PathSampler& path, double fontSize) {
  const auto offset = parseLength(textPath.attribute("startOffset").value());
  if (!offset) return 0;
  if (offset->unit == LengthUnit::Percent) return offset->value / 100 * path.length();
  return resolveLength(*offset, {fontSize, 0});
}

}  // namespace lumetra::svg
