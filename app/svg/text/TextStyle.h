#pragma once
// The text properties of an element after cascade and inheritance: font, anchor, spacing and
// what text can ask for that the host cannot show.

#include <optional>
#include <string_view>

#include "app/text/FontRequest.h"

namespace lumetra::svg {

struct ComputedStyle;

enum class TextAnchor { Start, Middle, End };
// Where the baseline sits relative to the text's position; the rest are drawn on the alphabetic one.
enum class Baseline { Alphabetic, Middle, Central, Hanging, BeforeEdge, AfterEdge, Mathematical };

struct TextStyle {
  std::vector<text::FontFamily> families;  // empty: the browser's standard font
  int fontWeight = 400;
  text::FontSlant slant = text::FontSlant::Upright;
  bool isSmallCaps = false;
  TextAnchor anchor = TextAnchor::Start;
  // User units, resolved where declared (em against that element's font size).
  double letterSpacing = 0;
  double wordSpacing = 0;
  bool isVertical = false;
  bool isRightToLeft = false;
  bool isSpacePreserved = false;
  bool hasDecoration = false;
  bool isKerningOff = false;
  Baseline dominantBaseline = Baseline::Alphabetic;
  // Not inherited: the text builder clears them for each child element.
  double baselineShift = 0;                   // user units, upwards
  std::optional<Baseline> alignmentBaseline;  // alignment-baseline, where given and known
  bool hasUnsupportedBaseline = false;
};

// A text property given as a declaration or attribute; false when the name is no text property
// or the value is invalid. "inherit" copies the parent's value.
bool applyTextProperty(ComputedStyle& style, std::string_view name, std::string_view value,
                       const ComputedStyle& parent);
bool isTextProperty(std::string_view name);

}  // namespace lumetra::svg
