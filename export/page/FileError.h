// A file of the export that could not be written: which one, and the system's reason.
#pragma once
#include <stdexcept>
#include <string>

#include "host/AITypes.h"
#include "host/FileErrors.h"
#include "host/ResultCodes.h"

namespace CanvasExport {

class FileError : public std::runtime_error {
 public:
  // what is "the page", "the picture" or "the support script".
  FileError(const std::string& path, const std::string& what, AIErr code)
      : std::runtime_error(path + ": could not write " + what + ": " + ai::fileErrorReason(code)), code_(code) {}
  AIErr code() const { return code_; }

 private:
  AIErr code_;
};

// Throws a FileError for a failing result code.
inline void checkWrite(AIErr code, const std::string& path, const std::string& what) {
  if (code != kNoErr) throw FileError(path, what, code);
}

}  // namespace CanvasExport
