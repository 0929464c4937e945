/*
 * Keeps warnings up to a limit and counts the rest, and files each reference under the definition
 * being read.
 */
#include "app/json/ReadContext.h"

namespace lumetra::json {

void ReadContext::warn(const std::string& pointer, const std::string& message) {
  if (warnings.size() >= maxWarnings) {
    ++droppedWarnings;
    return;
  }
  warnings.push_back(file + ": " + pointer + ": " + message);
}

void ReadContext::referToDefinition(int target, const std::string& pointer) {
  if (currentDefinition < 0) return;
  // Grows on demand: definition 4 takes a list of 2 entries to 5, so definitions without
  // references may have no entry.
  if (definitionReferences.size() <= static_cast<size_t>(currentDefinition)) {
    definitionReferences.resize(static_cast<size_t>(currentDefinition) + 1);
  }
  definitionReferences[static_cast<size_t>(currentDefinition)].push_back({target, pointer});
}

}  // namespace lumetra::json
