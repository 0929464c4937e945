// The importer's attribute micro-syntaxes, each fed the raw input.
#include <cctype>
#include <cmath>

#include "app/svg/document/Scanner.h"
#include "app/svg/geometry/PathData.h"
#include "app/svg/geometry/Transform.h"
#include "app/svg/geometry/ViewBox.h"
#include "app/svg/style/Colour.h"
#include "app/svg/style/Css.h"
#include "app/svg/style/Length.h"
#include "fuzz/harness/Harnesses.h"

namespace lumetra::fuzz {
namespace {

// A NaN fails both comparisons, so it counts as outside the interval.
bool isUnitInterval(double value) {
  return value >= 0.0 && value <= 1.0;
}

// The loop variable is unsigned because std::isupper is undefined for negative values, which bytes
// above 127 would give with a signed char.
bool isLowerCase(const std::string& text) {
  for (unsigned char c : text) {
    if (std::isupper(c)) return false;
  }
  return true;
}

}  // namespace

void fuzzPathData(std::string_view input) {
  const svg::PathData data = svg::parsePathData(input);
  // An offset equal to the size is allowed, for an error found at the very end: with 3 bytes of
  // input, 3 passes and 4 fails.
  require(!data.errorOffset || *data.errorOffset <= input.size(), "path data error offset past the end");
  // Bounds walk every segment, which catches segments left half-built.
  (void)svg::geometryBounds(data.geometry);
}

void fuzzTransform(std::string_view input) {
  // The inverse is asked for only when the matrix is finite and invertible, so parsed but
  // degenerate transforms stop here.
  if (const auto matrix = svg::parseTransform(input); matrix && matrix->isFinite() && matrix->isInvertible()) {
    (void)matrix->inverse();
  }
}

// The same bytes go in turn to the declaration, style sheet and selector parsers, each reading
// them by its own grammar.
void fuzzCss(std::string_view input) {
  for (const svg::Declaration& declaration : svg::parseDeclarations(input)) {
    require(isLowerCase(declaration.name), "declaration name not in lower case: " + declaration.name);
  }
  svg::StyleSheet sheet;
  svg::parseStyleSheet(input, sheet);
  for (const svg::StyleRule& rule : sheet.rules) {
    require(rule.selector.specificity() >= 0, "negative specificity");
  }
  svg::Selector selector;
  (void)svg::parseSelector(input, selector);
}

void fuzzSvgValues(std::string_view input) {
  // The components are checked only for a colour that carries its own; currentColour takes its
  // value from the context.
  if (const auto colour = svg::parseColour(input); colour && !colour->isCurrentColour) {
    const svg::Rgba& c = colour->rgba;
    require(isUnitInterval(c.r) && isUnitInterval(c.g) && isUnitInterval(c.b) && isUnitInterval(c.a),
            "colour component outside 0..1");
  }
  (void)svg::namedColour(input);
  if (const auto length = svg::parseLength(input)) {
    // The check comes before resolving, so a non-finite value is reported against the parser.
    require(std::isfinite(length->value), "length not finite");
    (void)svg::resolveLength(*length, {16.0, 100.0});
  }
  if (const auto number = svg::parseNumber(input)) require(std::isfinite(*number), "number not finite");
  // Input that is no aspect ratio still exercises the view box, with a default-constructed ratio.
  const auto ratio = svg::parseAspectRatio(input);
  if (const auto box = svg::parseViewBox(input)) {
    require(box->width > 0 && box->height > 0, "view box without a positive size");
    (void)svg::viewBoxTransform(*box, ratio.value_or(svg::AspectRatio{}), 300, 150);
  }
}

}  // namespace lumetra::fuzz
