#pragma once
// A problem that stops the import: the file cannot be read as an SVG document.

#include <stdexcept>
#include <string>

#include "app/svg/document/Diagnostics.h"

namespace lumetra::svg {

class ImportError : public std::runtime_error {
 public:
  ImportError(SourceLocation location, const std::string& message)
      : std::runtime_error(formatDiagnostic(location, message)), location_(std::move(location)), message_(message) {}

  const SourceLocation& location() const { return location_; }
  const std::string& message() const { return message_; }

 private:
  SourceLocation location_;
  std::string message_;
};

}  // namespace lumetra::svg
