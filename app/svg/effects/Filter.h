#pragma once
// The filter property: drop shadows as the host's drop-shadow effect, every other
// filter as an effect that makes the object a picture the render service draws.

#include <optional>
#include <vector>

#include "app/model/Art.h"
#include "app/svg/document/ImportContext.h"
#include "app/svg/effects/FilterImage.h"

namespace lumetra::svg {

struct FilterPlan {
  enum class Kind { None, Shadow, Raster };
  Kind kind = Kind::None;
  model::LiveEffect effect;
  model::RenderMarkup markup;
  std::vector<pugi::xml_node> filters;  // the <filter> elements the property names
  std::vector<ElementImage> elementImages;
  // What can show of the page, in its coordinates: a filter region paints no further.
  Box pageArea;
  // How far the filter functions of the property (blur(), drop-shadow()) paint beyond the
  // object, in its user units.
  double functionReach = 0;
};

// The filter region in the element's user space, given the element's bounding box there;
// nothing when it is empty.
std::optional<Box> filterRegion(pugi::xml_node filter, const Box& box, const Scope& inner, const ComputedStyle& style);

FilterPlan planFilter(ImportContext& context, pugi::xml_node element, const ComputedStyle& style, const Matrix& ctm);
// The art carrying the planned effect, grouped with a guide over the area the
// filter paints (its region, or the shadow's reach), which the bounds must hold.
std::unique_ptr<model::Art> applyFilter(FilterPlan plan, const ComputedStyle& style, const Matrix& ctm,
                                        const Scope& inner, std::unique_ptr<model::Art> art);

// A drop shadow in the filter's user space.
struct DropShadow {
  double dx = 0, dy = 0, deviation = 0;
  Rgba colour{0, 0, 0, 1};  // alpha includes the shadow's opacity
};

// The drop shadow a <filter> amounts to, when it is one: feDropShadow, or the
// blur, offset, flood, composite and merge chains drawing tools write.
std::optional<DropShadow> dropShadowOf(ImportContext& context, pugi::xml_node filter);

}  // namespace lumetra::svg
