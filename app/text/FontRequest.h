// What a piece of text asks of its font, in CSS terms, and the installed face that answers.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumetra::text {

enum class FontSlant { Upright, Italic, Oblique };

struct FontFamily {
  std::string name;
  bool isGeneric = false;  // an unquoted CSS generic family such as sans-serif
  bool operator==(const FontFamily&) const = default;
};

struct FontRequest {
  std::vector<FontFamily> families;  // in order of preference
  int weight = 400;                  // CSS weight, 1 to 1000
  FontSlant slant = FontSlant::Upright;
  bool operator==(const FontRequest&) const = default;
};

// A CSS font-family value: quoted names, unquoted names of one or more words, generic families.
// Nothing for a list that does not parse.
std::vector<FontFamily> parseFamilyList(std::string_view text);

// The host style name a page's font text carries for a weight and slant: "Regular", "Bold",
// "Italic", "Bold Italic", or the CSS weight for other weights ("300 Italic"), so that the name is
// also valid in a CSS font shorthand.
std::string styleName(int weight, FontSlant slant);

}  // namespace lumetra::text
