#include "app/svg/document/Element.h"

#include <string_view>

#include "app/svg/document/Builders.h"
#include "app/svg/document/ElementKinds.h"
#include "app/svg/effects/Blend.h"
#include "app/svg/effects/ElementEffects.h"
#include "app/svg/geometry/Shapes.h"
#include "app/svg/geometry/Transform.h"
#include "app/svg/style/Css.h"

namespace lumetra::svg {

namespace {

using Builder = std::unique_ptr<model::Art> (*)(ImportContext&, pugi::xml_node, const ComputedStyle&, const Scope&);

Builder builderFor(std::string_view name) {
  if (name == "g" || name == "a") return buildGroup;
  if (name == "svg") return buildNestedSvg;
  if (name == "switch") return buildSwitch;
  if (name == "use") return buildUse;
  if (name == "image") return buildImage;
  if (name == "text") return buildText;
  if (isShapeElement(name)) return buildShape;
  if (name == "foreignObject" || name == "video" || name == "audio" || name == "iframe" || name == "canvas")
    return buildForeign;
  return nullptr;
}

std::string withoutControlCharacters(std::string_view text) {
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
  return out;
}

}  // namespace

std::string artName(pugi::xml_node element) {
  const char* label = element.attribute("inkscape:label").value();
  // Names reach page comments; line breaks in them would end a comment early.
  return withoutControlCharacters(*label ? label : element.attribute("id").value());
}

namespace {

// The element's own style declaration of a property, which wins over the attribute of that name.
std::optional<std::string> inlineDeclaration(pugi::xml_node element, std::string_view property) {
  const std::string_view style = element.attribute("style").value();
  if (!mayDeclare(style, property)) return std::nullopt;
  std::optional<std::string> found;
  for (const Declaration& declaration : parseDeclarations(style))
    if (declaration.name == property) found = declaration.value;
  return found;
}

}  // namespace

Matrix elementTransform(ImportContext& context, pugi::xml_node element, const Scope& scope) {
  const auto css = inlineDeclaration(element, "transform");
  const auto attribute = element.attribute("transform");
  if (!css && !attribute) return {};
  const auto matrix = css ? parseCssTransform(*css) : parseTransform(attribute.value());
  if (!matrix) {
    context.warn(element, "transform does not parse; ignored");
    return {};
  }
  // transform-origin moves the transform's fixed point (SVG 2); the reference box is the viewport.
  const std::string originText =
      inlineDeclaration(element, "transform-origin").value_or(element.attribute("transform-origin").value());
  if (originText.find_first_not_of(" \t\r\n") == std::string::npos) return *matrix;
  const auto origin = parseTransformOrigin(originText, scope.viewportWidth, scope.viewportHeight);
  if (!origin) {
    context.warn(element, "transform-origin does not parse; the origin is used");
    return *matrix;
  }
  return Matrix::translation(origin->x, origin->y) * *matrix * Matrix::translation(-origin->x, -origin->y);
}

pugi::xml_node chosenSwitchChild(pugi::xml_node element) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || isForeignElement(child)) continue;
    // No extension is supported; features are always there; languages fall back to English.
    if (child.attribute("requiredExtensions")) continue;
    if (const auto language = child.attribute("systemLanguage")) {
      const std::string_view languages = language.value();
      if (languages.find("en") == std::string_view::npos) continue;
    }
    return child;
  }
  return {};
}

std::unique_ptr<model::Art> convertElement(ImportContext& context, pugi::xml_node element, const Scope& scope) {
  if (element.type() != pugi::node_element || isForeignElement(element)) return nullptr;
  const std::string_view name = localName(element);
  if (isNeverRendered(name)) return nullptr;
  const Builder build = builderFor(name);
  if (!build) {
    context.warn(element, "unsupported element <" + std::string(name) + ">; left out");
    return nullptr;
  }
  if (!context.spendElement(element)) return nullptr;

  const ComputedStyle style = context.cascade.compute(element, *scope.parentStyle);
  const Matrix ctm = scope.ctm * elementTransform(context, element, scope);
  if (!ctm.isFinite()) {
    context.warn(element, "transform is not finite; left out");
    return nullptr;
  }

  // Masks and filters other than a drop shadow are drawn as pictures of the
  // whole element, which carry its opacity; elsewhere opacity goes to the leaves.
  ElementEffects effects = planEffects(context, element, style, ctm);
  // Blending art ends up in a picture too (isolateBlends), which fades a group as a whole; the
  // modern page blends it itself.
  const bool isBlendPicture = style.blendMode != 0 && context.document.pageFormat != model::PageFormat::Modern;
  const bool isPicture = effects.isPicture() || isBlendPicture;
  const double ownOpacity = scope.opacity * style.opacity;

  Scope inner = scope;
  inner.ctm = ctm;
  inner.parentStyle = &style;
  inner.opacity = isPicture ? 1.0 : ownOpacity;
  std::unique_ptr<model::Art> art = build(context, element, style, inner);
  if (!art) return nullptr;
  // Only a split shape handed back unwrapped may be taken apart by the caller.
  const model::Art* built = art.get();
  const bool isSplit = context.splitGroups.erase(built) > 0;
  if (art->name.empty()) art->name = artName(element);

  art = applyEffects(context, element, style, ctm, inner, std::move(effects), std::move(art));
  if (!art) return nullptr;
  if (isPicture) art->opacity = ownOpacity;
  art->blendMode = style.blendMode;
  if (!style.isDisplayed) art->isHidden = true;
  if (art->name.empty()) art->name = artName(element);
  if (isSplit && art.get() == built) context.splitGroups.insert(built);
  return art;
}

void appendConverted(ImportContext& context, std::unique_ptr<model::Art> art,
                     std::vector<std::unique_ptr<model::Art>>& backToFront) {
  if (!art) return;
  if (context.splitGroups.erase(art.get()) && art->opacity == 1 && art->blendMode == 0 && !art->isHidden) {
    for (auto it = art->children.rbegin(); it != art->children.rend(); ++it) {
      if ((*it)->name.empty()) (*it)->name = art->name;
      backToFront.push_back(std::move(*it));
    }
    return;
  }
  backToFront.push_back(std::move(art));
}

void convertChildren(ImportContext& context, pugi::xml_node parent, const Scope& scope, model::Art& group) {
  std::vector<std::unique_ptr<model::Art>> converted;
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    appendConverted(context, convertElement(context, child, scope), converted);
  // SVG paints in document order; the host lists the frontmost first.
  for (auto it = converted.rbegin(); it != converted.rend(); ++it)
    group.children.push_back(std::move(*it));
  if (isolatesContent(localName(parent), *scope.parentStyle)) isolateBlends(group.children, scope.opacity);
}

}  // namespace lumetra::svg
