#pragma once
// Outlines with their fill and stroke as host path art.

#include <memory>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct PaintedShape {
  pugi::xml_node element;
  const PathGeometry& geometry;  // in the element's user space
  const ComputedStyle& style;
  Matrix ctm;  // the element's user space to the root's
  const Scope& scope;
};

// A path or compound path; a group of two when the fill and the stroke need
// different opacities or the stroke is painted first, which one host path
// cannot express. Nothing when neither fill nor stroke paints.
std::unique_ptr<model::Art> makeShapeArt(ImportContext& context, const PaintedShape& shape);

// The outline alone (no paint) in root user space: for clip paths.
std::unique_ptr<model::Art> makeOutlineArt(ImportContext& context, pugi::xml_node element, const PathGeometry& geometry,
                                           const Matrix& ctm);

}  // namespace lumetra::svg
