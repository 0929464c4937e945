#include "app/svg/document/SvgImporter.h"

#include "app/svg/document/DocumentContext.h"
#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/ModelGeometry.h"
#include "app/svg/geometry/ShapeArt.h"
#include "app/svg/geometry/ViewBox.h"
#include "app/svg/layers/Layers.h"
#include "app/svg/paint/PaintServer.h"

namespace lumetra::svg {

namespace {

struct RootViewport {
  double width = 0, height = 0;          // in CSS pixels: the page's size
  double userWidth = 0, userHeight = 0;  // what percentages inside refer to
  Matrix ctm;                            // the root's user space to its viewport
};

RootViewport rootViewport(ImportContext& context, pugi::xml_node root, const ComputedStyle& style) {
  RootViewport viewport;
  auto box = parseViewBox(root.attribute("viewBox").value());
  if (root.attribute("viewBox") && !box) context.warn(root, "viewBox does not parse; ignored");
  const double limit = context.limits.maxCoordinate;
  // A view box is a size as width and height are, and held to the same limit: else its size would
  // become the page's.
  if (box && !(box->width <= limit && box->height <= limit)) {
    context.warn(root, "the view box's size is absurd; ignored");
    box.reset();
  }
  double width = 0, height = 0;
  documentSize(root, box, style.fontSize, width, height);
  if (width > limit || height > limit) {
    context.warn(root, "the document's size is absurd; its view box size is used");
    width = box ? std::min(box->width, limit) : 300;
    height = box ? std::min(box->height, limit) : 150;
  }
  viewport.width = width;
  viewport.height = height;
  viewport.userWidth = box ? box->width : width;
  viewport.userHeight = box ? box->height : height;
  if (box) {
    AspectRatio ratio;
    if (const auto parsed = parseAspectRatio(root.attribute("preserveAspectRatio").value())) ratio = *parsed;
    viewport.ctm = viewBoxTransform(*box, ratio, width, height);
  }
  return viewport;
}

// What lies outside the root viewport is not shown. The page ends there only to the whole pixel,
// and a crop layer or a turning layer can bring more of the art into view, so layers that reach
// beyond the viewport are cut to it. Bounds are already computed; the clip groups made here get
// theirs directly.
void clipLayersToViewport(ImportContext& context, const RootViewport& viewport) {
  const model::Rect shown{0, 0, viewport.width, -viewport.height};
  for (model::Layer& layer : context.document.layers) {
    const model::Rect b = layer.group->bounds;
    if (b.isEmpty() || layer.group->children.empty()) continue;
    if (b.left >= shown.left && b.right <= shown.right && b.top <= shown.top && b.bottom >= shown.bottom) continue;
    auto clip = makeOutlineArt(context, context.xml.root(),
                               PathGeometry{rectangleSubpath(0, 0, viewport.width, viewport.height)}, Matrix{});
    clip->style.isClip = true;
    clip->bounds = shown;
    auto content = model::Art::make(model::ArtKind::Group);
    content->children = std::move(layer.group->children);
    content->bounds = b;
    auto group = model::Art::make(model::ArtKind::Group);
    group->bounds = {std::max(b.left, shown.left), std::min(b.top, shown.top), std::min(b.right, shown.right),
                     std::max(b.bottom, shown.bottom)};
    if (group->bounds.isEmpty()) group->bounds = model::Rect{};
    linkChildren(*content);
    group->children.push_back(std::move(content));
    group->children.push_back(std::move(clip));
    linkChildren(*group);
    layer.group->children.clear();
    layer.group->bounds = group->bounds;
    layer.group->children.push_back(std::move(group));
    linkChildren(*layer.group);
  }
}

// The root's background colour goes to the back of the bottom visible layer.
void addBackground(ImportContext& context, const RootViewport& viewport, const ComputedStyle& rootStyle) {
  model::Layer* bottom = nullptr;
  for (model::Layer& layer : context.document.layers) {
    if (layer.isVisible) bottom = &layer;
  }
  const Paint& background = rootStyle.backgroundColour;
  const Rgba colour = rootStyle.resolve(background);
  if (!bottom || background.kind == Paint::Kind::None || colour.a <= 0) return;
  auto fill = makeGuideRectangle(Box{0, 0, viewport.width, viewport.height, false});
  fill->isGuide = false;
  fill->name = "Background";
  fill->style.isFilled = true;
  fill->style.fill = rgbColour(colour);
  fill->opacity = colour.a;
  fill->bounds = {0, 0, viewport.width, -viewport.height};
  bottom->group->bounds.include(fill->bounds);
  bottom->group->children.push_back(std::move(fill));
  linkChildren(*bottom->group);
}

model::Document importDocument(const std::unique_ptr<XmlFile>& xml, Diagnostics& diagnostics, model::FileAccess files,
                               model::PageFormat format) {
  const std::filesystem::path& path = xml->path();
  model::Document document;
  document.pageFormat = format;
  auto contextHolder = makeDocumentContext(*xml, diagnostics, document);
  ImportContext& context = *contextHolder;
  context.files = std::move(files);
  context.files.allow(path.parent_path());
  const pugi::xml_node root = xml->root();
  const ComputedStyle initial;
  const ComputedStyle rootStyle = context.cascade.compute(root, initial);
  const RootViewport viewport = rootViewport(context, root, rootStyle);
  // With a page's width and height to spare on each side, so that what a filter does near the
  // edges is drawn as before.
  context.pageArea = {-viewport.width, -viewport.height, 2 * viewport.width, 2 * viewport.height, false};
  Scope scope;
  scope.ctm = viewport.ctm;
  scope.parentStyle = &rootStyle;
  scope.viewportWidth = viewport.userWidth;
  scope.viewportHeight = viewport.userHeight;
  scope.opacity = rootStyle.opacity;
  importLayers(context, root, scope);
  model::computeBounds(document);
  clipLayersToViewport(context, viewport);
  addBackground(context, viewport, rootStyle);
  // The page is the viewport, where SVG shows the drawing.
  document.artboard = model::Rect{0, 0, viewport.width, -viewport.height};
  document.sourceFolder = path.parent_path().string();
  return document;
}

}  // namespace

model::Document importSvgText(std::string text, const std::filesystem::path& path, Diagnostics& diagnostics,
                              model::FileAccess files, model::PageFormat format) {
  return importDocument(XmlFile::parse(std::move(text), path, diagnostics), diagnostics, std::move(files), format);
}

model::Document importSvg(const std::filesystem::path& path, Diagnostics& diagnostics, model::FileAccess files,
                          model::PageFormat format) {
  return importDocument(XmlFile::load(path, diagnostics), diagnostics, std::move(files), format);
}

}  // namespace lumetra::svg
