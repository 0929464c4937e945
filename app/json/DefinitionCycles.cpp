/*
 * Follows the references between definitions depth first and throws when a walk returns to a
 * definition that is still on its own path. The references are collected while definitions are
 * read, so readRoot makes this call after the last definition.
 */
#include "app/json/DefinitionCycles.h"

#include <utility>

#include "app/json/ImportError.h"

namespace lumetra::json {

void rejectDefinitionCycles(const ReadContext& context) {
  const auto& references = context.definitionReferences;
  // OnPath marks the definitions now on the stack. Done marks those explored without finding a
  // cycle, so a definition shared by many others is expanded once.
  enum class Mark { Unvisited, OnPath, Done };
  std::vector<Mark> marks(references.size(), Mark::Unvisited);
  // Depth-first with an explicit stack: a long chain of definitions must not exhaust ours.
  for (std::size_t start = 0; start < references.size(); ++start) {
    if (marks[start] != Mark::Unvisited) continue;
    std::vector<std::pair<std::size_t, std::size_t>> stack{{start, 0}};  // definition, next reference
    marks[start] = Mark::OnPath;
    while (!stack.empty()) {
      auto& [definition, next] = stack.back();
      if (next == references[definition].size()) {
        marks[definition] = Mark::Done;
        stack.pop_back();
        continue;
      }
      // The position moves on before anything is pushed, because emplace_back may move the stack's
      // storage and leave definition and next dangling.
      const DefinitionReference& reference = references[definition][next++];
      const auto target = static_cast<std::size_t>(reference.target);
      if (target >= references.size() || marks[target] == Mark::Done) continue;
      // If 0 refers to 1 and 1 back to 0, the error points at the reference inside 1.
      if (marks[target] == Mark::OnPath) {
        throw ImportError({context.file, 0, 0, reference.pointer},
                          "definition " + std::to_string(target) + " would contain itself");
      }
      marks[target] = Mark::OnPath;
      stack.emplace_back(target, 0);
    }
  }
}

}  // namespace lumetra::json
