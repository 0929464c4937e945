// Writes the document model in the JSON form the reader takes (docs/document-json.md), for
// `lumetra dump`: reading the text back gives an equal model.
#pragma once
#include <string>

#include "app/model/Document.h"

namespace lumetra::json {

// Throws std::invalid_argument when the model holds a value the format has no name for.
std::string writeDocument(const model::Document& document);

}  // namespace lumetra::json
