#pragma once
// feImage of an element. Browsers draw the element moved to the origin of the primitive's
// subregion; the render service does not, so the filter's markup points at a wrapper that
// carries that move.

#include <string>
#include <vector>

#include "app/svg/document/ImportContext.h"
#include "app/svg/document/Markup.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct ElementImage {
  pugi::xml_node primitive;  // the <feImage>
  pugi::xml_node filter;     // the <filter> it belongs to
  std::string target;        // id of the element it shows
  std::string wrapper;       // id of the moved copy the markup refers to instead
};

// Every feImage of the filters that shows an element of the document, with a fresh wrapper id;
// filters whose primitives are in bounding-box units need none.
std::vector<ElementImage> findElementImages(ImportContext& context, const std::vector<pugi::xml_node>& filters);
HrefRedirects wrapperRedirects(const std::vector<ElementImage>& images);

// The wrappers' markup, for an element whose bounding box in its user space is `box`.
std::string elementImageWrappers(const std::vector<ElementImage>& images, const Box& box, const Scope& inner,
                                 const ComputedStyle& style);

}  // namespace lumetra::svg
