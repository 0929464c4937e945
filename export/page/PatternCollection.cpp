/*
 * Collects pattern and symbol definitions in the order they are first added. The handle and the
 * role together identify an entry, and add relies on find to refuse a repeat. Patterns are
 * numbered from 1, while symbols keep -1 and are told apart by a unique name.
 */
#include "export/page/PatternCollection.h"

#include <algorithm>

#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"

namespace CanvasExport {

bool PatternCollection::add(AIPatternHandle reference, bool isSymbol) {
  if (find(reference, isSymbol) != nullptr) return false;
  auto entry = std::make_unique<PatternEntry>();
  entry->pattern = reference;
  entry->isSymbol = isSymbol;
  if (!isSymbol) entry->number = ++patternCount_;
  ai::UnicodeString name;
  check(sAIPattern->GetPatternName(reference, name));
  entry->name = name.as_Platform();
  cleanName(entry->name, true);
  if (isSymbol) {
    // Symbol names become script function names: make them identifiers, one per symbol.
    std::string identifier = scriptIdentifier(entry->name);
    std::string unique = identifier;
    // Names of patterns count as taken too. With "Leaf" and "Leaf1" listed, another "Leaf" becomes
    // "Leaf2".
    for (int n = 1; std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->name == unique; });
         ++n) {
      unique = identifier + std::to_string(n);
    }
    entry->name = unique;
  }
  (isSymbol ? hasSymbols_ : hasPatterns_) = true;
  entries_.push_back(std::move(entry));
  return true;
}

PatternEntry* PatternCollection::find(AIPatternHandle reference, bool isSymbol) {
  for (auto& entry : entries_) {
    if (entry->pattern == reference && entry->isSymbol == isSymbol) return entry.get();
  }
  return nullptr;
}

}  // namespace CanvasExport
