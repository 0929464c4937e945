#include <iostream>

#include "app/cli/Commands.h"

namespace lumetra::cli {

void reportError(const std::string& message) {
  std::cerr << "lumetra: error: " << message << "\n";
}

void reportWarning(const std::string& message) {
  std::cerr << "lumetra: warning: " << message << "\n";
}

}  // namespace lumetra::cli
