#include "app/svg/text/TextSpanEffects.h"

#include <algorithm>

#include "app/svg/effects/ElementEffects.h"

namespace lumetra::svg {

namespace {

bool hasOwnEffects(const TextSpan& span) {
  return !span.style.filter.empty() || !span.style.mask.empty() || !span.style.clipPath.empty();
}

}  // namespace

std::vector<std::size_t> effectOwners(const TextContent& content) {
  std::vector<std::size_t> owners(content.spans.size(), 0);
  // Spans come in document order, so a span's parent is settled before the span.
  for (std::size_t s = 1; s < content.spans.size(); ++s)
    owners[s] = hasOwnEffects(content.spans[s]) ? s : owners[content.spans[s].parent];
  return owners;
}

std::unique_ptr<model::Art> withSpanEffects(ImportContext& context, const TextContent& content, std::size_t owner,
                                            const Scope& scope, std::unique_ptr<model::Art> art) {
  // The owner's effects first, then those of the spans around it, out to the text.
  for (std::size_t s = owner; s != 0 && art; s = content.spans[s].parent) {
    const TextSpan& span = content.spans[s];
    if (!hasOwnEffects(span)) continue;
    // A span has no transform: its user space is the text's.
    Scope inner = scope;
    inner.parentStyle = &span.style;
    ElementEffects effects = planEffects(context, span.element, span.style, scope.ctm);
    art = applyEffects(context, span.element, span.style, scope.ctm, inner, std::move(effects), std::move(art));
  }
  return art;
}

std::unique_ptr<model::Art> joinedParts(std::vector<std::unique_ptr<model::Art>> frontToBack) {
  std::erase(frontToBack, nullptr);
  if (frontToBack.empty()) return nullptr;
  if (frontToBack.size() == 1) return std::move(frontToBack.front());
  auto group = model::Art::make(model::ArtKind::Group);
  group->children = std::move(frontToBack);
  return group;
}

}  // namespace lumetra::svg
