#pragma once
// The characters of a <text> element: its text and that of its <tspan>s in document order, with
// white space handled as the browser handles it, and the positions its x, y, dx, dy and rotate
// lists give single characters.

#include <optional>
#include <vector>

#include "app/svg/document/ImportContext.h"

namespace lumetra::svg {

// The <text> itself or an element inside it; the characters of its content, descendants'
// included, are [first, end).
struct TextSpan {
  pugi::xml_node element;
  ComputedStyle style;
  std::size_t first = 0, end = 0;
  std::size_t parent = 0;  // the enclosing span; the <text> is its own
  // The <textPath> the span is on (itself, perhaps), and where on the path its text starts.
  std::optional<std::size_t> path;
  double pathStart = 0;
};

struct TextCharacter {
  char32_t value = 0;
  std::size_t span = 0;  // the innermost element it belongs to
  std::optional<double> x, y;
  double dx = 0, dy = 0;
  double rotate = 0;  // degrees, clockwise
};

struct TextContent {
  std::vector<TextSpan> spans;  // document order; spans[0] is the <text>
  std::vector<TextCharacter> characters;
};

// The opacity of a span and of the spans around it inside the text. The text's own opacity is
// the scope's, as for any element.
double spanOpacity(const TextContent& content, std::size_t span);

// Warns about content the host cannot show (text on a path and the like) and leaves it out.
TextContent collectTextContent(ImportContext& context, pugi::xml_node text, const ComputedStyle& style,
                               const Scope& scope);

}  // namespace lumetra::svg
