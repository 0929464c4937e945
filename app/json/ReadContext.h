// What every part of the reader shares: the file for messages, the sizes indexes are checked
// against, the limits, the warnings and the references between definitions.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/json/Limits.h"

namespace lumetra::json {

// One definition referring to another (a symbol instance or a pattern paint), and where.
struct DefinitionReference {
  int target = -1;
  std::string pointer;
};

struct ReadContext {
  std::string file;
  // Relative image file names resolve against it.
  std::filesystem::path sourceFolder;
  std::vector<std::string> warnings;
  std::size_t droppedWarnings = 0;
  std::vector<std::string> linkedFiles;

  std::size_t definitionCount = 0;
  std::size_t gradientCount = 0;
  std::size_t customColourCount = 0;

  int artDepth = 0;
  std::size_t artCount = 0;

  // While a definition is read, the definitions its art refers to, by definition.
  int currentDefinition = -1;
  std::vector<std::vector<DefinitionReference>> definitionReferences;

  void warn(const std::string& pointer, const std::string& message);
  void referToDefinition(int target, const std::string& pointer);
};

}  // namespace lumetra::json
