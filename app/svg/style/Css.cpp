/*
 * Cuts CSS text into declarations and style rules by searching for separators, without a separate
 * tokenising pass. A sheet first loses its comments, then is divided at braces into preludes and
 * bodies. Each prelude is split at commas into selectors, and the body goes through the same
 * declaration parser that serves style attributes. The pieces are views into the cleaned text, so
 * whatever is kept is copied into strings before that text goes out of scope. Malformed input
 * raises no error: parsing passes over it and carries on.
 */
#include "app/svg/style/Css.h"

#include <algorithm>
#include <cctype>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

std::string lowered(std::string_view text) {
  std::string result(text);
  // ASCII only, as CSS keywords are, and without a library call per character.
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return result;
}

std::string withoutComments(std::string_view text) {
  if (text.find("/*") == std::string_view::npos) return std::string(text);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "/*") == 0) {
      const auto end = text.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      // This is the closing slash; the loop's own increment then steps past it.
      i = end + 1;
      result += ' ';
      continue;
    }
    result += text[i];
  }
  return result;
}

// Calls `take` with each part of the text between `separator`s outside quotes and parentheses.
template <typename Take>
void forEachTopLevel(std::string_view text, char separator, Take take) {
  // With ';' as separator, "a:url(x;y);b:c" gives "a:url(x;y)" and "b:c". A backslash inside
  // quotes skips the next character, so an escaped quote does not end the string.
  int depth = 0;
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (c == separator && depth == 0) {
      take(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The remainder is handed over even when empty, so empty text or a trailing separator yields an
  // empty part that callers must cope with.
  take(text.substr(start));
}

std::vector<std::string_view> splitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  forEachTopLevel(text, separator, [&](std::string_view part) { parts.push_back(part); });
  return parts;
}

bool isNameChar(char c) {
  // The casts keep negative char values away from isalnum, where they are undefined. Bytes from
  // 0x80 up are accepted so that UTF-8 names stay whole.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view name(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isNameChar(text[pos]))
    ++pos;
  return text.substr(start, pos - start);
}

// Index of the brace that closes the block opened at `open`, or npos.
std::size_t matchingBrace(std::string_view text, std::size_t open) {
  // Counting depth lets a block such as @media, with rules nested inside it, be stepped over as
  // one piece.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '{')
      ++depth;
    else if (text[i] == '}' && --depth == 0)
      return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<Declaration> parseDeclarations(std::string_view text) {
  // Every element with a style attribute comes through here: no copy of the text unless it
  // has comments, and room for every declaration at once.
  std::string clean;
  if (text.find("/*") != std::string_view::npos) {
    clean = withoutComments(text);
    text = clean;
  }
  std::vector<Declaration> result;
  result.reserve(std::size_t(std::count(text.begin(), text.end(), ';')) + 1);
  forEachTopLevel(text, ';', [&](std::string_view part) {
    // Only the first colon separates name from value, so a value may contain colons itself.
    const auto colon = part.find(':');
    if (colon == std::string_view::npos) return;
    Declaration declaration;
    declaration.name = lowered(trim(part.substr(0, colon)));
    std::string_view value = trim(part.substr(colon + 1));
    // "red ! important" leaves the value "red" with the flag set. An exclamation mark followed by
    // anything else stays part of the value.
    if (const auto bang = value.rfind('!');
        bang != std::string_view::npos && lowered(trim(value.substr(bang + 1))) == "important") {
      declaration.isImportant = true;
      value = trim(value.substr(0, bang));
    }
    declaration.value = std::string(value);
    if (!declaration.name.empty() && !declaration.value.empty()) result.push_back(std::move(declaration));
  });
  return result;
}

bool mayDeclare(std::string_view text, std::string_view property) {
  if (text.find("/*") != std::string_view::npos) return true;
  const auto sameLetter = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; };
  // A hit is only a hint: "stroke" is also found inside "stroke-width". Only the text's letters
  // are lowered, hence the need for a lower-case property.
  return std::search(text.begin(), text.end(), property.begin(), property.end(), sameLetter) != text.end();
}

int Selector::specificity() const {
  // "g.x.y" gives 201 and "#a" gives 10000. The three parts stay separate as long as a selector
  // has fewer than 100 classes.
  return (id.empty() ? 0 : 10000) + int(classes.size()) * 100 + (type.empty() ? 0 : 1);
}

bool parseSelector(std::string_view text, Selector& selector) {
  text = trim(text);
  if (text.empty()) return false;
  // Clears what an earlier parse left behind. After a false return the selector may be partly
  // filled and must not be used.
  selector = Selector{};
  std::size_t pos = 0;
  if (text[0] == '*') {
    pos = 1;
  } else if (isNameChar(text[0])) {
    selector.type = std::string(name(text, pos));
  }
  while (pos < text.size()) {
    // Each round takes one '.' or '#' and the name after it. In "g > p" the character after the
    // space is no name character, so the part is empty and the selector is refused.
    const char c = text[pos++];
    const std::string_view part = name(text, pos);
    if (part.empty()) return false;
    if (c == '.')
      selector.classes.emplace_back(part);
    else if (c == '#' && selector.id.empty())
      selector.id = std::string(part);
    else
      return false;
  }
  return true;
}

void parseStyleSheet(std::string_view text, StyleSheet& sheet) {
  const std::string clean = withoutComments(text);
  const std::string_view all(clean);
  std::size_t pos = 0;
  while (pos < all.size()) {
    // The HTML comment markers that old sheets are wrapped in carry no meaning.
    while (pos < all.size() &&
           (isSvgSpace(all[pos]) || all.compare(pos, 4, "<!--") == 0 || all.compare(pos, 3, "-->") == 0))
      pos += isSvgSpace(all[pos]) ? 1 : (all[pos] == '<' ? 4 : 3);
    const auto open = all.find('{', pos);
    const auto semicolon = all.find(';', pos);
    const std::string_view prelude =
        trim(all.substr(pos, open == std::string_view::npos ? std::string_view::npos : open - pos));
    // Statement at-rules such as @import end at a semicolon; nothing is fetched.
    if (prelude.starts_with("@") && semicolon != std::string_view::npos && semicolon < open) {
      sheet.skipped.emplace_back(trim(all.substr(pos, semicolon - pos)));
      pos = semicolon + 1;
      continue;
    }
    if (open == std::string_view::npos) break;
    const auto close = matchingBrace(all, open);
    const std::string_view body =
        all.substr(open + 1, (close == std::string_view::npos ? all.size() : close) - open - 1);
    // A block that is never closed runs to the end of the text, and the loop then ends.
    pos = close == std::string_view::npos ? all.size() : close + 1;
    if (prelude.starts_with("@")) {
      sheet.skipped.emplace_back(prelude);
      continue;
    }
    const auto declarations = parseDeclarations(body);
    // The selectors of a list become separate rules, each with its own copy of the declarations
    // and its own specificity. One that cannot be parsed drops out alone.
    for (std::string_view selectorText : splitTopLevel(prelude, ',')) {
      StyleRule rule;
      if (!parseSelector(selectorText, rule.selector)) {
        sheet.skipped.emplace_back(trim(selectorText));
        continue;
      }
      rule.declarations = declarations;
      // Rules are appended, so the numbering continues across several calls on the same sheet.
      rule.order = int(sheet.rules.size());
      sheet.rules.push_back(std::move(rule));
    }
  }
}

}  // namespace lumetra::svg
