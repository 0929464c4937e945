/*
 * Parses colour text into channels from 0 to 1. parseColour tries hex digits, currentcolor, the
 * rgb and hsl functions and then the named colours, and gives nothing if none fits. Functional
 * colours are first read into a list of numbers with percent flags, which rgbColour or hslColour
 * then interprets.
 */
#include "app/svg/style/Colour.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Rgba> hexColour(std::string_view digits) {
  // Every painted element has one or two of these: no allocation.
  if (digits.size() > 8) return std::nullopt;
  int values[8];
  for (std::size_t i = 0; i < digits.size(); ++i) {
    values[i] = hexDigit(digits[i]);
    if (values[i] < 0) return std::nullopt;
  }
  // A short digit stands for itself doubled, and 17 does that: "a" is 10 * 17 = 170, the same as
  // "aa". The lambda does not check its index, so it may be called only in a case whose digit
  // count covers it.
  auto channel = [&](std::size_t index, bool isShort) {
    return isShort ? values[index] * 17 / 255.0 : (values[2 * index] * 16 + values[2 * index + 1]) / 255.0;
  };
  switch (digits.size()) {
    case 3: return Rgba{channel(0, true), channel(1, true), channel(2, true), 1.0};
    case 4: return Rgba{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
    case 6: return Rgba{channel(0, false), channel(1, false), channel(2, false), 1.0};
    case 8: return Rgba{channel(0, false), channel(1, false), channel(2, false), channel(3, false)};
    default: return std::nullopt;
  }
}

struct Component {
  double value;
  bool isPercent;
};

// The components of a functional colour, comma- or space-separated, with an
// optional "/ alpha" in the space form. Hue units other than deg are ignored.
std::optional<std::vector<Component>> components(Scanner& scanner) {
  std::vector<Component> result;
  scanner.skipSpaces();
  // The opening bracket is already consumed. Separators are optional and can be mixed, but text
  // that ends before the closing bracket is rejected, and so is a fifth component.
  while (!scanner.consume(')')) {
    if (!result.empty()) {
      scanner.skipSpaces();
      if (scanner.consume(',') || scanner.consume('/')) scanner.skipSpaces();
    }
    const auto value = scanner.number();
    if (!value) return std::nullopt;
    const bool isPercent = scanner.consume('%');
    // Another unit is not consumed, so the next number() fails and the whole colour is rejected.
    if (!isPercent) scanner.consumeWord("deg");
    result.push_back({*value, isPercent});
    scanner.skipSpaces();
    if (scanner.atEnd()) return std::nullopt;
    if (result.size() > 4) return std::nullopt;
  }
  return result;
}

double alphaOf(const std::vector<Component>& parts) {
  if (parts.size() < 4) return 1.0;
  return clamp01(parts[3].isPercent ? parts[3].value / 100.0 : parts[3].value);
}

std::optional<Rgba> rgbColour(const std::vector<Component>& parts) {
  if (parts.size() < 3) return std::nullopt;
  // Each channel is scaled by its own flag, so "50%" gives 0.5 and "51" gives 0.2 even within one
  // colour. Values out of range are clamped, not rejected.
  auto channel = [](const Component& c) { return clamp01(c.isPercent ? c.value / 100.0 : c.value / 255.0); };
  return Rgba{channel(parts[0]), channel(parts[1]), channel(parts[2]), alphaOf(parts)};
}

double hueToChannel(double m1, double m2, double h) {
  // Red and blue are looked up a third of a turn to either side of the hue, so h can leave the
  // range 0 to 1 by at most one turn.
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  // Over one turn the channel rises from m1 to m2 in the first sixth, holds until one half, falls
  // back by two thirds and then stays at m1.
  if (h * 6 < 1) return m1 + (m2 - m1) * h * 6;
  if (h * 2 < 1) return m2;
  if (h * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
  return m1;
}

std::optional<Rgba> hslColour(const std::vector<Component>& parts) {
  if (parts.size() < 3) return std::nullopt;
  double hue = std::fmod(parts[0].value, 360.0);
  // fmod keeps the sign, so -90 has to be lifted to 270.
  if (hue < 0) hue += 360.0;
  const double h = hue / 360.0;
  const double s = clamp01(parts[1].value / 100.0);
  const double l = clamp01(parts[2].value / 100.0);
  // m2 is the highest channel and m1 the lowest. A hue of 120 with full saturation and lightness
  // 50 gives m2 = 1 and m1 = 0, which makes green 1 and the other two 0.
  const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
  const double m1 = l * 2 - m2;
  return Rgba{hueToChannel(m1, m2, h + 1.0 / 3.0), hueToChannel(m1, m2, h), hueToChannel(m1, m2, h - 1.0 / 3.0),
              alphaOf(parts)};
}

std::optional<Rgba> functionalColour(Scanner& scanner) {
  const bool isHsl = scanner.consumeWord("hsla(") || scanner.consumeWord("hsl(");
  if (!isHsl && !scanner.consumeWord("rgba(") && !scanner.consumeWord("rgb(")) return std::nullopt;
  const auto parts = components(scanner);
  if (!parts) return std::nullopt;
  return isHsl ? hslColour(*parts) : rgbColour(*parts);
}

}  // namespace

std::optional<ParsedColour> parseColour(std::string_view text) {
  text = trim(text);
  // An ICC colour only refines the sRGB fallback written before it.
  if (const auto icc = text.find("icc-color("); icc != std::string_view::npos && icc > 0)
    text = trim(text.substr(0, icc));
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    const auto rgba = hexColour(text.substr(1));
    if (!rgba) return std::nullopt;
    return ParsedColour{false, *rgba};
  }
  Scanner scanner(text);
  // The rgba is left at its default here; simplePaint turns the flag into a paint kind, and the
  // element's own colour is put in later.
  if (scanner.consumeWord("currentcolor") && scanner.atEnd()) return ParsedColour{true, {}};
  // The failed attempt may have moved the scanner past a matching word, so the text is read again
  // from the start.
  scanner = Scanner(text);
  if (const auto rgba = functionalColour(scanner)) {
    scanner.skipSpaces();
    // Text after the closing bracket makes the colour invalid.
    if (!scanner.atEnd()) return std::nullopt;
    return ParsedColour{false, *rgba};
  }
  if (const auto rgba = namedColour(text)) return ParsedColour{false, *rgba};
  return std::nullopt;
}

}  // namespace lumetra::svg
