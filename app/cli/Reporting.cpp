/*
 * Prints messages for the user on standard error, so that standard output stays free for results.
 */
#include <algorithm>
#include <iostream>
#include <string_view>

#include "app/cli/Commands.h"

namespace lumetra::cli {

void reportError(const std::string& message) {
  std::cerr << "lumetra: error: " << message << "\n";
}

void reportWarning(const std::string& message) {
  std::cerr << "lumetra: warning: " << message << "\n";
}

void reportExportWarnings(const std::filesystem::path& input, const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    // A last line without a newline ends at the text's size; start then passes the size and the
    // loop stops. Empty text prints nothing.
    const size_t end = std::min(text.find('\n', start), text.size());
    std::cerr << input.string() << ": " << std::string_view(text).substr(start, end - start) << "\n";
    start = end + 1;
  }
}

}  // namespace lumetra::cli
