#pragma once
// fill and stroke values turned into host colours: plain colours, gradients, patterns.

#include <optional>

#include "app/model/Paint.h"
#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

// What a paint is applied to: the painted element's outline and user space.
struct PaintTarget {
  PaintTarget(pugi::xml_node element_, const PathGeometry* geometry_, const Matrix& ctm_, double viewportWidth_,
              double viewportHeight_)
      : element(element_),
        geometry(geometry_),
        ctm(ctm_),
        contextCtm(ctm_),
        viewportWidth(viewportWidth_),
        viewportHeight(viewportHeight_) {}

  pugi::xml_node element;
  const PathGeometry* geometry = nullptr;  // in the element's user space
  Matrix ctm;                              // the element's user space to the root's
  Matrix contextCtm;                       // the context element's, for context paint
  double viewportWidth = 0, viewportHeight = 0;

  // Fill geometry bounds in the element's user space, measured when a paint server asks.
  const Box& box() const;
  mutable std::optional<Box> measuredBox;
};

struct ResolvedPaint {
  bool isPainted = false;
  model::Colour colour;
  // Opacity the colour itself cannot carry (plain colours); paint servers take
  // it into their stops and answer 1.
  double alpha = 1;
  // Paint the page cannot place (a gradient reflected or repeated over too many periods for its
  // two-decimal stop offsets): the render service draws what it paints as a picture.
  bool isPictureOnly = false;
};

// `opacity` is fill-opacity or stroke-opacity. Gradients and patterns come through for strokes
// too: shapes' strokes are filled outlines, and the page strokes text with them in glyph space.
ResolvedPaint resolvePaint(ImportContext& context, const Paint& paint, const ComputedStyle& style, double opacity,
                           const PaintTarget& target, const ComputedStyle* contextStyle);

model::Colour rgbColour(const Rgba& rgba);

}  // namespace lumetra::svg
