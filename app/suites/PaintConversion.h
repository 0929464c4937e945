// Model paint in the host's colour and path-style records.
#pragma once
#include "app/model/Document.h"
#include "host/suites/PathStyleSuite.h"

namespace lumetra::suites {

AIColor toHostColour(const model::Document& document, const model::Colour& colour);
// In place, into a default record: the walker asks for a path's style more than once per path,
// and the record is large enough that building it elsewhere and copying it shows.
void writeHostColour(const model::Document& document, const model::Colour& colour, AIColor& host);
void writeHostPathStyle(const model::Document& document, const model::Style& style, AIPathStyle& host);

}  // namespace lumetra::suites
