#include "app/svg/geometry/ShapeArt.h"

#include <algorithm>
#include <cmath>

#include "app/svg/effects/Picture.h"
#include "app/svg/geometry/HairlinePen.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/StrokeOutline.h"
#include "app/svg/paint/GradientPlacement.h"
#include "app/svg/paint/PaintServer.h"

namespace lumetra::svg {

namespace {

// The box of every point, control points too: cheap, and it holds the curves.
Box hullOf(const PathGeometry& geometry) {
  Box box;
  for (const Subpath& subpath : geometry) {
    box.include(subpath.start);
    for (const CubicSegment& s : subpath.segments) {
      box.include(s.c1);
      box.include(s.c2);
      box.include(s.end);
    }
  }
  return box;
}

// Finite and within the limit; a NaN fails every comparison, so it fails here too.
bool isWithinLimits(const Box& hull, double limit) {
  return std::abs(hull.left) <= limit && std::abs(hull.right) <= limit && std::abs(hull.top) <= limit &&
         std::abs(hull.bottom) <= limit;
}

model::Stroke strokeOf(const ComputedStyle& style, const model::Colour& colour, double scale, double width,
                       const LengthContext& lengths) {
  model::Stroke stroke;
  stroke.colour = colour;
  stroke.width = width * scale;
  for (const Length& dash : style.dashArray)
    stroke.dashes.push_back(resolveLength(dash, lengths) * scale);
  stroke.dashOffset = resolveLength(style.dashOffset, lengths) * scale;
  stroke.cap = style.lineCap;
  stroke.join = style.lineJoin;
  stroke.miterLimit = style.miterLimit;
  return stroke;
}

// One host path (or compound path) for the whole outline.
std::unique_ptr<model::Art> outlineArt(const PathGeometry& rootGeometry, const model::Style& style, double opacity) {
  if (rootGeometry.size() == 1) {
    auto art = makeSubpathArt(rootGeometry[0]);
    art->style = style;
    art->opacity = opacity;
    return art;
  }
  auto compound = model::Art::make(model::ArtKind::CompoundPath);
  compound->style = style;
  compound->opacity = opacity;
  // Members are listed front to back like all siblings; the order does not change the fill.
  for (auto it = rootGeometry.rbegin(); it != rootGeometry.rend(); ++it) {
    auto member = makeSubpathArt(*it);
    // Members carry the compound's opacity: the host writes each member's own.
    member->opacity = opacity;
    compound->children.push_back(std::move(member));
  }
  return compound;
}

// A shape split into its fill and its stroke, listed front to back: what is painted last comes
// first, as the paint order says.
std::unique_ptr<model::Art> splitGroup(ImportContext& context, std::unique_ptr<model::Art> fillArt,
                                       std::unique_ptr<model::Art> strokeArt, bool isStrokeFirst) {
  auto group = model::Art::make(model::ArtKind::Group);
  context.splitGroups.insert(group.get());
  if (isStrokeFirst) {
    group->children.push_back(std::move(fillArt));
    group->children.push_back(std::move(strokeArt));
  } else {
    group->children.push_back(std::move(strokeArt));
    group->children.push_back(std::move(fillArt));
  }
  return group;
}

}  // namespace

std::unique_ptr<model::Art> makeOutlineArt(ImportContext& context, pugi::xml_node element, const PathGeometry& geometry,
                                           const Matrix& ctm) {
  PathGeometry root = geometry;
  transformGeometry(root, ctm);
  if (root.empty()) return nullptr;
  if (!isWithinLimits(hullOf(root), context.limits.maxCoordinate)) {
    context.warn(element, "coordinates beyond any drawing's size; left out");
    return nullptr;
  }
  return outlineArt(root, model::Style{}, 1);
}

std::unique_ptr<model::Art> makeShapeArt(ImportContext& context, const PaintedShape& shape) {
  const ComputedStyle& style = shape.style;
  const Scope& scope = shape.scope;
  // Stroke percentages refer to the viewport's normalised diagonal.
  const LengthContext lengths{style.fontSize, normalizedDiagonal(scope.viewportWidth, scope.viewportHeight)};
  // A faded shape that is filled and stroked is a picture (model::opacityPictureEffect). Where the stroke's
  // inner half is no wider than a pixel, the difference is an antialiased edge, and the shape
  // stays one the page draws.
  const double width = resolveLength(style.strokeWidth, lengths);
  const double penPixels = width * (style.isNonScalingStroke ? 1.0 : shape.ctm.meanScale());
  const bool isFadedAsWhole = scope.opacity < 1 && style.fill.kind != Paint::Kind::None &&
                              style.stroke.kind != Paint::Kind::None && penPixels > 2;
  if (isFadedAsWhole) {
    Scope opaque = scope;
    opaque.opacity = 1;
    auto art = makeShapeArt(context, {shape.element, shape.geometry, style, shape.ctm, opaque});
    if (!art) return nullptr;
    // The parts of a split shape stay together inside the picture.
    context.splitGroups.erase(art.get());
    return effectPicture(std::move(art), model::opacityPictureEffect, scope.opacity);
  }
  PaintTarget target(shape.element, &shape.geometry, shape.ctm, scope.viewportWidth, scope.viewportHeight);
  target.contextCtm = scope.contextCtm;

  const ResolvedPaint fill = resolvePaint(context, style.fill, style, style.fillOpacity, target, scope.contextStyle);
  ResolvedPaint stroke;
  if (width > 0)
    // Gradient strokes keep their gradient: the stroke is then drawn as a picture (below).
    stroke = resolvePaint(context, style.stroke, style, style.strokeOpacity, target, scope.contextStyle);

  PathGeometry root = shape.geometry;
  transformGeometry(root, shape.ctm);
  if (root.empty()) return nullptr;
  if (!isWithinLimits(hullOf(root), context.limits.maxCoordinate)) {
    context.warn(shape.element, "coordinates beyond any drawing's size; left out");
    return nullptr;
  }
  // An unpainted outline shows nothing, but an animation layer rides it: the usual invisible track.
  if (!fill.isPainted && !stroke.isPainted) return outlineArt(root, model::Style{}, 1);

  // A non-scaling stroke keeps its width in the root viewport's pixels.
  const double strokeScale = style.isNonScalingStroke ? 1.0 : shape.ctm.meanScale();
  model::Style fillStyle;
  fillStyle.isFilled = fill.isPainted;
  fillStyle.fill = fill.colour;
  fillStyle.isEvenOdd = style.isFillEvenOdd;
  model::Style strokeStyle;
  strokeStyle.isStroked = stroke.isPainted;
  strokeStyle.stroke = strokeOf(style, stroke.colour, strokeScale, width, lengths);
  const bool isModernPage = context.document.pageFormat == model::PageFormat::Modern;
  if (isModernPage && !style.isNonScalingStroke)
    strokeStyle.stroke.width = widthDrawnAsInSvg(strokeStyle.stroke.width, shape.ctm, width);

  const auto order = style.paintOrder;
  const bool isStrokeFirst = std::find(order.begin(), order.end(), PaintLayer::Stroke) <
                             std::find(order.begin(), order.end(), PaintLayer::Fill);
  // The modern page places pattern tiles itself, exactly and without a transform of the canvas.
  const bool isPatternFill = fill.colour.kind == model::Colour::Kind::Pattern;
  // A fill the page draws under a transform of its own would scale the stroke drawn after it.
  const bool isFillTransformed = (fill.colour.kind == model::Colour::Kind::Gradient &&
                                  needsCanvasTransform(fromModel(fill.colour.placement->matrix))) ||
                                 (isPatternFill && !isModernPage);
  const bool isSplit =
      fill.isPainted && stroke.isPainted && (fill.alpha != stroke.alpha || isStrokeFirst || isFillTransformed);
  // The page's pattern fills are placed by the canvas, not by the drawing, and the original page
  // cannot stroke with a gradient or a pattern at all: such paint is drawn as a picture by the
  // render service.
  const bool isFillPicture = fill.isPainted && ((isPatternFill && !isModernPage) || fill.isPictureOnly);
  // The modern page strokes with a gradient that needs no transform of the canvas.
  const bool isGradientStroke = stroke.colour.kind == model::Colour::Kind::Gradient;
  const bool isCanvasGradientStroke = isModernPage && isGradientStroke && !stroke.isPictureOnly &&
                                      !needsCanvasTransform(fromModel(stroke.colour.placement->matrix));
  const bool isStrokePicture = stroke.isPainted && (stroke.colour.kind == model::Colour::Kind::Pattern ||
                                                    (isGradientStroke && !isCanvasGradientStroke));
  auto picture = [&](const model::Style& paint, double alpha, const PathGeometry& outline) {
    return effectPicture(outlineArt(outline, paint, 1), model::paintPictureEffect, scope.opacity * alpha);
  };
  // One pen width cannot draw a pen stretched with the drawing, and the original page cannot
  // stroke with a gradient: both strokes become the area they cover, filled with their paint.
  const bool isPenStretched = !style.isNonScalingStroke && isPenDistorted(shape.ctm, width);
  if (stroke.isPainted && style.dashArray.empty() &&
      (isPenStretched || (isGradientStroke && !isCanvasGradientStroke))) {
    const Pen pen{width, style.lineCap, style.lineJoin, style.miterLimit};
    PathGeometry area;
    if (style.isNonScalingStroke) {
      area = strokeOutline(root, pen, Matrix{});
    } else {
      area = strokeOutline(shape.geometry, pen, shape.ctm);
      transformGeometry(area, shape.ctm);
    }
    if (area.empty()) stroke.isPainted = false;
    model::Style areaStyle;
    areaStyle.isFilled = true;
    areaStyle.fill = stroke.colour;
    auto paintedArea = [&]() {
      return stroke.colour.kind == model::Colour::Kind::Pattern || stroke.isPictureOnly
                 ? picture(areaStyle, stroke.alpha, area)
                 : outlineArt(area, areaStyle, scope.opacity * stroke.alpha);
    };
    auto filled = [&]() {
      return isFillPicture ? picture(fillStyle, fill.alpha, root)
                           : outlineArt(root, fillStyle, scope.opacity * fill.alpha);
    };
    if (!stroke.isPainted) return fill.isPainted ? filled() : nullptr;
    if (!fill.isPainted) return paintedArea();
    return splitGroup(context, filled(), paintedArea(), isStrokeFirst);
  }
  if (isFillPicture || (isStrokePicture && !fill.isPainted)) {
    model::Style both = fillStyle;
    both.isStroked = strokeStyle.isStroked;
    both.stroke = strokeStyle.stroke;
    return picture(both, fill.isPainted ? fill.alpha : stroke.alpha, root);
  }
  if (isStrokePicture) {
    return splitGroup(context, outlineArt(root, fillStyle, scope.opacity * fill.alpha),
                      picture(strokeStyle, stroke.alpha, root), isStrokeFirst);
  }
  if (!isSplit) {
    model::Style both = fillStyle;
    both.isStroked = strokeStyle.isStroked;
    both.stroke = strokeStyle.stroke;
    return outlineArt(root, both, scope.opacity * (fill.isPainted ? fill.alpha : stroke.alpha));
  }
  return splitGroup(context, outlineArt(root, fillStyle, scope.opacity * fill.alpha),
                    outlineArt(root, strokeStyle, scope.opacity * stroke.alpha), isStrokeFirst);
}

}  // namespace lumetra::svg
