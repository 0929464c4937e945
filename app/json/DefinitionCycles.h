// Definitions that contain themselves, directly or through others, would send every walker of
// the tree round for ever.
#pragma once
#include "app/json/ReadContext.h"

namespace lumetra::json {

// Throws ImportError at the reference that closes the first cycle found.
void rejectDefinitionCycles(const ReadContext& context);

}  // namespace lumetra::json
