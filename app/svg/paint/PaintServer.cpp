/*
 * Resolves a fill or stroke value to what is painted. Plain colours are answered here, gradients
 * and patterns go to gradientPaint and patternPaint, and context paints are resolved again with
 * the context element's style and space. References that lead to no paint server end in the
 * fallback.
 */
#include "app/svg/paint/PaintServer.h"

#include "app/svg/paint/Gradient.h"
#include "app/svg/paint/Pattern.h"

namespace lumetra::svg {

namespace {

ResolvedPaint plain(const Rgba& rgba, double opacity) {
  ResolvedPaint result;
  result.isPainted = rgba.a * opacity > 0;
  result.colour = rgbColour(rgba);
  result.alpha = rgba.a * opacity;
  return result;
}

ResolvedPaint fallback(const Paint& paint, const ComputedStyle& style, double opacity) {
  // An absent fallback and a written "none" both leave the object unpainted.
  if (!paint.hasFallback || paint.fallbackKind == Paint::Kind::None) return {};
  const Rgba rgba = paint.fallbackKind == Paint::Kind::CurrentColour ? style.colour : paint.fallbackColour;
  return plain(rgba, opacity);
}

}  // namespace

const Box& PaintTarget::box() const {
  // The outline is measured once for each target and the result kept, so geometry must not change
  // after the first call. Without geometry the box is a default one.
  if (!measuredBox) measuredBox = geometry ? geometryBounds(*geometry) : Box{};
  return *measuredBox;
}

model::Colour rgbColour(const Rgba& rgba) {
  return model::Colour::rgb(rgba.r, rgba.g, rgba.b);
}

ResolvedPaint resolvePaint(ImportContext& context, const Paint& paint, const ComputedStyle& style, double opacity,
                           const PaintTarget& target, const ComputedStyle* contextStyle) {
  switch (paint.kind) {
    case Paint::Kind::None: return {};
    case Paint::Kind::Colour: return plain(paint.colour, opacity);
    case Paint::Kind::CurrentColour: return plain(style.colour, opacity);
    case Paint::Kind::ContextFill:
    case Paint::Kind::ContextStroke: {
      if (!contextStyle) return {};
      const bool isFill = paint.kind == Paint::Kind::ContextFill;
      const Paint& used = isFill ? contextStyle->fill : contextStyle->stroke;
      // A context style that itself asks for context paint gives nothing. With the null context
      // style passed below, this keeps the recursion one level deep.
      if (used.kind == Paint::Kind::ContextFill || used.kind == Paint::Kind::ContextStroke) return {};
      PaintTarget inContext = target;
      inContext.ctm = target.contextCtm;
      // The copied box may have been measured in the element's own space, so it is dropped.
      inContext.measuredBox.reset();
      if (!(target.contextCtm == target.ctm) && target.ctm.isInvertible() && target.contextCtm.isInvertible()) {
        // The box moves into the context element's space with the outline.
        PathGeometry moved = target.geometry ? *target.geometry : PathGeometry{};
        // Read from the right: element space to root space, then into the context element's space.
        transformGeometry(moved, target.contextCtm.inverse() * target.ctm);
        // Filling in the box here matters, because inContext.geometry still points to the outline
        // in the element's space and box() would measure that.
        inContext.measuredBox = geometryBounds(moved);
      }
      return resolvePaint(context, used, *contextStyle, opacity, inContext, nullptr);
    }
    case Paint::Kind::Server: break;
  }
  const pugi::xml_node server = context.find(paint.serverId);
  const std::string_view kind = server ? localName(server) : std::string_view();
  if (kind == "linearGradient" || kind == "radialGradient") {
    if (const auto result = gradientPaint(context, server, opacity, target)) return *result;
    return fallback(paint, style, opacity);
  }
  if (kind == "pattern") {
    if (const auto result = patternPaint(context, server, opacity, target)) return *result;
    return fallback(paint, style, opacity);
  }
  // The warning is left out when the value has a fallback, even if that is "none".
  if (!paint.hasFallback)
    context.warn(target.element, server ? "'" + paint.serverId + "' is not a paint server; not painted"
                                        : "paint server '" + paint.serverId + "' not found; not painted");
  return fallback(paint, style, opacity);
}

}  // namespace lumetra::svg
