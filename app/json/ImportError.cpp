#include "app/json/ImportError.h"

#include <utility>

namespace lumetra::json {
namespace {

// "FILE:LINE:COL: message" for syntax errors, as compilers write it; "FILE: /pointer: message" otherwise.
std::string describe(const ErrorLocation& location, const std::string& message) {
  std::string text = location.file;
  if (location.line > 0) {
    text += ":" + std::to_string(location.line) + ":" + std::to_string(location.column);
  }
  text += ": ";
  if (!location.pointer.empty()) text += location.pointer + ": ";
  return text + message;
}

}  // namespace

ImportError::ImportError(ErrorLocation location, const std::string& message)
    : std::runtime_error(describe(location, message)), location_(std::move(location)), message_(message) {}

}  // namespace lumetra::json
