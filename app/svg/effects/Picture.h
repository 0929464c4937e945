#pragma once
// Art the page shows as a picture the render service draws (the canvas cannot express it).

#include <memory>

#include "app/model/Art.h"
#include "app/model/LiveEffects.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

// What the art paints, in root user space: its outline grown by its strokes.
Box drawnReach(const model::Art& art);

// A group holding the art and a guide over `reach` grown to whole root pixels, so that the
// picture lands on the page's pixels unblurred and nothing it paints is cut off.
std::unique_ptr<model::Art> pictureGroup(std::unique_ptr<model::Art> art, const Box& reach);

// The art as a picture over all it paints, drawn at `opacity` by the page, which the named effect
// (one of model::pictureEffects) makes rasterize it. With model::opacityPictureEffect: SVG fades a filled and stroked
// object as a whole, where the page would fade each paint on its own and show the fill through the stroke.
std::unique_ptr<model::Art> effectPicture(std::unique_ptr<model::Art> art, const char* effect, double opacity);

}  // namespace lumetra::svg
