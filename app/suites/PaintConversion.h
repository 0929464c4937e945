// Model paint in the host's colour and path-style records.
#pragma once
#include "app/model/Document.h"
#include "host/suites/PathStyleSuite.h"

namespace lumetra::host {

AIColor toHostColour(const model::Document& document, const model::Colour& colour);
AIPathStyle toHostPathStyle(const model::Document& document, const model::Style& style);

}  // namespace lumetra::host
