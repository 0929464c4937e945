#include "app/svg/images/SvgImage.h"

#include "app/svg/document/DocumentContext.h"
#include "app/svg/document/Element.h"
#include "app/svg/document/ImportError.h"

namespace lumetra::svg {

namespace {

constexpr int maxImageDepth = 3;

}  // namespace

std::unique_ptr<model::Art> importSvgImage(ImportContext& context, pugi::xml_node image, std::string text,
                                           const std::string& name, const ImageFrame& frame, const Scope& inner) {
  if (context.imageDepth >= maxImageDepth) {
    context.warn(image, "SVG images nested deeper than " + std::to_string(maxImageDepth) + " levels; left out");
    return nullptr;
  }
  std::unique_ptr<XmlFile> xml;
  try {
    xml = XmlFile::parse(std::move(text), name, context.diagnostics);
  } catch (const ImportError& error) {
    context.warn(image, std::string("the SVG image does not load: ") + error.what());
    return nullptr;
  }
  auto nested = makeDocumentContext(*xml, context.diagnostics, context.document);
  nested->imageDepth = context.imageDepth + 1;
  nested->files = context.files;
  nested->pageArea = context.pageArea;
  // Made-up ids of both documents can meet in one picture.
  nested->generatedIds = context.generatedIds;
  const pugi::xml_node root = xml->root();
  const auto box = parseViewBox(root.attribute("viewBox").value());
  double width = 0, height = 0;
  documentSize(root, box, 16, width, height);
  Viewport viewport{frame.x.value_or(0), frame.y.value_or(0), frame.width.value_or(width),
                    frame.height.value_or(height)};
  if (frame.width && !frame.height) viewport.height = viewport.width * height / width;
  if (frame.height && !frame.width) viewport.width = viewport.height * width / height;
  if (viewport.width <= 0 || viewport.height <= 0) return nullptr;

  // Browsers lay an SVG image out in the <image>'s viewport by the document's own
  // preserveAspectRatio, not the <image>'s; but they stretch the document's picture at its own
  // size onto the viewport when the <image> says "none" or the document has no view box to fit.
  AspectRatio aspect;
  if (const auto own = parseAspectRatio(root.attribute("preserveAspectRatio").value())) aspect = *own;
  const ViewBox shown = box ? *box : ViewBox{0, 0, width, height};
  const bool isStretched = frame.isStretched || !box;
  const Matrix fitted = isStretched ? Matrix::scaling(viewport.width / width, viewport.height / height) *
                                          viewBoxTransform(shown, aspect, width, height)
                                    : viewBoxTransform(shown, aspect, viewport.width, viewport.height);
  const ComputedStyle rootStyle = nested->cascade.compute(root, *inner.parentStyle);
  Scope content;
  content.ctm = inner.ctm * Matrix::translation(viewport.x, viewport.y) * fitted;
  content.parentStyle = &rootStyle;
  content.viewportWidth = shown.width;
  content.viewportHeight = shown.height;
  content.opacity = inner.opacity * rootStyle.opacity;
  auto group = model::Art::make(model::ArtKind::Group);
  convertChildren(*nested, root, content, *group);
  context.generatedIds = nested->generatedIds;
  if (group->children.empty()) return nullptr;
  return clipToRectangle(context, image, std::move(group), viewport, inner.ctm);
}

}  // namespace lumetra::svg
