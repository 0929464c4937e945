/*
 * Finds the vertices of a shape's geometry and places a converted copy of the matching marker at
 * each. markerVertices gives position, direction and role; markerArts picks the marker by role,
 * builds a matrix from the marker's units, orientation and reference point, and converts the
 * marker's children under it. Copies are gathered in painting order and turned round at the end,
 * since the caller gets them front to back.
 */
#include "app/svg/geometry/Marker.h"

#include <cmath>
#include <numbers>

#include "app/svg/document/Element.h"
#include "app/svg/document/Scanner.h"
#include "app/svg/geometry/Viewport.h"
#include "app/svg/style/Length.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

constexpr std::size_t maxMarkers = 100'000;

Point direction(Point from, Point to) {
  return {to.x - from.x, to.y - from.y};
}
bool isZero(Point v) {
  return v.x == 0 && v.y == 0;
}

// Tangents of a cubic at its ends, falling back over coincident control points.
Point startTangent(Point p0, const CubicSegment& s) {
  for (Point p : {s.c1, s.c2, s.end})
    if (!isZero(direction(p0, p))) return direction(p0, p);
  // A zero vector stands for no direction, when all the points coincide; bisector then uses the
  // other side alone.
  return {};
}

Point endTangent(Point p0, const CubicSegment& s) {
  for (Point p : {s.c2, s.c1, p0})
    if (!isZero(direction(p, s.end))) return direction(p, s.end);
  return {};
}

double angleOf(Point v) {
  return std::atan2(v.y, v.x) * 180 / std::numbers::pi;
}

// Halves the turn the short way round. For 170 and -170 degrees the difference of -340 becomes 20
// and the result 180; a plain average would give 0, the opposite direction. With both directions
// zero the angle is 0.
double bisector(Point in, Point out) {
  if (isZero(in)) return angleOf(out);
  if (isZero(out)) return angleOf(in);
  const double a = angleOf(in), b = angleOf(out);
  double delta = b - a;
  while (delta > 180)
    delta -= 360;
  while (delta < -180)
    delta += 360;
  return a + delta / 2;
}

}  // namespace

std::vector<MarkerVertex> markerVertices(const PathGeometry& geometry) {
  std::vector<MarkerVertex> vertices;
  for (const Subpath& subpath : geometry) {
    std::vector<CubicSegment> pieces = subpath.segments;
    if (subpath.isClosed && !(subpath.endPoint() == subpath.start))
      pieces.push_back({subpath.endPoint(), subpath.start, subpath.start});  // the closing line
    // A subpath that only moves has no vertices and so gets no marker.
    if (pieces.empty()) continue;
    std::vector<Point> ins, outs, points;
    Point previous = subpath.start;
    points.push_back(subpath.start);
    for (const auto& s : pieces) {
      outs.push_back(startTangent(previous, s));
      ins.push_back(endTangent(previous, s));
      points.push_back(s.end);
      previous = s.end;
    }
    const std::size_t n = pieces.size();
    // n pieces have n + 1 vertices: ins[i - 1] arrives at vertex i and outs[i] leaves it. A closed
    // square gives five, the last on top of the first, so that a start and an end marker can both
    // sit there.
    for (std::size_t i = 0; i <= n; ++i) {
      Point in = i > 0 ? ins[i - 1] : Point{};
      Point out = i < n ? outs[i] : Point{};
      // A closed subpath joins its end to its start: both see both directions.
      if (subpath.isClosed && i == 0) in = ins[n - 1];
      if (subpath.isClosed && i == n) out = outs[0];
      vertices.push_back({points[i], bisector(in, out), MarkerVertex::Role::Mid});
    }
  }
  // The roles belong to the whole geometry, not to each subpath, so where a second subpath starts
  // the vertex stays Mid. Each subpath kept has at least two vertices, so front and back differ.
  if (!vertices.empty()) {
    vertices.front().role = MarkerVertex::Role::Start;
    vertices.back().role = MarkerVertex::Role::End;
  }
  return vertices;
}

std::vector<std::unique_ptr<model::Art>> markerArts(ImportContext& context, pugi::xml_node element,
                                                    const ComputedStyle& style, const PathGeometry& geometry,
                                                    const Scope& inner) {
  std::vector<std::unique_ptr<model::Art>> arts;
  if (style.markerStart.empty() && style.markerMid.empty() && style.markerEnd.empty()) return arts;
  const std::string_view name = localName(element);
  if (name != "path" && name != "line" && name != "polyline" && name != "polygon") return arts;
  // A percentage width refers to the viewport's normalized diagonal.
  const double strokeWidth =
      resolveLength(style.strokeWidth, {style.fontSize, normalizedDiagonal(inner.viewportWidth, inner.viewportHeight)});

  std::vector<std::unique_ptr<model::Art>> painted;  // in painting order
  for (const MarkerVertex& vertex : markerVertices(geometry)) {
    const std::string& id = vertex.role == MarkerVertex::Role::Start ? style.markerStart
                            : vertex.role == MarkerVertex::Role::End ? style.markerEnd
                                                                     : style.markerMid;
    if (id.empty()) continue;
    const pugi::xml_node marker = context.find(id);
    if (!marker || localName(marker) != "marker") {
      context.warn(element, "marker '" + id + "' not found; left out");
      continue;
    }
    // The limit counts markers that gave art, not vertices, and holds for one shape.
    if (painted.size() >= maxMarkers) {
      context.warn(element, "more than " + std::to_string(maxMarkers) + " markers; the rest left out");
      break;
    }
    // The guard stays in force until the end of this round and so covers convertChildren below,
    // which may come upon the same marker again.
    ReferenceGuard guard(context, element, marker);
    if (!guard.isAllowed()) continue;
    const ComputedStyle& markerStyle = context.styleOf(marker);
    const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, markerStyle.fontSize};
    const Viewport viewport{0, 0, lengthAttribute(marker, "markerWidth", 3, Axis::X, frame),
                            lengthAttribute(marker, "markerHeight", 3, Axis::Y, frame)};
    if (viewport.width <= 0 || viewport.height <= 0) continue;
    double angle = 0;
    // A number may carry the unit deg, which is cut off before parsing: 45deg gives 45. A value
    // that cannot be parsed leaves the angle at 0.
    const std::string_view orient = marker.attribute("orient").value();
    if (orient == "auto")
      angle = vertex.angle;
    else if (orient == "auto-start-reverse")
      angle = vertex.angle + (vertex.role == MarkerVertex::Role::Start ? 180 : 0);
    else if (const auto degrees = parseNumber(std::string(orient).substr(0, orient.find("deg"))))
      angle = *degrees;
    // A missing or unknown value counts as stroke units, the default in SVG.
    const bool isStrokeUnits = std::string_view(marker.attribute("markerUnits").value()) != "userSpaceOnUse";
    const Matrix content = viewportContentTransform(context, marker, viewport);
    // refX and refY are in the marker's content units, so they go through the content transform to
    // be in the viewport's units, as placed needs them. If content scales by 0.3, a refX of 5
    // becomes 1.5.
    const Point reference = content.apply(
        {lengthAttribute(marker, "refX", 0, Axis::X, frame), lengthAttribute(marker, "refY", 0, Axis::Y, frame)});
    const double scale = isStrokeUnits ? strokeWidth : 1.0;
    // Read from the right: the reference point moves to the origin, the marker is scaled and
    // turned about it, then carried to the vertex and into root space. Another order would swing
    // the marker away from its vertex.
    const Matrix placed = inner.ctm * Matrix::translation(vertex.position.x, vertex.position.y) *
                          Matrix::rotation(angle) * Matrix::scaling(scale, scale) *
                          Matrix::translation(-reference.x, -reference.y);
    // Viewport, matrix and parent style become the marker's own, while the shape's style and
    // matrix go along as context for content that refers to them.
    Scope markerScope = inner;
    markerScope.ctm = placed * content;
    markerScope.parentStyle = &markerStyle;
    markerScope.contextStyle = &style;
    markerScope.contextCtm = inner.ctm;
    contentViewportSize(marker, viewport, markerScope.viewportWidth, markerScope.viewportHeight);
    auto group = model::Art::make(model::ArtKind::Group);
    group->name = artName(marker);
    convertChildren(context, marker, markerScope, *group);
    if (group->children.empty()) continue;
    std::unique_ptr<model::Art> art = std::move(group);
    // The viewport rectangle lies outside the content transform, so it is clipped under placed and
    // not under markerScope.ctm.
    if (!markerStyle.isOverflowVisible) art = clipToRectangle(context, marker, std::move(art), viewport, placed);
    if (art) painted.push_back(std::move(art));
  }
  // Later markers paint over earlier ones, so the last painted comes first in the result.
  for (auto it = painted.rbegin(); it != painted.rend(); ++it)
    arts.push_back(std::move(*it));
  return arts;
}

}  // namespace lumetra::svg
