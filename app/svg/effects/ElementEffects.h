#pragma once
// An element's filter, clip path and mask, put around the art made of it. Whole elements and
// the spans inside a text carry them alike.

#include <memory>

#include "app/svg/effects/Filter.h"
#include "app/svg/effects/Mask.h"

namespace lumetra::svg {

struct ElementEffects {
  MaskKind mask = MaskKind::None;
  FilterPlan filter;
  // Drawn as a picture of the whole element, which then carries the element's opacity.
  bool isPicture() const { return mask == MaskKind::Opacity || filter.kind == FilterPlan::Kind::Raster; }
};

ElementEffects planEffects(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                           const Matrix& ctm);

// `inner` is the scope the art was made in.
std::unique_ptr<model::Art> applyEffects(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                         const Matrix& ctm, const Scope& inner, ElementEffects effects,
                                         std::unique_ptr<model::Art> art);

}  // namespace lumetra::svg
