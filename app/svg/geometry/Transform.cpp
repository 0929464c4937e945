/*
 * Turns transform text into geometry: the SVG attribute and the CSS property each become a single
 * Matrix, and a transform origin becomes a Point. Both transform parsers walk a Scanner from left
 * to right and multiply each function onto the right of a running product, so the last function
 * listed acts on the coordinates first. They share the table of argument counts and build(), which
 * indexes its values unchecked, so counts have to be checked before it is called. The CSS side
 * first rewrites units and per-axis names into the forms the SVG table knows. An error at any
 * point discards the whole value, never just one function.
 */
#include "app/svg/geometry/Transform.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

struct Function {
  std::string_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
};

// No name here is the start of another, so the prefix search in parseTransform gives the same
// match in whatever order the rows stand. A new name that begins with an existing one would break
// that.
constexpr Function functions[] = {
    {"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2}, {"rotate", 1, 3}, {"skewX", 1, 1}, {"skewY", 1, 1},
};

// Reads a parenthesised list, with commas optional between numbers. An empty list is returned as
// an empty vector and left for the caller's count check to refuse.
std::optional<std::vector<double>> arguments(Scanner& scanner) {
  std::vector<double> values;
  scanner.skipSpaces();
  if (!scanner.consume('(')) return std::nullopt;
  scanner.skipSpaces();
  while (!scanner.consume(')')) {
    if (!values.empty()) scanner.skipCommaSpaces();
    const auto value = scanner.number();
    // Six is the largest count in the table, so a seventh number fails here.
    if (!value || values.size() == 6) return std::nullopt;
    values.push_back(*value);
    scanner.skipSpaces();
    if (scanner.atEnd()) return std::nullopt;
  }
  return values;
}

Matrix build(std::string_view name, const std::vector<double>& v) {
  if (name == "matrix") return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate") return Matrix::translation(v[0], v.size() > 1 ? v[1] : 0.0);
  // A single factor scales both axes, unlike translate, where a missing second value means 0.
  if (name == "scale") return Matrix::scaling(v[0], v.size() > 1 ? v[1] : v[0]);
  if (name == "skewX") return Matrix::skewX(v[0]);
  if (name == "skewY") return Matrix::skewY(v[0]);
  // rotate(angle) or rotate(angle cx cy); two arguments are an error.
  if (v.size() == 1) return Matrix::rotation(v[0]);
  // The rightmost factor acts first: the centre moves to the origin, the rotation happens there,
  // and the last step moves it back, so (cx, cy) stays fixed.
  return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
}

}  // namespace

std::optional<Matrix> parseTransform(std::string_view text) {
  Scanner scanner(text);
  Matrix result;
  scanner.skipSpaces();
  while (!scanner.atEnd()) {
    const Function* found = nullptr;
    for (const auto& function : functions)
      if (scanner.rest().starts_with(function.name)) {
        found = &function;
        break;
      }
    if (!found) return std::nullopt;
    scanner.advance(found->name.size());
    const auto values = arguments(scanner);
    // The table gives rotate a range of 1 to 3, which lets 2 through, hence the separate test.
    if (!values || values->size() < found->minArguments || values->size() > found->maxArguments ||
        (found->name == "rotate" && values->size() == 2))
      return std::nullopt;
    result = result * build(found->name, *values);
    // Finite factors can still overflow when multiplied: scale(1e200) twice gives 1e400, which a
    // double holds as infinity.
    if (!result.isFinite()) return std::nullopt;
    scanner.skipCommaSpaces();
  }
  return result;
}

namespace {

// One CSS argument in the unit the SVG functions take: degrees for angles, user units for lengths.
std::optional<double> cssArgument(Scanner& scanner) {
  const auto value = scanner.number();
  if (!value) return std::nullopt;
  const std::string_view unit = scanner.identifier();
  // A bare number passes through as it is, as do px and deg, which are already the target units.
  if (unit.empty() || unit == "px" || unit == "deg") return *value;
  if (unit == "rad") return *value * 180 / std::numbers::pi;
  // The factors bring a quarter circle to the same value: 0.25turn and 100grad both give 90.
  if (unit == "turn") return *value * 360;
  if (unit == "grad") return *value * 0.9;
  return std::nullopt;
}

// translateX(a) is translate(a, 0), scaleY(b) is scale(1, b), and so on.
void widenAxisFunction(std::string& name, std::vector<double>& values) {
  // skewX and skewY keep their names because the table lists them in that form. Other names lose
  // the final letter without being checked, since the lookup in cssFunction refuses unknown ones.
  if (values.size() != 1 || name == "skewX" || name == "skewY" || (!name.ends_with('X') && !name.ends_with('Y')))
    return;
  const bool isX = name.back() == 'X';
  name.pop_back();
  // The value that leaves the other axis unchanged: translateX(10) becomes translate(10, 0), and
  // scaleY(2) becomes scale(1, 2).
  const double neutral = name == "scale" ? 1 : 0;
  values = isX ? std::vector<double>{values[0], neutral} : std::vector<double>{neutral, values[0]};
}

std::optional<Matrix> cssFunction(std::string name, std::vector<double> values) {
  // This has to come before the rotate check: rotateX(45deg) turns into rotate with two values,
  // and that check then refuses it.
  widenAxisFunction(name, values);
  if (name == "skew" && !values.empty() && values.size() <= 2) {
    const double degrees = std::numbers::pi / 180;
    // The first angle slants x along y and so belongs in the third matrix entry; the second, 0
    // when left out, goes in the second entry. The table has no plain skew, so it is built here.
    return Matrix{1, std::tan((values.size() > 1 ? values[1] : 0) * degrees), std::tan(values[0] * degrees), 1, 0, 0};
  }
  // CSS rotate takes no centre.
  if (name == "rotate" && values.size() != 1) return std::nullopt;
  for (const auto& function : functions)
    if (function.name == name && values.size() >= function.minArguments && values.size() <= function.maxArguments)
      return build(name, values);
  return std::nullopt;
}

}  // namespace

std::optional<Matrix> parseCssTransform(std::string_view text) {
  Scanner scanner(text);
  scanner.skipSpaces();
  if (scanner.consumeWord("none")) {
    scanner.skipSpaces();
    // "none" has to stand alone; with anything after it the value is refused.
    return scanner.atEnd() ? std::optional<Matrix>(Matrix{}) : std::nullopt;
  }
  Matrix result;
  while (!scanner.atEnd()) {
    const std::string name(scanner.identifier());
    scanner.skipSpaces();
    if (name.empty() || !scanner.consume('(')) return std::nullopt;
    std::vector<double> values;
    scanner.skipSpaces();
    while (!scanner.consume(')')) {
      // Unlike in the attribute, the comma between arguments is required here.
      if (!values.empty() && !scanner.consume(',')) return std::nullopt;
      scanner.skipSpaces();
      const auto value = cssArgument(scanner);
      if (!value) return std::nullopt;
      values.push_back(*value);
      scanner.skipSpaces();
      if (scanner.atEnd()) return std::nullopt;
    }
    const auto matrix = cssFunction(name, std::move(values));
    if (!matrix) return std::nullopt;
    result = result * *matrix;
    if (!result.isFinite()) return std::nullopt;
    scanner.skipSpaces();
  }
  return result;
}

namespace {

// The axis a keyword ties its value to; numbers, percentages and "center" fit either one.
enum class OriginAxis { Either, X, Y };

struct OriginValue {
  double value;  // user units, or a share of the box side when isShare
  bool isShare;
  OriginAxis axis;
};

std::optional<OriginValue> originValue(Scanner& scanner) {
  if (scanner.consumeWord("left")) return OriginValue{0, true, OriginAxis::X};
  if (scanner.consumeWord("right")) return OriginValue{1, true, OriginAxis::X};
  if (scanner.consumeWord("top")) return OriginValue{0, true, OriginAxis::Y};
  if (scanner.consumeWord("bottom")) return OriginValue{1, true, OriginAxis::Y};
  if (scanner.consumeWord("center")) return OriginValue{0.5, true, OriginAxis::Either};
  const auto number = scanner.number();
  if (!number) return std::nullopt;
  if (scanner.consume('%')) return OriginValue{*number / 100, true, OriginAxis::Either};
  const std::string_view unit = scanner.identifier();
  if (!unit.empty() && unit != "px") return std::nullopt;
  return OriginValue{*number, false, OriginAxis::Either};
}

}  // namespace

std::optional<Point> parseTransformOrigin(std::string_view text, double boxWidth, double boxHeight) {
  Scanner scanner(text);
  std::vector<OriginValue> values;
  scanner.skipSpaces();
  // Stops after three values, so a fourth leaves text unread and the end check below refuses it.
  while (!scanner.atEnd() && values.size() < 3) {
    const auto value = originValue(scanner);
    if (!value) return std::nullopt;
    values.push_back(*value);
    scanner.skipCommaSpaces();
  }
  // A third value is the depth, which a flat drawing does not use.
  if (values.empty() || !scanner.atEnd()) return std::nullopt;
  const OriginValue centre{0.5, true, OriginAxis::Either};
  OriginValue x = values[0];
  OriginValue y = values.size() > 1 ? values[1] : centre;
  // Keywords may come in either order. "top" alone pairs with the centre and is swapped, which in
  // a 200 by 100 box gives (100, 0).
  if (x.axis == OriginAxis::Y || y.axis == OriginAxis::X) std::swap(x, y);
  // A mismatch that survives the swap means both keywords name the same axis, as in "left right".
  if (x.axis == OriginAxis::Y || y.axis == OriginAxis::X) return std::nullopt;
  const auto resolve = [](const OriginValue& v, double side) { return v.isShare ? v.value * side : v.value; };
  return Point{resolve(x, boxWidth), resolve(y, boxHeight)};
}

}  // namespace lumetra::svg
