// Kinds of SVG elements by name, for the places that pass over what does not draw where it stands.
#pragma once
#include <string_view>

namespace lumetra::svg {

// title, desc and metadata: about the document, never drawn.
bool isDescriptive(std::string_view name);
// Elements that change others over time; the import shows the drawing as it stands.
bool isAnimation(std::string_view name);
// Definitions, style sheets and scripts: drawn only where something refers to them, if at all.
bool isDefinition(std::string_view name);
// Every element that draws nothing where it stands: the three kinds above, fonts, stops and the
// rest of what only other elements use.
bool isNeverRendered(std::string_view name);

}  // namespace lumetra::svg
