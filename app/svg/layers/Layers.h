#pragma once
// The document's top-level layers, from the groups editors write for them.

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

// Inkscape layer groups, or else every top-level group, become layers (looking
// through Illustrator's <switch> wrapper); loose drawables between them gather
// into layers of their own. The layers are listed top first.
void importLayers(ImportContext& context, pugi::xml_node root, const Scope& rootScope);

}  // namespace lumetra::svg
