#pragma once
// CSS declarations and the small selector language that SVG editors write.

#include <string>
#include <string_view>
#include <vector>

namespace lumetra::svg {

struct Declaration {
  std::string name;  // lower case
  std::string value;
  bool isImportant = false;
};

// "name: value; name: value !important" as in a style attribute or a rule body.
std::vector<Declaration> parseDeclarations(std::string_view text);

// Whether parsing text may find a declaration of property (lower case): false only where the name
// is nowhere in it, in any case, and no comment could hide it. Most elements look for a few
// properties that their style does not mention.
bool mayDeclare(std::string_view text, std::string_view property);

// A compound of type, id and class selectors ("path", "#a", ".st0", "*", "g.x.y").
struct Selector {
  std::string type;  // empty matches any element
  std::string id;
  std::vector<std::string> classes;

  // CSS specificity packed as id·10000 + class·100 + type.
  int specificity() const;
};

struct StyleRule {
  Selector selector;
  std::vector<Declaration> declarations;
  int order = 0;  // position in the document's sheets, for equal specificity
};

struct StyleSheet {
  std::vector<StyleRule> rules;
  // Selectors and at-rules that were not understood and so not applied.
  std::vector<std::string> skipped;
};

// Appends the rules of one <style> element's text to the sheet.
void parseStyleSheet(std::string_view text, StyleSheet& sheet);
// Parses one selector of a comma-separated list; false when it is beyond the
// supported language (combinators, attributes, pseudo-classes).
bool parseSelector(std::string_view text, Selector& selector);

}  // namespace lumetra::svg
