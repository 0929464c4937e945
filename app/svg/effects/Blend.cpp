/*
 * Finds art whose blend mode needs the colours behind it and replaces it, together with all that
 * lies behind it in its list, by one effect picture. Layers are handled from the bottom up: a
 * blending layer first takes in the art of the layers beneath, then its own list is folded. Layers
 * are listed bottom first, but the art inside them front to back.
 */
#include "app/svg/effects/Blend.h"

#include <algorithm>

#include "app/svg/effects/Picture.h"

namespace lumetra::svg {

bool blendsWithBackdrop(const model::Art& art) {
  if (art.isHidden) return false;
  // Tested before isolation: isolation keeps the children's blending inside, but the art's own
  // mode still acts on what lies behind it.
  if (art.blendMode != 0) return true;
  const bool isIsolated = art.opacity < 1 || art.opacityMask || !art.effects.empty();
  if (art.kind != model::ArtKind::Group || isIsolated) return false;
  return std::any_of(art.children.begin(), art.children.end(),
                     [](const auto& child) { return blendsWithBackdrop(*child); });
}

bool isolatesContent(std::string_view elementName, const ComputedStyle& style) {
  // Groups and the like composite their children straight onto what lies behind the group.
  const bool isPlainContainer = elementName == "g" || elementName == "a" || elementName == "switch" ||
                                elementName == "use" || elementName == "svg";
  return !isPlainContainer || style.opacity < 1 || !style.filter.empty() || !style.mask.empty() || style.blendMode != 0;
}

namespace {

// Plain groups pass opacity on to their content; everything else applied it itself.
void takeBackOpacity(model::Art& art, double factor) {
  // A group that meets all these conditions shows no opacity of its own, so the factor is sought
  // in its children.
  const bool passesItOn =
      art.kind == model::ArtKind::Group && art.effects.empty() && !art.opacityMask && art.opacity == 1;
  if (!passesItOn) {
    // The picture applies the factor again as a whole: with a factor of 0.5, art at 0.4 goes back
    // to 0.8.
    art.opacity = std::min(1.0, art.opacity / factor);
    return;
  }
  for (auto& child : art.children)
    takeBackOpacity(*child, factor);
}

// A layer name with options (Name(key: value);) makes a function that moves or rasterizes.
bool isDrawnStill(const model::Layer& layer) {
  const std::string_view title = layer.title;
  const bool hasOptions = title.size() >= 4 && title.ends_with(");") && title.find('(') != std::string_view::npos;
  return layer.isVisible && !hasOptions;
}

}  // namespace

void isolateLayerBlends(std::vector<model::Layer>& bottomFirst, double pushedOpacity) {
  for (std::size_t k = 0; k < bottomFirst.size(); ++k) {
    auto& children = bottomFirst[k].group->children;
    const bool hasBlend =
        std::any_of(children.begin(), children.end(), [](const auto& art) { return blendsWithBackdrop(*art); });
    if (hasBlend && isDrawnStill(bottomFirst[k])) {
      // Going down from the nearest layer and appending keeps front-to-back order: a blend in
      // layer 2 gives the art of 2, 1, 0.
      for (std::size_t j = k; j-- > 0;) {
        if (!bottomFirst[j].isVisible) continue;  // drawn nowhere, so no backdrop
        // Art below this layer cannot be taken without jumping over it, so the search ends.
        if (!isDrawnStill(bottomFirst[j])) break;
        auto& beneath = bottomFirst[j].group->children;
        std::move(beneath.begin(), beneath.end(), std::back_inserter(children));
        beneath.clear();
      }
    }
    isolateBlends(children, pushedOpacity);
  }
}

void isolateBlends(std::vector<std::unique_ptr<model::Art>>& frontToBack, double pushedOpacity) {
  // The frontmost blend is enough, as later ones lie behind it and join the same picture: a,
  // blend, c becomes a, picture of blend and c.
  const auto blended =
      std::find_if(frontToBack.begin(), frontToBack.end(), [](const auto& art) { return blendsWithBackdrop(*art); });
  if (blended == frontToBack.end()) return;
  auto backdrop = model::Art::make(model::ArtKind::Group);
  backdrop->name = (*blended)->name;
  std::move(blended, frontToBack.end(), std::back_inserter(backdrop->children));
  // The moved entries are now null pointers and must go before the picture is added.
  frontToBack.erase(blended, frontToBack.end());
  if (pushedOpacity > 0 && pushedOpacity < 1) takeBackOpacity(*backdrop, pushedOpacity);
  frontToBack.push_back(effectPicture(std::move(backdrop), model::blendPictureEffect, pushedOpacity));
}

}  // namespace lumetra::svg
