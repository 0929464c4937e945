/*
 * Plans an element's mask and filter, then wraps the finished art in them. The plan is separate so
 * that a caller can ask isPicture before applying it.
 */
#include "app/svg/effects/ElementEffects.h"

#include "app/svg/effects/Clip.h"

namespace lumetra::svg {

ElementEffects planEffects(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                           const Matrix& ctm) {
  ElementEffects effects;
  effects.mask = planMask(context, element, style);
  effects.filter = planFilter(context, element, style, ctm);
  return effects;
}

std::unique_ptr<model::Art> applyEffects(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                         const Matrix& ctm, const Scope& inner, ElementEffects effects,
                                         std::unique_ptr<model::Art> art) {
  // The order is SVG's: filter, then clip, then mask, so a shadow is cut by the clip path too.
  art = applyFilter(std::move(effects.filter), style, ctm, inner, std::move(art));
  if (!style.clipPath.empty()) art = applyClip(context, element, style.clipPath, ctm, inner, std::move(art));
  if (effects.mask != MaskKind::None)
    art = applyMask(context, element, style, ctm, inner, effects.mask, std::move(art));
  return art;
}

}  // namespace lumetra::svg
