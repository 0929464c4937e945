// The few pieces of SVG syntax the writer needs: numbers, escaped text, matrices, colours.
#pragma once
#include <string>
#include <string_view>

#include "app/model/Geometry.h"
#include "app/render/Colour.h"

namespace lumetra::render::svg {

// Shortest round-trip form, locale-free; non-finite values become 0.
void appendNumber(std::string& out, double value);
// Text content or attribute value with &, <, >, " and ' escaped, control characters that XML
// forbids dropped and malformed UTF-8 replaced by U+FFFD.
void appendEscaped(std::string& out, std::string_view text);
// matrix(a b c d tx ty)
void appendMatrix(std::string& out, const model::Matrix& matrix);
// #rrggbb
void appendColour(std::string& out, const Rgb& rgb);

// name="value" with a leading space; the value is escaped.
void appendAttribute(std::string& out, std::string_view name, std::string_view value);
void appendAttribute(std::string& out, std::string_view name, double value);
void appendMatrixAttribute(std::string& out, std::string_view name, const model::Matrix& matrix);
// x, y, width and height of a rectangle in artwork coordinates; all 0 for an empty one.
void appendRegion(std::string& out, const model::Rect& region);

}  // namespace lumetra::render::svg
