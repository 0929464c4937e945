/*
 * Turns the attributes of a shape element into cubic subpaths in its user space. shapeGeometry
 * picks the branch by local name, resolves lengths against the viewport and font size, and leaves
 * the result empty where there is nothing to draw. Damaged path data or point lists keep what came
 * before the error and raise a warning. All results then pass one check for finite coordinates.
 */
#include "app/svg/geometry/Shapes.h"

#include <algorithm>
#include <cmath>

#include "app/svg/document/Scanner.h"
#include "app/svg/geometry/Arc.h"
#include "app/svg/geometry/PathData.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

// Cuts the geometry after limit segments; true when anything was cut.
bool keepFirstSegments(PathGeometry& geometry, std::size_t limit) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < geometry.size(); ++i) {
    if (kept + geometry[i].segments.size() <= limit) {
      kept += geometry[i].segments.size();
      continue;
    }
    // The subpath that crosses the limit is shortened and later ones go. With limit 5 and subpaths
    // of 3 and 4 segments, the second keeps 2; had the first held 5, the second would keep none
    // and be dropped whole.
    geometry[i].segments.resize(limit - kept);
    geometry.resize(geometry[i].segments.empty() ? i : i + 1);
    return true;
  }
  return false;
}

// Cubic handle length for a quarter ellipse.
constexpr double kappa = 0.5522847498307936;

// Four quarter curves, with handles kappa times the radius long: about 5.52 for a radius of 10.
// The last one ends exactly on the start, so closing adds no visible edge.
void appendEllipse(PathGeometry& out, double cx, double cy, double rx, double ry) {
  Subpath s;
  s.start = {cx + rx, cy};
  // Clockwise on screen from the rightmost point, as browsers start it.
  s.curveTo({cx + rx, cy + ry * kappa}, {cx + rx * kappa, cy + ry}, {cx, cy + ry});
  s.curveTo({cx - rx * kappa, cy + ry}, {cx - rx, cy + ry * kappa}, {cx - rx, cy});
  s.curveTo({cx - rx, cy - ry * kappa}, {cx - rx * kappa, cy - ry}, {cx, cy - ry});
  s.curveTo({cx + rx * kappa, cy - ry}, {cx + rx, cy - ry * kappa}, {cx + rx, cy});
  s.isClosed = true;
  out.push_back(std::move(s));
}

std::optional<PathGeometry> rect(pugi::xml_node e, const UnitFrame& f) {
  const double x = lengthAttribute(e, "x", 0, Axis::X, f), y = lengthAttribute(e, "y", 0, Axis::Y, f);
  const double w = lengthAttribute(e, "width", 0, Axis::X, f), h = lengthAttribute(e, "height", 0, Axis::Y, f);
  if (w <= 0 || h <= 0) return std::nullopt;
  // A missing or invalid radius takes the other one; "auto" is the same.
  double rx = lengthAttribute(e, "rx", -1, Axis::X, f), ry = lengthAttribute(e, "ry", -1, Axis::Y, f);
  // Both radii missing leaves both at -1, which the clamp turns into square corners. Copying has
  // to come before clamping: rx 30 alone on a 40 by 100 rectangle gives ry 30, then rx is cut to
  // 20 while ry stays 30. Clamped first, ry would become 0 and the corners square.
  if (rx < 0) rx = ry;
  if (ry < 0) ry = rx;
  rx = std::clamp(rx, 0.0, w / 2);
  ry = std::clamp(ry, 0.0, h / 2);
  PathGeometry out;
  Subpath s;
  // One zero radius is enough for square corners. The left edge is not drawn as a segment; the
  // closed flag supplies it.
  if (rx <= 0 || ry <= 0) {
    s.start = {x, y};
    s.lineTo({x + w, y});
    s.lineTo({x + w, y + h});
    s.lineTo({x, y + h});
  } else {
    // Each corner's handles run from the ends of the straight edges towards the corner point, kx
    // along x and ky along y.
    const double kx = rx * kappa, ky = ry * kappa;
    s.start = {x + rx, y};
    s.lineTo({x + w - rx, y});
    s.curveTo({x + w - rx + kx, y}, {x + w, y + ry - ky}, {x + w, y + ry});
    s.lineTo({x + w, y + h - ry});
    s.curveTo({x + w, y + h - ry + ky}, {x + w - rx + kx, y + h}, {x + w - rx, y + h});
    s.lineTo({x + rx, y + h});
    s.curveTo({x + rx - kx, y + h}, {x, y + h - ry + ky}, {x, y + h - ry});
    s.lineTo({x, y + ry});
    s.curveTo({x, y + ry - ky}, {x + rx - kx, y}, {x + rx, y});
  }
  s.isClosed = true;
  out.push_back(std::move(s));
  return out;
}

std::optional<PathGeometry> points(ImportContext& context, pugi::xml_node e, bool isClosed) {
  Scanner scanner(e.attribute("points").value());
  std::vector<Point> list;
  while (true) {
    scanner.skipCommaSpaces();
    if (scanner.atEnd()) break;
    const auto x = scanner.number();
    scanner.skipCommaSpaces();
    // A pair counts only when both numbers parse, so "0,0 10,0 5" gives two points and a warning.
    const auto y = x ? scanner.number() : std::nullopt;
    if (!y) {
      context.warn(e, "points list has an error; drawn up to it");
      break;
    }
    list.push_back({*x, *y});
  }
  // A single point has no segment to draw.
  if (list.size() < 2) return std::nullopt;
  Subpath s;
  s.start = list[0];
  for (std::size_t i = 1; i < list.size(); ++i)
    s.lineTo(list[i]);
  s.isClosed = isClosed;
  return PathGeometry{std::move(s)};
}

}  // namespace

// These names must match the branches of shapeGeometry, which returns nothing for any other name.
bool isShapeElement(std::string_view name) {
  return name == "path" || name == "rect" || name == "circle" || name == "ellipse" || name == "line" ||
         name == "polyline" || name == "polygon";
}

std::optional<PathGeometry> shapeGeometry(ImportContext& context, pugi::xml_node e, const ComputedStyle& style,
                                          const Scope& scope) {
  const UnitFrame f{false, scope.viewportWidth, scope.viewportHeight, style.fontSize};
  const std::string_view name = localName(e);
  std::optional<PathGeometry> result;
  if (name == "path") {
    auto data = parsePathData(e.attribute("d").value());
    // The offset counts from 0 and the message from 1. An error at the very start leaves the
    // geometry empty, so the result stays empty after the warning.
    if (data.errorOffset)
      context.warn(e,
                   "path data has an error at character " + std::to_string(*data.errorOffset + 1) + "; drawn up to it");
    // The cut comes after parsing, so it counts segments as stored, with an arc already turned
    // into its cubics.
    if (keepFirstSegments(data.geometry, ImportLimits::maxPathSegments))
      context.warn(
          e, "path has more than " + std::to_string(ImportLimits::maxPathSegments) + " segments; the rest is left out");
    if (!data.geometry.empty()) result = std::move(data.geometry);
  } else if (name == "rect") {
    result = rect(e, f);
  } else if (name == "circle" || name == "ellipse") {
    const double cx = lengthAttribute(e, "cx", 0, Axis::X, f), cy = lengthAttribute(e, "cy", 0, Axis::Y, f);
    double rx, ry;
    if (name == "circle") {
      rx = ry = lengthAttribute(e, "r", 0, Axis::Diagonal, f);
    } else {
      rx = lengthAttribute(e, "rx", -1, Axis::X, f);
      ry = lengthAttribute(e, "ry", -1, Axis::Y, f);
      // With both radii missing, both stay at -1 and the test below draws nothing, unlike a rect,
      // which falls back to square corners.
      if (rx < 0) rx = ry;  // "auto": the other radius
      if (ry < 0) ry = rx;
    }
    if (rx > 0 && ry > 0) {
      PathGeometry out;
      appendEllipse(out, cx, cy, rx, ry);
      result = std::move(out);
    }
  } else if (name == "line") {
    Subpath s;
    s.start = {lengthAttribute(e, "x1", 0, Axis::X, f), lengthAttribute(e, "y1", 0, Axis::Y, f)};
    // A line of no length is still returned, as one segment that ends on its start.
    s.lineTo({lengthAttribute(e, "x2", 0, Axis::X, f), lengthAttribute(e, "y2", 0, Axis::Y, f)});
    result = PathGeometry{std::move(s)};
  } else if (name == "polyline" || name == "polygon") {
    result = points(context, e, name == "polygon");
  }
  // Checked last because sums such as x + w can overflow even when the attributes are finite. One
  // bad point drops the whole shape, not just its subpath.
  if (result && !isFinite(*result)) {
    context.warn(e, "coordinates are not finite numbers; left out");
    return std::nullopt;
  }
  return result;
}

}  // namespace lumetra::svg
