// Writing into a data filter, for the host's own services that produce files.
#pragma once
#include "host/AITypes.h"

namespace lumetra::suites {

// Writes count bytes into an open (linked) file data filter.
AIErr writeToDataFilter(AIDataFilter filter, const char* data, int32_t* count);

}  // namespace lumetra::suites
