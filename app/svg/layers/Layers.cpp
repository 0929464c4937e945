#include "app/svg/layers/Layers.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <deque>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>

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

// Whether the subtree converts on its own: groups and basic shapes only, nothing that refers to
// another element (url(...), href) or makes markup for the render service, so that its conversion
// reads the document and writes nothing but its own art and warnings. Counts its elements.
bool isSelfContained(pugi::xml_node top, std::size_t& elements) {
  static constexpr std::string_view kinds[] = {"g",    "path",     "rect",    "circle", "ellipse",
                                               "line", "polyline", "polygon", "title",  "desc"};
  static constexpr std::string_view effects[] = {"filter", "mask", "clip-path", "marker"};
  const auto mentionsEffect = [&](std::string_view text) {
    return std::any_of(std::begin(effects), std::end(effects),
                       [&](std::string_view effect) { return text.find(effect) != std::string_view::npos; });
  };
  bool isPlain = true;
  const auto visit = [&](pugi::xml_node node) {
    if (node.type() != pugi::node_element) return;
    ++elements;
    if (isForeignElement(node) || std::find(std::begin(kinds), std::end(kinds), localName(node)) == std::end(kinds)) {
      isPlain = false;
      return;
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      if (name.find("href") != std::string_view::npos || value.find("url(") != std::string_view::npos ||
          mentionsEffect(name) || (name == "style" && mentionsEffect(value)))
        isPlain = false;
    }
  };
  visit(top);
  for (pugi::xml_node node = top.first_child(); isPlain && node;) {
    visit(node);
    // Depth first, without recursion: a deep tree must not exhaust the stack.
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node != top && !node.next_sibling())
      node = node.parent();
    node = node == top ? pugi::xml_node() : node.next_sibling();
  }
  return isPlain;
}

// Converts the layers on a few threads at once where that gives what converting them one after
// another gives: every node a layer of self-contained art, no style sheet that could bring in
// references, and the element budget out of reach. Empty where it does not apply. The threads
// first look the layers over, then convert them, each layer with a context of its own; their
// warnings and their share of the budget are then taken over in layer order.
std::vector<std::unique_ptr<model::Art>> convertLayersTogether(ImportContext& context,
                                                               const std::vector<pugi::xml_node>& nodes,
                                                               bool isInkscape, const Scope& scope) {
  const std::size_t threads = std::min<std::size_t>(nodes.size(), std::thread::hardware_concurrency());
  if (threads < 2 || !context.cascade.sheet().rules.empty() || context.isOverBudget) return {};
  for (const pugi::xml_node node : nodes)
    if (!isLayerGroup(node, isInkscape)) return {};

  struct Part {
    bool isPlain = false;
    std::size_t elements = 0;
    Diagnostics diagnostics;
    std::unique_ptr<ImportContext> context;
    std::unique_ptr<model::Art> art;
    std::exception_ptr error;
  };
  std::vector<Part> parts(nodes.size());
  const std::size_t spentBefore = context.convertedElements;
  bool isTogether = false;
  std::barrier lookedOver(static_cast<std::ptrdiff_t>(threads), [&]() noexcept {
    std::size_t elements = 0;
    isTogether = std::all_of(parts.begin(), parts.end(), [&](const Part& part) {
      elements += part.elements;
      return part.isPlain;
    });
    isTogether = isTogether && spentBefore + elements <= context.limits.maxConvertedElements;
  });
  std::atomic<std::size_t> nextLook{0}, nextConversion{0};
  const auto work = [&] {
    for (std::size_t i; (i = nextLook.fetch_add(1)) < nodes.size();)
      parts[i].isPlain = isSelfContained(nodes[i], parts[i].elements);
    lookedOver.arrive_and_wait();
    if (!isTogether) return;
    for (std::size_t i; (i = nextConversion.fetch_add(1)) < nodes.size();) {
      Part& part = parts[i];
      try {
        part.context = std::make_unique<ImportContext>(context.xml, part.diagnostics, StyleCascade(StyleSheet{}),
                                                       context.document);
        part.context->limits = context.limits;
        part.context->files = context.files;
        part.context->pageArea = context.pageArea;
        part.context->convertedElements = spentBefore;
        part.art = convertElement(*part.context, nodes[i], scope);
      } catch (...) {
        part.error = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < threads; ++i) {
      try {
        helpers.emplace_back(work);
      } catch (const std::system_error&) {
        // A thread the system would not start is not waited for.
        lookedOver.arrive_and_drop();
      }
    }
    work();
  }
  if (!isTogether) return {};
  std::vector<std::unique_ptr<model::Art>> arts;
  for (Part& part : parts) {
    if (part.error) std::rethrow_exception(part.error);
    context.diagnostics.absorb(std::move(part.diagnostics));
    context.convertedElements += part.context->convertedElements - spentBefore;
    arts.push_back(std::move(part.art));
  }
  return arts;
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
  const std::vector<pugi::xml_node> nodes = drawableChildren(container.node);
  std::vector<std::unique_ptr<model::Art>> converted =
      convertLayersTogether(context, nodes, isInkscape, container.scope);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const pugi::xml_node node = nodes[i];
    if (!isLayerGroup(node, isInkscape)) {
      loose.push_back(node);
      continue;
    }
    flushLoose();
    model::Layer layer;
    layer.title = layerTitle(node, isInkscape, layers.size() + 1);
    const ComputedStyle style = context.cascade.compute(node, *container.scope.parentStyle);
    layer.isVisible = style.isDisplayed && style.isVisible;
    if (auto art = converted.empty() ? convertElement(context, node, container.scope) : std::move(converted[i])) {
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
