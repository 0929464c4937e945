/*
 * Makes filter images that show an element of the document appear at their subregion's origin.
 * findElementImages picks these primitives and reserves a wrapper id for each, wrapperRedirects
 * points their references at the wrappers, and elementImageWrappers writes the wrappers once the
 * object's box is known.
 */
#include "app/svg/effects/FilterImage.h"

#include <charconv>

#include "app/svg/document/ReferenceChain.h"
#include "app/svg/document/XmlFile.h"
#include "app/svg/effects/Filter.h"
#include "app/svg/paint/Paint.h"
#include "app/svg/style/Units.h"

namespace lumetra::svg {

namespace {

void appendNumber(std::string& out, double value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same double, with a point in any locale; that
  // is at most 24 characters, so the buffer suffices.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

// The primitive's own x and y where given, else the filter region's, in the element's user space.
Point subregionOrigin(const ElementImage& image, const Box& box, const Scope& inner, const ComputedStyle& style) {
  const auto region = filterRegion(image.filter, box, inner, style);
  // Plain user units are right here, since filters with bounding-box primitive units were left out
  // when the images were collected.
  const UnitFrame frame{false, inner.viewportWidth, inner.viewportHeight, style.fontSize};
  const Point fallback = region ? Point{region->left, region->top} : Point{0, 0};
  return {lengthAttribute(image.primitive, "x", fallback.x, Axis::X, frame),
          lengthAttribute(image.primitive, "y", fallback.y, Axis::Y, frame)};
}

}  // namespace

std::vector<ElementImage> findElementImages(ImportContext& context, const std::vector<pugi::xml_node>& filters) {
  std::vector<ElementImage> images;
  for (const pugi::xml_node filter : filters) {
    // In bounding-box units the render service already makes that move.
    if (isBoundingBoxUnits(filter, "primitiveUnits", false)) continue;
    for (const pugi::xml_node primitive : filter.children()) {
      if (localName(primitive) != "feImage") continue;
      const auto target = parseLocalHref(hrefOf(primitive));
      // Only references to an element that exists in this document are wrapped.
      if (!target || !context.find(*target)) continue;
      std::string wrapper;
      // The counter lives in the context, so ids differ between calls; the loop also steps past
      // ids the document already uses.
      do
        wrapper = "lumetra-feimage-" + std::to_string(++context.generatedIds);
      while (context.find(wrapper));
      images.push_back({primitive, filter, *target, std::move(wrapper)});
    }
  }
  return images;
}

HrefRedirects wrapperRedirects(const std::vector<ElementImage>& images) {
  HrefRedirects redirects;
  for (const ElementImage& image : images)
    redirects[image.primitive.internal_object()] = '#' + image.wrapper;
  return redirects;
}

std::string elementImageWrappers(const std::vector<ElementImage>& images, const Box& box, const Scope& inner,
                                 const ComputedStyle& style) {
  std::string out;
  for (const ElementImage& image : images) {
    const Point origin = subregionOrigin(image, box, inner, style);
    out += "<g id=\"" + image.wrapper + "\" transform=\"translate(";
    appendNumber(out, origin.x);
    out += ' ';
    appendNumber(out, origin.y);
    out += ")\"><use xlink:href=\"#";
    // The target id comes from the document and may hold characters that need escaping; the
    // wrapper id is generated and does not.
    appendMarkupEscaped(out, image.target);
    out += "\"/></g>";
  }
  return out;
}

}  // namespace lumetra::svg
