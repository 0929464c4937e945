#include "app/svg/layers/Layers.h"

#include <deque>

#include "app/svg/document/Element.h"
#include "app/svg/document/ElementKinds.h"
#include "app/svg/effects/Blend.h"
#include "app/svg/layers/LayerIdDecoding.h"

namespace lumetra::svg {

namespace {

bool isLayerGroup(pugi::xml_node node, bool isInkscapeDocument) {
  if (localName(node) != "g") return false;
  return !isInkscapeDocument || std::string_view(node.attribute("inkscape:groupmode").value()) == "layer";
}

bool isInkscapeDocument(pugi::xml_node container) {
  for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && isLayerGroup(child, true)) return true;
  return false;
}

// Children that may draw: elements of the SVG namespace that are not definitions or metadata.
std::vector<pugi::xml_node> drawableChildren(pugi::xml_node container) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || isForeignElement(child)) continue;
    const std::string_view name = localName(child);
    if (!isDefinition(name) && !isDescriptive(name)) nodes.push_back(child);
  }
  return nodes;
}

std::string layerTitle(pugi::xml_node group, bool isInkscape, std::size_t ordinal) {
  if (isInkscape) {
    if (const char* label = group.attribute("inkscape:label").value(); *label) return label;
  } else if (const char* name = group.attribute("data-name").value(); *name) {
    return name;
  }
  if (const char* id = group.attribute("id").value(); *id) return isInkscape ? std::string(id) : decodeLayerId(id);
  return "Layer " + std::to_string(ordinal);
}

bool isPlainGroup(const model::Art& art) {
  if (art.kind != model::ArtKind::Group || art.opacity != 1 || art.blendMode != 0 || art.opacityMask ||
      !art.effects.empty() || art.isHidden)
    return false;
  for (const auto& child : art.children)
    if (child->style.isClip) return false;
  return true;
}

struct Container {
  pugi::xml_node node;
  std::deque<ComputedStyle> styles;  // stable addresses for the scopes
  Scope scope;
};

bool isExtraneousWrapper(pugi::xml_node node) {
  return localName(node) == "g" && std::string_view(node.attribute("i:extraneous").value()) == "self";
}

// Illustrator's editable files wrap the layers in <switch> and <g i:extraneous="self">.
void unwrap(ImportContext& context, Container& container) {
  auto enter = [&](pugi::xml_node node) {
    container.styles.push_back(context.cascade.compute(node, *container.scope.parentStyle));
    container.scope.parentStyle = &container.styles.back();
    container.scope.ctm = container.scope.ctm * elementTransform(context, node, container.scope);
  };
  for (int depth = 0; depth < 8; ++depth) {
    const auto children = drawableChildren(container.node);
    if (children.size() != 1) return;
    pugi::xml_node next = children[0];
    if (localName(next) == "switch") {
      const pugi::xml_node chosen = chosenSwitchChild(next);
      if (!chosen || !isExtraneousWrapper(chosen)) return;
      enter(next);
      next = chosen;
    } else if (!isExtraneousWrapper(next)) {
      return;
    }
    enter(next);
    container.node = next;
  }
}

}  // namespace

void importLayers(ImportContext& context, pugi::xml_node root, const Scope& rootScope) {
  Container container{root, {}, rootScope};
  unwrap(context, container);
  const bool isInkscape = isInkscapeDocument(container.node);
  std::vector<model::Layer> layers;  // in painting order
  std::vector<pugi::xml_node> loose;
  auto flushLoose = [&] {
    if (loose.empty()) return;
    model::Layer layer;
    layer.title = "Layer " + std::to_string(layers.size() + 1);
    std::vector<std::unique_ptr<model::Art>> arts;
    for (const pugi::xml_node node : loose)
      appendConverted(context, convertElement(context, node, container.scope), arts);
    for (auto it = arts.rbegin(); it != arts.rend(); ++it)
      layer.group->children.push_back(std::move(*it));
    layers.push_back(std::move(layer));
    loose.clear();
  };
  for (const pugi::xml_node node : drawableChildren(container.node)) {
    if (!isLayerGroup(node, isInkscape)) {
      loose.push_back(node);
      continue;
    }
    flushLoose();
    model::Layer layer;
    layer.title = layerTitle(node, isInkscape, layers.size() + 1);
    const ComputedStyle style = context.cascade.compute(node, *container.scope.parentStyle);
    layer.isVisible = style.isDisplayed && style.isVisible;
    if (auto art = convertElement(context, node, container.scope)) {
      // The layer itself is what is hidden.
      if (!layer.isVisible) art->isHidden = false;
      if (isPlainGroup(*art))
        layer.group->children = std::move(art->children);
      else
        layer.group->children.push_back(std::move(art));
    }
    layers.push_back(std::move(layer));
  }
  flushLoose();
  // A document of loose art alone is one layer, named after the document's id if it has one.
  if (layers.size() == 1 && !isLayerGroup(drawableChildren(container.node).front(), isInkscape))
    if (const char* id = root.attribute("id").value(); *id) layers[0].title = decodeLayerId(id);
  if (layers.empty()) {
    model::Layer empty;
    empty.title = "Layer 1";
    layers.push_back(std::move(empty));
  }
  // The modern page's canvas is the backdrop that SVG blends the layers' art with.
  if (context.document.pageFormat != model::PageFormat::Modern) isolateLayerBlends(layers, container.scope.opacity);
  for (auto it = layers.rbegin(); it != layers.rend(); ++it)
    context.document.layers.push_back(std::move(*it));
}

}  // namespace lumetra::svg
