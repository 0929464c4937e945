#include "app/svg/geometry/Transform.h"

#include <vector>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

struct Function {
  std::string_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
};

constexpr Function functions[] = {
    {"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2}, {"rotate", 1, 3}, {"skewX", 1, 1}, {"skewY", 1, 1},
};

std::optional<std::vector<double>> arguments(Scanner& scanner) {
  std::vector<double> values;
  scanner.skipSpaces();
  if (!scanner.consume('(')) return std::nullopt;
  scanner.skipSpaces();
  while (!scanner.consume(')')) {
    if (!values.empty()) scanner.skipCommaSpaces();
    const auto value = scanner.number();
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
  if (name == "scale") return Matrix::scaling(v[0], v.size() > 1 ? v[1] : v[0]);
  if (name == "skewX") return Matrix::skewX(v[0]);
  if (name == "skewY") return Matrix::skewY(v[0]);
  // rotate(angle) or rotate(angle cx cy); two arguments are an error.
  if (v.size() == 1) return Matrix::rotation(v[0]);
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
    if (!values || values->size() < found->minArguments || values->size() > found->maxArguments ||
        (found->name == "rotate" && values->size() == 2))
      return std::nullopt;
    result = result * build(found->name, *values);
    if (!result.isFinite()) return std::nullopt;
    scanner.skipCommaSpaces();
  }
  return result;
}

}  // namespace lumetra::svg
