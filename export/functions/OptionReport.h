// What the parser of one layer-name option read and what it did with it. The page's debug
// comments, the export's warnings and `lumetra layers` are all written from these reports.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/functions/Trigger.h"

namespace CanvasExport {

// A row of an option table: the key's two spellings, the debug comment a match writes, and what
// the option is about in plain words.
struct OptionDefinition {
  std::string_view key;
  std::string_view shortKey;
  std::string_view comment;
  std::string_view meaning;

  bool matches(std::string_view text) const { return text == key || text == shortKey; }
};

// A value word in its long and short spelling ("center" or "c").
inline bool isWord(std::string_view value, std::string_view word, std::string_view shortWord) {
  return value == word || value == shortWord;
}

// One field an option set, with its new value as the page writes it.
struct OptionSetting {
  OptionSetting(std::string_view settingField, std::string settingValue, std::string_view settingUnit = {})
      : field(settingField), value(std::move(settingValue)), unit(settingUnit) {}

  std::string_view field;
  std::string value;
  std::string_view unit;  // " seconds", " degrees" or nothing
};

struct OptionReport {
  OptionReport() = default;
  OptionReport(std::string optionKey, std::string optionValue)
      : key(std::move(optionKey)), value(std::move(optionValue)) {}

  std::string key;    // cleaned, lower case
  std::string value;  // cleaned, case kept
  // The table rows the key matched, outermost first: a clock prefix and then the clock option.
  // Empty for a key no parser knows.
  std::vector<const OptionDefinition*> options;
  // The value word that was recognised ("center", "infinite"); empty when the value was read as a
  // number or a name, which the debug comments then echo.
  std::string word;
  std::vector<OptionSetting> settings;  // empty when the option changed nothing
  std::optional<Trigger> trigger;       // as read from a trigger option, before resolution
  std::vector<std::string> problems;

  bool isKnown() const { return !options.empty(); }
};

// The debug comment lines of one option, as the layer scan writes them into the page.
void writeOptionComments(const OptionReport& report);

}  // namespace CanvasExport
