#pragma once
// mask as the host's opacity mask, or as a clip group when it only cuts.

#include <memory>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

enum class MaskKind { None, Clip, Opacity };

// Clip when every shape of the mask is opaque white (or opaque under mask-type alpha):
// such a mask only cuts, which a clip group draws exactly and without rasterizing.
MaskKind planMask(ImportContext& context, pugi::xml_node element, const ComputedStyle& style);
std::unique_ptr<model::Art> applyMask(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                      const Matrix& ctm, const Scope& inner, MaskKind kind,
                                      std::unique_ptr<model::Art> art);

}  // namespace lumetra::svg
