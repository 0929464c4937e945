/*
 * Turns the model's colours and path styles into the host's records, and words warnings for dash
 * arrays those records cannot hold whole. writeHostPathStyle starts from a default record and has
 * writeHostColour fill in the fill and stroke colours; document indices are checked here and
 * become handles. Both the dash count given to the host and the warnings rest on dashPeriod, so
 * the two must be changed together.
 */
#include "app/suites/PaintConversion.h"

#include <algorithm>
#include <sstream>

#include "app/suites/Handles.h"

namespace lumetra::suites {
namespace {

// Gives null for an index outside the list, which the callers take as "leave the host colour as it
// is".
template <typename T>
const T* at(const std::vector<T>& list, int index) {
  return (index >= 0 && index < static_cast<int>(list.size())) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// Writes nothing for Kind::None or for an index the document does not have, so the caller's record
// must already hold the colour wanted in those cases.
void writeHostColour(const model::Document& document, const model::Colour& colour, AIColor& host) {
  using Kind = model::Colour::Kind;
  const double* v = colour.values;
  switch (colour.kind) {
    case Kind::Gray:
      host.kind = kGrayColor;
      host.c.g.gray = v[0];
      break;
    case Kind::Process:
      host.kind = kFourColor;
      host.c.f = {v[0], v[1], v[2], v[3]};
      break;
    case Kind::Rgb:
      host.kind = kThreeColor;
      host.c.rgb = {v[0], v[1], v[2]};
      break;
    case Kind::Custom:
      // The handle is the address of the document's own entry, so it holds only while that list is
      // neither resized nor moved.
      if (const auto* custom = at(document.customColours, colour.customColour)) {
        host.kind = kCustomColor;
        host.c.c = {toCustomColourHandle(custom), colour.tint};
      }
      break;
    case Kind::Gradient:
      if (const auto* gradient = at(document.gradients, colour.gradient)) {
        host.kind = kGradient;
        AIGradientStyle& b = host.c.b;
        b.gradient = toGradientHandle(gradient);
        b.gradientOrigin = {colour.placement->origin.x, colour.placement->origin.y};
        b.gradientAngle = colour.placement->angle;
        b.gradientLength = colour.placement->length;
        b.matrix = toHost(colour.placement->matrix);
        b.hiliteAngle = colour.placement->highlightAngle;
        b.hiliteLength = colour.placement->highlightLength;
      }
      break;
    case Kind::Pattern:
      // Here the index itself becomes the handle: pattern 2 is handed over as 3, and toDefinition
      // takes the 1 off again.
      if (at(document.definitions, colour.pattern) != nullptr) {
        host.kind = kPattern;
        host.c.p.pattern = toPatternHandle(static_cast<size_t>(colour.pattern));
        host.c.p.transform = toHost(*colour.patternTransform);
      }
      break;
    case Kind::None: break;
  }
}

AIColor toHostColour(const model::Document& document, const model::Colour& colour) {
  AIColor host;
  writeHostColour(document, colour, host);
  return host;
}

void writeHostPathStyle(const model::Document& document, const model::Style& style, AIPathStyle& host) {
  // One block copy of a ready default record: cheaper than building the large record afresh.
  static const AIPathStyle defaults;
  // The reset must come before the colours, as writeHostColour can leave them untouched and an
  // earlier path's paint would then remain.
  host = defaults;
  host.fillPaint = style.isFilled;
  host.strokePaint = style.isStroked;
  writeHostColour(document, style.fill, host.fill.color);
  writeHostColour(document, style.stroke.colour, host.stroke.color);
  host.stroke.width = style.stroke.width;
  // The casts keep the number, so the model's cap and join values must match the host's.
  host.stroke.cap = static_cast<AILineCap>(style.stroke.cap);
  host.stroke.join = static_cast<AILineJoin>(style.stroke.join);
  host.stroke.miterLimit = style.stroke.miterLimit;
  host.stroke.dash.offset = style.stroke.dashOffset;
  // At most hostDashEntries, so the copy below stays inside the record's fixed array.
  const size_t dashes = heldDashEntries(style.stroke.dashes);
  host.stroke.dash.length = static_cast<int32_t>(dashes);
  std::copy_n(style.stroke.dashes.begin(), dashes, host.stroke.dash.array);
  host.clip = style.isClip;
  host.evenodd = style.isEvenOdd;
}

namespace {

std::string entryList(const std::vector<double>& dashes, size_t count) {
  std::ostringstream text;
  for (size_t i = 0; i < count; ++i)
    text << (i ? ", " : "") << dashes[i];
  return text.str();
}

// The cut arrays of the art and all below it, in drawing order of the tree.
void collectCutDashes(const model::Art& art, std::vector<const std::vector<double>*>& cut) {
  // What fits, or repeats a run that fits, is held whole.
  if (art.style.isStroked && dashPeriod(art.style.stroke.dashes) > hostDashEntries) {
    cut.push_back(&art.style.stroke.dashes);
  }
  for (const auto& child : art.children)
    collectCutDashes(*child, cut);
}

void warnOfCutDashes(const std::string& owner, const model::Art& art, std::vector<std::string>& warnings) {
  std::vector<const std::vector<double>*> cut;
  collectCutDashes(art, cut);
  if (cut.empty()) return;
  const std::vector<double>& first = *cut.front();
  std::string line = owner + ": a dash array of " + std::to_string(first.size()) + " entries (" +
                     entryList(first, first.size()) + ") is drawn with its first " + std::to_string(hostDashEntries) +
                     " (" + entryList(first, hostDashEntries) + "), as many as a stroke holds";
  if (cut.size() == 2) line += "; 1 more stroke of it likewise";
  if (cut.size() > 2) line += "; " + std::to_string(cut.size() - 1) + " more strokes of it likewise";
  warnings.push_back(std::move(line));
}

// Names on one line, as the exporter's warnings write them.
std::string quotedName(const std::string& name) {
  std::string text = "\"";
  // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and being
  // blanked where char is signed.
  for (const char c : name)
    text += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
  return text + "\"";
}

}  // namespace

// Tries lengths from 1 upwards, so the first that fits is the shortest: 8 2 8 2 8 2 8 2 fails at 1
// and gives 2. An array without a repeat gives its full size, an empty one 0.
size_t dashPeriod(const std::vector<double>& dashes) {
  for (size_t period = 1; period < dashes.size(); ++period) {
    // A run must fit a whole number of times: 1 2 1 would pass the comparison at 2, yet two
    // entries cannot make up three.
    if (dashes.size() % period != 0) continue;
    bool repeats = true;
    for (size_t i = period; i < dashes.size() && repeats; ++i)
      repeats = dashes[i] == dashes[i - period];
    if (repeats) return period;
  }
  return dashes.size();
}

size_t heldDashEntries(const std::vector<double>& dashes) {
  // An array that fits is given whole even if it repeats; the period matters only for longer ones.
  if (dashes.size() <= hostDashEntries) return dashes.size();
  return std::min(dashPeriod(dashes), hostDashEntries);
}

std::vector<std::string> cutDashArrayWarnings(const model::Document& document) {
  std::vector<std::string> warnings;
  for (const model::Layer& layer : document.layers)
    warnOfCutDashes("layer " + quotedName(layer.title), *layer.group, warnings);
  for (const model::Definition& definition : document.definitions)
    warnOfCutDashes((definition.isSymbol ? "symbol " : "pattern ") + quotedName(definition.name), *definition.art,
                    warnings);
  return warnings;
}

}  // namespace lumetra::suites
