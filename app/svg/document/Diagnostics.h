#pragma once
// What an import could not honour: collected here, printed by the command line.

#include <cstddef>
#include <string>
#include <vector>

namespace lumetra::svg {

struct SourceLocation {
  std::string file;
  int line = 0;    // from 1; 0 when unknown
  int column = 0;  // from 1, in characters
};

struct Diagnostic {
  SourceLocation location;
  std::string message;
};

// "FILE:LINE:COL: message", the form compilers use, so editors can jump to it.
std::string formatDiagnostic(const SourceLocation& location, const std::string& message);

class Diagnostics {
 public:
  // A flood of warnings from one broken file helps nobody; the rest are counted.
  static constexpr std::size_t maxKept = 200;

  void warn(SourceLocation location, std::string message);
  // Takes over another collection's warnings, as if they had been given here after these.
  void absorb(Diagnostics other);
  const std::vector<Diagnostic>& warnings() const { return warnings_; }
  std::size_t droppedCount() const { return dropped_; }

 private:
  std::vector<Diagnostic> warnings_;
  std::size_t dropped_ = 0;
};

}  // namespace lumetra::svg
