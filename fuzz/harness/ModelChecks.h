// What an imported document must satisfy whatever the file held: the exporter writes these numbers
// and indexes into the page without checking them again.
#pragma once
#include "app/model/Document.h"

namespace lumetra::fuzz {

// Throws Finding for a coordinate, matrix or bound that is not finite, an opacity outside 0…1, or a
// symbol index outside the definitions.
void requireSaneDocument(const model::Document& document);

}  // namespace lumetra::fuzz
