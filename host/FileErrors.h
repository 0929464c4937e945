// Why a file could not be written, as a result code: a host service that writes files for the
// plug-in, and the plug-in itself, report the system's reason the same way.
#pragma once
#include <string>

#include "host/AITypes.h"

namespace ai {

// The result code of a system error number (errno); a code of its own for the common reasons.
AIErr fileErrorCode(int systemError);
// "no space left on device" and so on; empty for a code that is not a file error.
std::string fileErrorReason(AIErr code);
inline bool isFileError(AIErr code) {
  return !fileErrorReason(code).empty();
}

}  // namespace ai
