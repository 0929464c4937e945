/*
 * Prepares the state an SVG document is converted with and works out the document's size. All
 * accepted style elements are parsed into one sheet, which goes into the cascade of the new
 * context; unsupported selectors and a missing namespace only cause warnings. The size is computed
 * separately, from the root's attributes and the view box.
 */
#include "app/svg/document/DocumentContext.h"

#include "app/svg/style/Css.h"
#include "app/svg/style/Length.h"

namespace lumetra::svg {

namespace {

StyleSheet documentStyleSheet(const XmlFile& xml, Diagnostics& diagnostics) {
  StyleSheet sheet;
  forEachElement(xml.root(), [&](pugi::xml_node node) {
    if (localName(node) != "style") return;
    const std::string_view type = node.attribute("type").value();
    // A style element without a type counts as CSS.
    if (!type.empty() && type != "text/css") return;
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    // The sheet gathers skipped selectors from all style elements, so only those added by this one
    // are reported at its location.
    const std::size_t skippedBefore = sheet.skipped.size();
    parseStyleSheet(text, sheet);
    for (std::size_t i = skippedBefore; i < sheet.skipped.size(); ++i)
      diagnostics.warn(xml.locate(node), "CSS '" + sheet.skipped[i] + "' is not supported; its rule is ignored");
  });
  return sheet;
}

}  // namespace

std::unique_ptr<ImportContext> makeDocumentContext(const XmlFile& xml, Diagnostics& diagnostics,
                                                   model::Document& document) {
  auto context =
      std::make_unique<ImportContext>(xml, diagnostics, StyleCascade(documentStyleSheet(xml, diagnostics)), document);
  context->limits.maxConvertedElements = ImportLimits::elementBudget(xml.elementCount());
  constexpr std::string_view svgNamespace = "http://www.w3.org/2000/svg";
  if (xml.root().attribute("xmlns").value() != svgNamespace &&
      xml.root().attribute("xmlns:svg").value() != svgNamespace)
    diagnostics.warn(xml.locate(xml.root()),
                     "the document does not declare the SVG namespace; browsers will not show it");
  return context;
}

// A side that is missing, unreadable, a percentage or not positive is marked -1 and filled in
// below. With width 200, no height and a 100 × 50 view box, the height becomes 200 * 50 / 100 =
// 100.
void documentSize(pugi::xml_node root, const std::optional<ViewBox>& box, double fontSize, double& width,
                  double& height) {
  auto side = [&](const char* name) {
    const auto length = parseLength(root.attribute(name).value());
    if (!length || length->unit == LengthUnit::Percent || length->value <= 0) return -1.0;
    return resolveLength(*length, {fontSize, 0});
  };
  width = side("width");
  height = side("height");
  if (box) {
    if (width < 0 && height < 0) {
      width = box->width;
      height = box->height;
    } else if (width < 0) {
      width = height * box->width / box->height;
    } else if (height < 0) {
      height = width * box->height / box->width;
    }
  }
  // Reached with a negative side only when there is no view box; each side defaults on its own, so
  // a lone width of 200 gives 200 × 150.
  if (width < 0) width = 300;
  if (height < 0) height = 150;
}

}  // namespace lumetra::svg
