/*
 * Turns a CSS font-family value into an ordered list of families, and a weight and slant into a
 * style name. The parser walks the text once with a single index, each pass taking one quoted or
 * unquoted name and then a comma or the end. An error at any point drops the whole list, so
 * callers never see a partial one.
 */
#include "app/text/FontRequest.h"

#include <cctype>

namespace lumetra::text {
namespace {

constexpr std::string_view genericFamilies[] = {
    "serif",         "sans-serif",   "monospace",  "cursive", "fantasy", "system-ui", "ui-serif",
    "ui-sans-serif", "ui-monospace", "ui-rounded", "emoji",   "math",    "fangsong"};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isGeneric(std::string_view name) {
  const std::string lower = lowered(name);
  for (std::string_view generic : genericFamilies) {
    if (lower == generic) return true;
  }
  return false;
}

// A quoted family from just after its opening quote; false when it does not end.
bool readQuoted(std::string_view text, size_t& i, char quote, std::string& name) {
  for (; i < text.size(); ++i) {
    // A backslash adds the next character as it stands, so an escaped quote does not end the name.
    if (text[i] == '\\' && i + 1 < text.size()) {
      name += text[++i];
    } else if (text[i] == quote) {
      ++i;
      return true;
    } else {
      name += text[i];
    }
  }
  return false;
}

}  // namespace

std::vector<FontFamily> parseFamilyList(std::string_view text) {
  std::vector<FontFamily> families;
  size_t i = 0;
  while (true) {
    while (i < text.size() && isSpace(text[i]))
      ++i;
    // Nothing at all, or nothing after a comma.
    if (i >= text.size()) return {};
    FontFamily family;
    if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i++];
      if (!readQuoted(text, i, quote, family.name)) return {};
    } else {
      // Unquoted words joined by single blanks.
      size_t wordCount = 0;
      while (i < text.size() && text[i] != ',') {
        const size_t start = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != ',')
          ++i;
        if (i > start) {
          if (!family.name.empty()) family.name += ' ';
          family.name.append(text.substr(start, i - start));
          ++wordCount;
        }
        while (i < text.size() && isSpace(text[i]))
          ++i;
      }
      // Only a single unquoted word can be generic: Serif becomes serif with the flag set, while a
      // quoted "serif" stays an ordinary family name. The lower case matters because the resolver
      // compares generic names exactly.
      family.isGeneric = wordCount == 1 && isGeneric(family.name);
      if (family.isGeneric) family.name = lowered(family.name);
    }
    while (i < text.size() && isSpace(text[i]))
      ++i;
    // An empty name, as in ", Arial", or text left after a closing quote, as in "'A' b", rejects
    // the list.
    if (family.name.empty() || (i < text.size() && text[i] != ',')) return {};
    families.push_back(std::move(family));
    if (i >= text.size()) return families;
    ++i;
  }
}

std::string styleName(int weight, FontSlant slant) {
  std::string name;
  if (weight == 700) {
    name = "Bold";
  } else if (weight != 400) {
    name = std::to_string(weight);
  }
  if (slant != FontSlant::Upright) {
    if (!name.empty()) name += ' ';
    name += slant == FontSlant::Italic ? "Italic" : "Oblique";
  }
  // Weight 400 adds nothing by itself, so 400 italic gives "Italic" and only 400 upright reaches
  // this point empty.
  return name.empty() ? "Regular" : name;
}

}  // namespace lumetra::text
