/*
 * Answers every text element with a warning and null, which convertElement passes on as no art.
 */
#include "app/svg/Builders.h"

namespace lumetra::svg {

std::unique_ptr<model::Art> buildText(ImportContext& context, pugi::xml_node element, const ComputedStyle&,
                                      const Scope&) {
    context.warn(element, "text is not imported yet; <text> left out");
    return nullptr;
}

} // namespace lumetra::svg
