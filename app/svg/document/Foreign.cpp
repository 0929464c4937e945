#include "app/svg/document/Builders.h"

namespace lumetra::svg {

// HTML, video and the like have no host art; the object is kept so the document
// lists it, and nothing is drawn for it.
std::unique_ptr<model::Art> buildForeign(ImportContext& context, pugi::xml_node element, const ComputedStyle& style,
                                         const Scope&) {
  context.warn(element, "<" + std::string(localName(element)) + "> cannot be shown; kept as foreign art");
  auto art = model::Art::make(model::ArtKind::Foreign);
  if (!style.isVisible) art->isHidden = true;
  return art;
}

}  // namespace lumetra::svg
