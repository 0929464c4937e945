/*
 * Parses property values into style fields, driven by a table that pairs each name with one
 * function to apply a value and one to copy the parent's. An element starts from inheritedFrom,
 * and applyProperty is then called for one declaration after another, weakest first. A refused
 * value leaves its field as it was, which is what keeps the weaker declaration in force. font-size
 * is handled outside the table because it is computed from the parent's size, and names the table
 * lacks go on to the text properties.
 */
#include <algorithm>
#include <functional>

#include "app/svg/document/Scanner.h"
#include "app/svg/style/ComputedStyle.h"

namespace lumetra::svg {

namespace {

using Apply = std::function<bool(ComputedStyle&, std::string_view)>;
using Inherit = std::function<void(ComputedStyle&, const ComputedStyle&)>;

// Both functions are needed even for properties that are not inherited by default, because any of
// them may be declared as "inherit".
struct Property {
  std::string_view name;
  Apply apply;
  // Runs only for an explicit "inherit"; default inheritance is the work of inheritedFrom.
  Inherit inherit;
};

template <typename Field>
Inherit copyOf(Field ComputedStyle::*field) {
  // The member pointer is captured, so one template serves fields of every type.
  return [field](ComputedStyle& style, const ComputedStyle& parent) { style.*field = parent.*field; };
}

std::optional<double> opacityValue(std::string_view text) {
  Scanner scanner(trim(text));
  auto value = scanner.number();
  if (!value) return std::nullopt;
  // "50%" gives 0.5, the same as "0.5". The sign has to be consumed before the end check, or
  // percentages would be refused.
  if (scanner.consume('%')) *value /= 100;
  if (!scanner.atEnd()) return std::nullopt;
  // Out-of-range numbers are valid and clamped, so "1.7" gives 1 instead of being rejected.
  return std::clamp(*value, 0.0, 1.0);
}

Apply opacityInto(double ComputedStyle::*field) {
  return [field](ComputedStyle& style, std::string_view text) {
    const auto value = opacityValue(text);
    if (value) style.*field = *value;
    return value.has_value();
  };
}

Apply paintInto(Paint ComputedStyle::*field) {
  return [field](ComputedStyle& style, std::string_view text) {
    // The text is parsed into a local first, so the field changes only once the value is known to
    // be valid.
    const auto paint = parsePaint(text);
    if (paint) style.*field = *paint;
    return paint.has_value();
  };
}

Apply colourInto(Paint ComputedStyle::*field) {
  return [field](ComputedStyle& style, std::string_view text) {
    // Takes plain colours only: "none" or a url() is refused here, unlike in properties that go
    // through parsePaint.
    const auto colour = parseColour(text);
    if (!colour) return false;
    (style.*field).kind = colour->isCurrentColour ? Paint::Kind::CurrentColour : Paint::Kind::Colour;
    (style.*field).colour = colour->rgba;
    return true;
  };
}

Apply ruleInto(bool ComputedStyle::*field) {
  // Values are compared exactly, relying on the trimming done in applyProperty.
  return [field](ComputedStyle& style, std::string_view text) {
    if (text == "evenodd")
      style.*field = true;
    else if (text == "nonzero")
      style.*field = false;
    else
      return false;
    return true;
  };
}

Apply urlInto(std::string ComputedStyle::*field) {
  return [field](ComputedStyle& style, std::string_view text) {
    // "none" is an accepted value that removes a reference set by a weaker declaration.
    if (text == "none") {
      (style.*field).clear();
      return true;
    }
    const auto id = parseLocalUrl(text);
    // A reference that parseLocalUrl does not accept counts as invalid, and an earlier id
    // survives.
    if (!id) return false;
    style.*field = *id;
    return true;
  };
}

template <std::size_t N>
Apply keywordInto(int ComputedStyle::*field, const std::array<std::string_view, N>& names) {
  // The names are captured by value because the returned function outlives this call.
  return [field, names](ComputedStyle& style, std::string_view text) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return false;
    // The position in the list is the stored number, so the order of the names is part of the
    // meaning.
    style.*field = int(found - names.begin());
    return true;
  };
}

bool nonNegativeLength(std::string_view text, Length& out) {
  const auto length = parseLength(text);
  // Zero is allowed. The output is written only after both checks pass.
  if (!length || length->value < 0) return false;
  out = *length;
  return true;
}

bool dashArray(ComputedStyle& style, std::string_view text) {
  if (text == "none") {
    style.dashArray.clear();
    return true;
  }
  // Dashes are collected aside, so a bad entry late in the list cannot leave the style with half
  // of a new pattern.
  std::vector<Length> dashes;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of(", \t\n\r", pos);
    const std::string_view token = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    // A comma followed by a space produces an empty token, so "5, 3" reads the same as "5 3".
    if (token.empty()) continue;
    const auto length = parseLength(token);
    if (!length || length->value < 0) return false;
    dashes.push_back(*length);
  }
  // An odd list repeats to make it even; an all-zero list draws a solid line.
  if (dashes.size() % 2 == 1) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
  const bool isAllZero = std::all_of(dashes.begin(), dashes.end(), [](const Length& l) { return l.value == 0; });
  // No dashes at all also count as all zero, so empty text gives a solid line.
  style.dashArray = isAllZero ? std::vector<Length>{} : dashes;
  return true;
}

bool paintOrder(ComputedStyle& style, std::string_view text) {
  if (text == "normal") {
    style.paintOrder = {PaintLayer::Fill, PaintLayer::Stroke, PaintLayer::Markers};
    return true;
  }
  // "stroke" alone gives stroke, fill, markers: the named layers come first and the others are
  // filled in behind them.
  std::vector<PaintLayer> order;
  Scanner scanner(text);
  scanner.skipSpaces();
  while (!scanner.atEnd()) {
    const std::string_view word = scanner.identifier();
    PaintLayer layer;
    if (word == "fill")
      layer = PaintLayer::Fill;
    else if (word == "stroke")
      layer = PaintLayer::Stroke;
    else if (word == "markers")
      layer = PaintLayer::Markers;
    else
      return false;
    // Naming a layer twice makes the whole value invalid.
    if (std::find(order.begin(), order.end(), layer) != order.end()) return false;
    order.push_back(layer);
    scanner.skipSpaces();
  }
  // Layers not named follow in their normal order.
  for (PaintLayer layer : {PaintLayer::Fill, PaintLayer::Stroke, PaintLayer::Markers})
    if (std::find(order.begin(), order.end(), layer) == order.end()) order.push_back(layer);
  // The copy below writes into an array of exactly three, so the count has to be right before it
  // runs.
  if (order.size() != 3) return false;
  std::copy(order.begin(), order.end(), style.paintOrder.begin());
  return true;
}

// The positions must match the numbers documented for lineCap in ComputedStyle, and those of the
// next list the numbers for lineJoin.
constexpr std::array<std::string_view, 3> capNames{"butt", "round", "square"};
constexpr std::array<std::string_view, 3> joinNames{"miter", "round", "bevel"};
// Positions follow the host's numbering, with soft-light at 4 and hard-light at 5, so the list
// must not be sorted or regrouped.
constexpr std::array<std::string_view, 16> blendNames{
    "normal", "multiply", "screen",     "overlay",   "soft-light", "hard-light", "color-dodge", "color-burn",
    "darken", "lighten",  "difference", "exclusion", "hue",        "saturation", "color",       "luminosity"};

const std::vector<Property>& properties() {
  // Built on first use and then shared. The search takes the first match, so a name must appear
  // only once. background and background-color write the same field, so whichever is applied later
  // wins.
  static const std::vector<Property> table = {
      {"fill", paintInto(&ComputedStyle::fill), copyOf(&ComputedStyle::fill)},
      {"fill-opacity", opacityInto(&ComputedStyle::fillOpacity), copyOf(&ComputedStyle::fillOpacity)},
      {"fill-rule", ruleInto(&ComputedStyle::isFillEvenOdd), copyOf(&ComputedStyle::isFillEvenOdd)},
      {"stroke", paintInto(&ComputedStyle::stroke), copyOf(&ComputedStyle::stroke)},
      {"stroke-width", [](ComputedStyle& s, std::string_view t) { return nonNegativeLength(t, s.strokeWidth); },
       copyOf(&ComputedStyle::strokeWidth)},
      {"stroke-opacity", opacityInto(&ComputedStyle::strokeOpacity), copyOf(&ComputedStyle::strokeOpacity)},
      {"stroke-linecap", keywordInto(&ComputedStyle::lineCap, capNames), copyOf(&ComputedStyle::lineCap)},
      {"stroke-linejoin",
       [](ComputedStyle& s, std::string_view t) {
         // The host knows no arcs or miter-clip joins; both look most like a miter.
         if (t == "arcs" || t == "miter-clip") t = "miter";
         // Aliases are replaced before the lookup, which keeps joinNames in step with the stored
         // numbers.
         return keywordInto(&ComputedStyle::lineJoin, joinNames)(s, t);
       },
       copyOf(&ComputedStyle::lineJoin)},
      {"stroke-miterlimit",
       [](ComputedStyle& s, std::string_view t) {
         const auto v = parseNumber(t);
         // A limit below 1 is refused and the earlier one stays; exactly 1 is accepted.
         if (!v || *v < 1) return false;
         s.miterLimit = *v;
         return true;
       },
       copyOf(&ComputedStyle::miterLimit)},
      {"stroke-dasharray", dashArray, copyOf(&ComputedStyle::dashArray)},
      {"stroke-dashoffset",
       [](ComputedStyle& s, std::string_view t) {
         const auto l = parseLength(t);
         // Negative offsets are allowed here, unlike stroke widths and dash lengths.
         if (l) s.dashOffset = *l;
         return l.has_value();
       },
       copyOf(&ComputedStyle::dashOffset)},
      {"color",
       [](ComputedStyle& s, std::string_view t) {
         const auto c = parseColour(t);
         // currentColor on color itself means the inherited colour, already in place.
         if (c && !c->isCurrentColour) s.colour = c->rgba;
         // currentColor still counts as a valid value, although it changes nothing.
         return c.has_value();
       },
       copyOf(&ComputedStyle::colour)},
      {"visibility",
       [](ComputedStyle& s, std::string_view t) {
         if (t == "visible")
           s.isVisible = true;
         else if (t == "hidden" || t == "collapse")
           s.isVisible = false;
         else
           return false;
         return true;
       },
       copyOf(&ComputedStyle::isVisible)},
      {"clip-rule", ruleInto(&ComputedStyle::isClipEvenOdd), copyOf(&ComputedStyle::isClipEvenOdd)},
      {"marker-start", urlInto(&ComputedStyle::markerStart), copyOf(&ComputedStyle::markerStart)},
      {"marker-mid", urlInto(&ComputedStyle::markerMid), copyOf(&ComputedStyle::markerMid)},
      {"marker-end", urlInto(&ComputedStyle::markerEnd), copyOf(&ComputedStyle::markerEnd)},
      {"marker",
       [](ComputedStyle& s, std::string_view t) {
         // The three setters get the same text, so either all accept it or the first refuses and
         // nothing has been changed.
         return urlInto(&ComputedStyle::markerStart)(s, t) && urlInto(&ComputedStyle::markerMid)(s, t) &&
                urlInto(&ComputedStyle::markerEnd)(s, t);
       },
       [](ComputedStyle& s, const ComputedStyle& p) {
         s.markerStart = p.markerStart;
         s.markerMid = p.markerMid;
         s.markerEnd = p.markerEnd;
       }},
      {"paint-order", paintOrder, copyOf(&ComputedStyle::paintOrder)},
      {"opacity", opacityInto(&ComputedStyle::opacity), copyOf(&ComputedStyle::opacity)},
      {"display",
       [](ComputedStyle& s, std::string_view t) {
         // No keyword is refused: everything except "none" counts as displayed.
         s.isDisplayed = t != "none";
         return true;
       },
       copyOf(&ComputedStyle::isDisplayed)},
      {"clip-path", urlInto(&ComputedStyle::clipPath), copyOf(&ComputedStyle::clipPath)},
      {"mask", urlInto(&ComputedStyle::mask), copyOf(&ComputedStyle::mask)},
      {"filter",
       [](ComputedStyle& s, std::string_view t) {
         // The text is kept unparsed, so a malformed filter is accepted here and replaces a weaker
         // declaration.
         s.filter = t == "none" ? std::string() : std::string(t);
         return true;
       },
       copyOf(&ComputedStyle::filter)},
      {"mix-blend-mode", keywordInto(&ComputedStyle::blendMode, blendNames), copyOf(&ComputedStyle::blendMode)},
      {"stop-color", colourInto(&ComputedStyle::stopColour), copyOf(&ComputedStyle::stopColour)},
      {"stop-opacity", opacityInto(&ComputedStyle::stopOpacity), copyOf(&ComputedStyle::stopOpacity)},
      {"flood-color", colourInto(&ComputedStyle::floodColour), copyOf(&ComputedStyle::floodColour)},
      {"flood-opacity", opacityInto(&ComputedStyle::floodOpacity), copyOf(&ComputedStyle::floodOpacity)},
      {"vector-effect",
       [](ComputedStyle& s, std::string_view t) {
         // Any other value switches the effect off, overriding a weaker declaration that switched
         // it on.
         s.isNonScalingStroke = t == "non-scaling-stroke";
         return true;
       },
       copyOf(&ComputedStyle::isNonScalingStroke)},
      {"overflow",
       [](ComputedStyle& s, std::string_view t) {
         // "auto" is treated as visible, while "hidden", "scroll" and unknown words all mean
         // clipped.
         s.isOverflowVisible = t == "visible" || t == "auto";
         return true;
       },
       copyOf(&ComputedStyle::isOverflowVisible)},
      {"background-color", colourInto(&ComputedStyle::backgroundColour), copyOf(&ComputedStyle::backgroundColour)},
      {"background", colourInto(&ComputedStyle::backgroundColour), copyOf(&ComputedStyle::backgroundColour)},
      {"mask-type",
       [](ComputedStyle& s, std::string_view t) {
         // Only these two words are stored, so the field is either one of them or empty when
         // nothing was declared.
         if (t != "alpha" && t != "luminance") return false;
         s.maskType = std::string(t);
         return true;
       },
       copyOf(&ComputedStyle::maskType)},
  };
  return table;
}

const Property* find(std::string_view name) {
  const auto& table = properties();
  const auto found = std::find_if(table.begin(), table.end(), [&](const Property& p) { return p.name == name; });
  // The pointer leads into the static table and stays valid for the rest of the program. Null
  // means the name is not in the table, not that the property is unknown.
  return found == table.end() ? nullptr : &*found;
}

// Sizes are written as text because name and size share one array of string views. Each must be a
// valid number, since the lookup dereferences the parse result unchecked.
constexpr std::string_view fontSizeKeywords[][2] = {
    {"xx-small", "9"}, {"x-small", "10"}, {"small", "13"},    {"medium", "16"},
    {"large", "18"},   {"x-large", "24"}, {"xx-large", "32"},
};

bool fontSize(ComputedStyle& style, std::string_view text, const ComputedStyle& parent) {
  for (const auto& keyword : fontSizeKeywords)
    if (text == keyword[0]) {
      style.fontSize = *parseNumber(keyword[1]);
      return true;
    }
  if (text == "larger" || text == "smaller") {
    // A parent size of 20 gives 24 for "larger", and 24 gives 20 for "smaller".
    style.fontSize = parent.fontSize * (text == "larger" ? 1.2 : 1 / 1.2);
    return true;
  }
  const auto length = parseLength(text);
  if (!length || length->value < 0) return false;
  // The parent's size serves both as the em and as the percentage base, so with a parent of 16
  // both "2em" and "200%" give 32. The element's own size cannot be used, as it is what is being
  // computed.
  style.fontSize = resolveLength(*length, {parent.fontSize, parent.fontSize});
  return true;
}

}  // namespace

Rgba ComputedStyle::resolve(const Paint& paint) const {
  // Call this on the element's finished style, since colour may still change while declarations
  // are being applied. Paints of any other kind return their own colour unchanged.
  return paint.kind == Paint::Kind::CurrentColour ? colour : paint.colour;
}

bool applyProperty(ComputedStyle& style, std::string_view name, std::string_view value, const ComputedStyle& parent) {
  // Trimming once here lets the functions below compare keywords directly.
  value = trim(value);
  if (name == "font-size") {
    // The table's inherit path is not reached for font-size, so the keyword needs its own case.
    if (value == "inherit") {
      style.fontSize = parent.fontSize;
      return true;
    }
    return fontSize(style, value, parent);
  }
  const Property* property = find(name);
  // Text properties receive the value as written, including "inherit", together with the parent
  // they may need for it.
  if (!property) return applyTextProperty(style, name, value, parent);
  if (value == "inherit") {
    property->inherit(style, parent);
    return true;
  }
  return property->apply(style, value);
}

bool isPresentationAttribute(std::string_view name) {
  // The three sources are the ones applyProperty consults, so a property added to the table is
  // accepted as an attribute too.
  return name == "font-size" || find(name) != nullptr || isTextProperty(name);
}

ComputedStyle inheritedFrom(const ComputedStyle& parent) {
  // Everything is copied and the non-inherited fields are then reset. A new field is therefore
  // inherited unless it is also reset below.
  ComputedStyle style = parent;
  // Built once: every element of the document comes through here.
  static const ComputedStyle initial;
  style.opacity = initial.opacity;
  style.isDisplayed = initial.isDisplayed;
  // Clearing gives the same result as copying the initial empty strings.
  style.clipPath.clear();
  style.mask.clear();
  style.filter.clear();
  style.blendMode = initial.blendMode;
  style.stopColour = initial.stopColour;
  style.stopOpacity = initial.stopOpacity;
  style.floodColour = initial.floodColour;
  style.floodOpacity = initial.floodOpacity;
  style.isNonScalingStroke = initial.isNonScalingStroke;
  style.isOverflowVisible = initial.isOverflowVisible;
  style.maskType.clear();
  style.backgroundColour = initial.backgroundColour;
  // The one text field reset here; the rest of the text style passes on to the children.
  style.text.alignmentBaseline.reset();
  return style;
}

}  // namespace lumetra::svg
