/*
 * Formats warnings and collects them up to a fixed number, counting the rest.
 */
#include "app/svg/document/Diagnostics.h"

namespace lumetra::svg {

std::string formatDiagnostic(const SourceLocation& location, const std::string& message) {
  std::string text = location.file;
  // A column is written only after a known line.
  if (location.line > 0) {
    text += ':' + std::to_string(location.line);
    if (location.column > 0) text += ':' + std::to_string(location.column);
  }
  return text + ": " + message;
}

void Diagnostics::warn(SourceLocation location, std::string message) {
  if (warnings_.size() >= maxKept) {
    ++dropped_;
    return;
  }
  warnings_.push_back({std::move(location), std::move(message)});
}

// The limit holds across both: 150 warnings here and 100 absorbed leave 200 kept and 50 more
// dropped.
void Diagnostics::absorb(Diagnostics other) {
  for (Diagnostic& warning : other.warnings_)
    warn(std::move(warning.location), std::move(warning.message));
  dropped_ += other.dropped_;
}

}  // namespace lumetra::svg
