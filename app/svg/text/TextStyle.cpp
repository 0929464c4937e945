/*
 * Parses CSS text properties into the text part of a computed style. applyTextProperty is the way
 * in: it turns away names that isTextProperty does not know, handles inherit and passes the rest
 * to apply, which picks a branch by name and uses the small parsers above it. False means a
 * foreign property or a refused value. Lengths are resolved against the font size the style has at
 * that moment, so the font size must be set before spacing and baseline shift.
 */
#include "app/svg/text/TextStyle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "app/svg/document/Scanner.h"
#include "app/svg/style/ComputedStyle.h"
#include "app/svg/style/Length.h"

namespace lumetra::svg {

namespace {

using text::FontSlant;

std::string lowered(std::string_view text) {
  std::string out(text);
  // The cast keeps bytes above 127 from reaching tolower as negative numbers, which it does not
  // allow.
  for (char& c : out)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// CSS font-weight, relative keywords against the parent's weight.
std::optional<int> fontWeight(std::string_view text, int parentWeight) {
  const std::string word = lowered(text);
  if (word == "normal") return 400;
  if (word == "bold") return 700;
  // Under a parent of 400, bolder gives 700 and lighter 100; under 700 they give 900 and 400.
  if (word == "bolder") return parentWeight < 350 ? 400 : parentWeight < 550 ? 700 : 900;
  if (word == "lighter") return parentWeight < 550 ? 100 : parentWeight < 750 ? 400 : 700;
  const auto number = parseNumber(text);
  // Numbers from 1 to 1000 are weights, with the fraction cut off: 450.7 becomes 450.
  if (!number || *number < 1 || *number > 1000) return std::nullopt;
  return int(*number);
}

std::optional<FontSlant> fontSlant(std::string_view text) {
  const std::string word = lowered(text);
  if (word == "normal") return FontSlant::Upright;
  if (word == "italic") return FontSlant::Italic;
  // An angle after oblique is accepted and dropped.
  if (word.starts_with("oblique")) return FontSlant::Oblique;
  return std::nullopt;
}

// letter-spacing and word-spacing: "normal" or a length; em and percentages refer to the
// element's own font size, as a browser takes them.
std::optional<double> spacing(std::string_view text, const ComputedStyle& style) {
  if (lowered(text) == "normal") return 0.0;
  const auto length = parseLength(text);
  if (!length) return std::nullopt;
  // At a font size of 20, both 10% and 0.1em come to 2.
  if (length->unit == LengthUnit::Percent) return length->value / 100 * style.fontSize;
  return resolveLength(*length, {style.fontSize, 0});
}

std::optional<Baseline> baseline(std::string_view text) {
  static constexpr std::pair<std::string_view, Baseline> names[] = {
      {"auto", Baseline::Alphabetic},
      {"alphabetic", Baseline::Alphabetic},
      {"baseline", Baseline::Alphabetic},
      {"middle", Baseline::Middle},
      {"central", Baseline::Central},
      {"hanging", Baseline::Hanging},
      {"text-before-edge", Baseline::BeforeEdge},
      {"text-after-edge", Baseline::AfterEdge},
      {"ideographic", Baseline::AfterEdge},
      {"mathematical", Baseline::Mathematical},
      // Chromium takes these two for the alphabetic baseline.
      {"text-top", Baseline::Alphabetic},
      {"text-bottom", Baseline::Alphabetic}};
  const std::string word = lowered(text);
  for (const auto& [name, value] : names)
    if (word == name) return value;
  return std::nullopt;
}

// The font shorthand: [style || variant || weight || stretch] size[/line-height] family-list.
bool fontShorthand(ComputedStyle& style, std::string_view text, const ComputedStyle& parent) {
  TextStyle& font = style.text;
  // Parts the shorthand leaves out go back to normal, so 12px Arial after a bold weight ends up at
  // 400.
  font.slant = FontSlant::Upright;
  font.fontWeight = 400;
  font.isSmallCaps = false;
  constexpr std::string_view spaces = " \t\n\r";
  // For italic bold 12px/1.5 Arial, two words set slant and weight, the third is the size with its
  // line height cut off, and what follows is the family list, which ends the loop.
  for (size_t pos = text.find_first_not_of(spaces); pos != std::string_view::npos;
       pos = text.find_first_not_of(spaces, pos)) {
    // After the last word find_first_of gives npos; capped to the text's size, it keeps the later
    // substr in range and lets the loop end.
    const size_t end = std::min(text.find_first_of(spaces, pos), text.size());
    const std::string_view word = text.substr(pos, end - pos);
    const std::string lower = lowered(word);
    // Digits alone are a weight, as in 700; 12px has letters and falls through to the size.
    const bool isNumber = word.find_first_not_of("0123456789") == std::string_view::npos;
    if (lower == "italic" || lower == "oblique") {
      font.slant = *fontSlant(word);
    } else if (lower == "small-caps") {
      font.isSmallCaps = true;
    } else if (lower == "bold" || lower == "bolder" || lower == "lighter" || isNumber) {
      // bolder and lighter go by the parent's weight, not by the 400 just set.
      const auto weight = fontWeight(word, parent.text.fontWeight);
      if (!weight) return false;
      font.fontWeight = *weight;
    } else if (lower != "normal" && !lower.ends_with("condensed") && !lower.ends_with("expanded")) {
      // The size, perhaps with a line height, and then the families.
      if (!applyProperty(style, "font-size", word.substr(0, word.find('/')), parent)) return false;
      font.families = text::parseFamilyList(text.substr(end));
      return !font.families.empty();
    }
    pos = end;
  }
  // No size was met, as in bold alone, and the shorthand needs one.
  return false;
}

// Keywords are compared in lower case, while family names are parsed from the value as written.
bool apply(ComputedStyle& style, const std::string& name, std::string_view value, const ComputedStyle& parent) {
  TextStyle& text = style.text;
  const std::string word = lowered(value);
  if (name == "font-family") {
    auto families = text::parseFamilyList(value);
    if (families.empty()) return false;
    text.families = std::move(families);
  } else if (name == "font-weight") {
    const auto weight = fontWeight(value, parent.text.fontWeight);
    if (!weight) return false;
    text.fontWeight = *weight;
  } else if (name == "font-style") {
    const auto slant = fontSlant(value);
    if (!slant) return false;
    text.slant = *slant;
  } else if (name == "font-variant") {
    text.isSmallCaps = word == "small-caps" || word == "all-small-caps";
  } else if (name == "font-stretch") {
    // Every installed family here has one width per name; the family name picks it.
  } else if (name == "font") {
    return fontShorthand(style, value, parent);
  } else if (name == "text-anchor") {
    if (word == "start")
      text.anchor = TextAnchor::Start;
    else if (word == "middle")
      text.anchor = TextAnchor::Middle;
    else if (word == "end")
      text.anchor = TextAnchor::End;
    else
      return false;
  } else if (name == "letter-spacing" || name == "word-spacing") {
    const auto amount = spacing(value, style);
    if (!amount) return false;
    (name == "letter-spacing" ? text.letterSpacing : text.wordSpacing) = *amount;
  } else if (name == "writing-mode") {
    // The prefixes take in tb-rl, vertical-lr and the like; other values, lr-tb among them, mean
    // horizontal.
    text.isVertical = word.starts_with("tb") || word.starts_with("vertical") || word.starts_with("sideways");
  } else if (name == "direction") {
    if (word != "ltr" && word != "rtl") return false;
    text.isRightToLeft = word == "rtl";
  } else if (name == "white-space") {
    // pre-line is left out, as it collapses spaces and keeps just the line breaks.
    text.isSpacePreserved = word == "pre" || word == "pre-wrap" || word == "break-spaces";
  } else if (name == "text-decoration" || name == "text-decoration-line") {
    text.hasDecoration = word != "none";
  } else if (name == "font-kerning") {
    text.isKerningOff = word == "none";
  } else if (name == "dominant-baseline") {
    // An unknown keyword is not refused: the text goes on the alphabetic baseline and is flagged.
    const auto value = baseline(word);
    text.hasUnsupportedBaseline = !value;
    text.dominantBaseline = value.value_or(Baseline::Alphabetic);
  } else if (name == "alignment-baseline") {
    text.alignmentBaseline = baseline(word);
    text.hasUnsupportedBaseline = !text.alignmentBaseline;
  } else if (name == "baseline-shift") {
    if (word == "baseline") {
      text.baselineShift = 0;
    } else if (word == "sub" || word == "super") {
      text.hasUnsupportedBaseline = true;
    } else {
      const auto length = parseLength(value);
      if (!length) return false;
      // A positive shift raises the text: the layout subtracts it from y, together with the shifts
      // of the spans around.
      text.baselineShift = resolveLength(*length, {style.fontSize, style.fontSize});
    }
  } else {
    return false;
  }
  return true;
}

// The array size must match the entries: with fewer, the rest would be empty strings and an empty
// property name would be found. A name added here also needs a branch in apply, which refuses
// names it does not know.
constexpr std::array<std::string_view, 17> names{
    "font-family",     "font-weight",          "font-style",   "font-variant",      "font-stretch",  "font",
    "text-anchor",     "letter-spacing",       "word-spacing", "writing-mode",      "direction",     "white-space",
    "text-decoration", "text-decoration-line", "font-kerning", "dominant-baseline", "baseline-shift"};

}  // namespace

bool isTextProperty(std::string_view name) {
  return name == "alignment-baseline" || std::find(names.begin(), names.end(), name) != names.end();
}

bool applyTextProperty(ComputedStyle& style, std::string_view name, std::string_view value,
                       const ComputedStyle& parent) {
  // This check comes before inherit, or inherit on a foreign property would replace the text
  // style.
  if (!isTextProperty(name)) return false;
  if (trim(value) == "inherit") {
    const double shift = style.text.baselineShift;
    const auto alignment = style.text.alignmentBaseline;
    style.text = parent.text;
    if (name != "baseline-shift") style.text.baselineShift = shift;
    if (name != "alignment-baseline") style.text.alignmentBaseline = alignment;
    return true;
  }
  return apply(style, std::string(name), trim(value), parent);
}

}  // namespace lumetra::svg
