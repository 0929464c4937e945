// The pattern and symbol definitions that the exported art refers to, each listed once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/AITypes.h"

namespace CanvasExport {

struct PatternEntry {
  std::string name;
  AIPatternHandle pattern = nullptr;
  int number = -1;
  bool isSymbol = false;
  bool usesGradient = false;
  bool usesPattern = false;
  bool usesAlpha = false;
  // Of a pattern on the modern page: the most canvas units a tile unit covers in any of its uses.
  double largestUseScale = 0;
};

class PatternCollection {
 public:
  // True when the reference was new in that role and an entry was appended. One definition can be
  // both a pattern and a symbol: it then has an entry, a canvas and a function for each.
  bool add(AIPatternHandle reference, bool isSymbol);
  PatternEntry* find(AIPatternHandle reference, bool isSymbol);
  bool hasPatterns() const { return hasPatterns_; }
  bool hasSymbols() const { return hasSymbols_; }
  const std::vector<std::unique_ptr<PatternEntry>>& entries() const { return entries_; }

 private:
  std::vector<std::unique_ptr<PatternEntry>> entries_;
  bool hasPatterns_ = false;
  bool hasSymbols_ = false;
  int patternCount_ = 0;
};

}  // namespace CanvasExport
