/*
 * Reads an object's blending mode and live effects from the host and writes the shadow, blend mode
 * and opacity statements that follow from them. The analysis parses the art's style, lists its
 * post effects and reads the parameters of those the canvas can draw, key by key, into one shadow.
 * Failed host queries are not reported: they leave a default in place or count as nothing found.
 * Opacity is compared with the canvas's state before it is written, while shadows and blend modes
 * are written at each call, so the caller has to give them a state level that ends with the
 * object.
 */
#include "export/art/Effects.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "export/art/Colours.h"
#include "export/art/RenderDecision.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/ResultCodes.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DictionarySuites.h"
#include "host/suites/EffectSuites.h"

namespace CanvasExport {
namespace {

// The host's mode number is the index here and in the table below, so both must keep the same
// order: mode 1 is "Multiply" here and "multiply" there.
constexpr const char* blendModeNames[] = {
    "Normal", "Multiply", "Screen",     "Overlay",   "Soft Light", "Hard Light", "Color Dodge", "Color Burn",
    "Darken", "Lighten",  "Difference", "Exclusion", "Hue",        "Saturation", "Color",       "Luminosity",
};

// The same modes by the names of the canvas's composite operations, which blend as SVG does.
constexpr const char* compositeOperations[] = {
    "source-over", "multiply", "screen",     "overlay",   "soft-light", "hard-light", "color-dodge", "color-burn",
    "darken",      "lighten",  "difference", "exclusion", "hue",        "saturation", "color",       "luminosity",
};

// The parser lives for one analysis, whatever a host query throws on the way.
class StyleParser {
 public:
  StyleParser() { sAIArtStyleParser->NewParser(&parser_); }
  ~StyleParser() {
    if (parser_ != nullptr) sAIArtStyleParser->DisposeParser(parser_);
  }
  // A copy would dispose of the same parser a second time.
  StyleParser(const StyleParser&) = delete;
  StyleParser& operator=(const StyleParser&) = delete;
  AIArtStyleParser get() const { return parser_; }

 private:
  AIArtStyleParser parser_ = nullptr;
};

// Owns a host iterator over a dictionary's keys and releases it when the loop over them ends,
// however it is left.
class KeyIterator {
 public:
  explicit KeyIterator(AIDictionaryRef dictionary) { sAIDictionary->Begin(dictionary, &iterator_); }
  ~KeyIterator() {
    if (iterator_ != nullptr) sAIDictionaryIterator->Release(iterator_);
  }
  KeyIterator(const KeyIterator&) = delete;
  KeyIterator& operator=(const KeyIterator&) = delete;

  bool atEnd() const {
    // Starts as true, and a missing iterator or a failed query also counts as the end, so a loop
    // over the keys cannot run on after a failure.
    AIBoolean isAtEnd = true;
    if (iterator_ == nullptr || sAIDictionaryIterator->AtEnd(iterator_, &isAtEnd) != kNoErr) return true;
    return isAtEnd;
  }
  AIDictKey key() const {
    AIDictKey key = nullptr;
    sAIDictionaryIterator->GetKey(iterator_, &key);
    return key;
  }
  void next() { sAIDictionaryIterator->Next(iterator_); }

 private:
  AIDictionaryIterator iterator_ = nullptr;
};

// Writes field only when the entry can be read as a real, so a missing key keeps the caller's
// default.
void readReal(AIDictionaryRef dictionary, AIDictKey key, double& field) {
  AIReal value = 0;
  if (sAIDictionary->GetRealEntry(dictionary, key, &value) == kNoErr) field = value;
}

void readColour(AIDictionaryRef dictionary, AIDictKey key, AIColor& field) {
  AIEntryRef entry = nullptr;
  if (sAIDictionary->Get(dictionary, key, &entry) != kNoErr || entry == nullptr) return;
  AIColor colour;
  if (sAIEntry->ToColor(entry, &colour) == kNoErr) field = colour;
  // Reached whether or not the conversion worked: once Get has handed over an entry, it has to be
  // released.
  sAIEntry->Release(entry);
}

// The live effects applied to the whole art after its paint, valid while parser lives; an effect
// the parser cannot hand over is none. Empty when the art has no style.
std::vector<AIParserLiveEffect> postEffects(AIArtHandle art, const StyleParser& parser) {
  AIArtStyleHandle style = nullptr;
  if (sAIArtStyle->GetArtStyle(art, &style) != kNoErr || style == nullptr) return {};
  if (parser.get() == nullptr || sAIArtStyleParser->ParseStyle(parser.get(), style) != kNoErr) return {};
  int32_t count = 0;
  if (sAIArtStyleParser->CountPostEffects(parser.get(), &count) != kNoErr || count <= 0) return {};
  // An effect that cannot be read keeps its place as null, so the size stays the host's count:
  // three effects with one unreadable still count as three when the rendering is decided.
  std::vector<AIParserLiveEffect> effects(static_cast<size_t>(count), nullptr);
  for (int32_t i = 0; i < count; ++i)
    if (sAIArtStyleParser->GetNthPostEffect(parser.get(), i, &effects[static_cast<size_t>(i)]) != kNoErr)
      effects[static_cast<size_t>(i)] = nullptr;
  return effects;
}

// Calls read(name, key) for each key of the dictionary whose name the host gives.
template <typename Read>
void forEachNamedKey(AIDictionaryRef dictionary, Read read) {
  for (KeyIterator keys(dictionary); !keys.atEnd(); keys.next()) {
    const AIDictKey key = keys.key();
    const char* name = nullptr;
    // Skipping a key still advances the iterator, because the step is in the loop's header.
    if (key == nullptr || sAIDictionary->GetKeyString(key, &name) != kNoErr || name == nullptr) continue;
    read(std::string_view(name), key);
  }
}

void readShadow(AIDictionaryRef dictionary, DropShadow& shadow) {
  // Keys may arrive in any order, and those with other names are ignored; a field whose key is
  // absent keeps the value it came in with.
  forEachNamedKey(dictionary, [&](std::string_view keyName, AIDictKey key) {
    if (keyName == "horz") readReal(dictionary, key, shadow.horz);
    if (keyName == "vert") readReal(dictionary, key, shadow.vert);
    if (keyName == "blur") readReal(dictionary, key, shadow.blur);
    if (keyName == "opac") readReal(dictionary, key, shadow.opac);
    if (keyName == "sclr") readColour(dictionary, key, shadow.sclr);
  });
}

std::string effectName(AIParserLiveEffect effect) {
  AILiveEffectHandle liveEffect = nullptr;
  const char* name = nullptr;
  if (sAIArtStyleParser->GetLiveEffectHandle(effect, &liveEffect) != kNoErr || liveEffect == nullptr) return {};
  if (sAILiveEffect->GetLiveEffectName(liveEffect, &name) != kNoErr || name == nullptr) return {};
  // Copied into a string, so callers do not depend on how long the host keeps its text.
  return name;
}

}  // namespace

const char* blendModeName(int mode) {
  if (mode < 0 || mode >= static_cast<int>(std::size(blendModeNames))) return "Unknown";
  return blendModeNames[mode];
}

// Not a pure query: finding a mask also writes a comment to the page, so a second call for the
// same object would repeat it.
bool hasOpacityMask(AIArtHandle art, int depth) {
  AIMaskRef mask = nullptr;
  if (sAIMask->GetMask(art, &mask) != kNoErr || mask == nullptr) return false;
  pageStream << "\n" << indent(depth) << "// This artwork uses an unsupported opacity mask";
  return true;
}

EffectAnalysis analyzeEffects(AIArtHandle art, int depth) {
  EffectAnalysis result;
  AIBlendingMode mode = 0;
  if (sAIBlendStyle->GetBlendingMode(art, &mode) == kNoErr) result.mode = mode;
  // Declared ahead of the effects because their handles are valid only while it lives.
  StyleParser parser;
  const std::vector<AIParserLiveEffect> effects = postEffects(art, parser);
  result.count = static_cast<int>(effects.size());
  for (const AIParserLiveEffect effect : effects) {
    if (effect == nullptr) continue;
    const std::string name = effectName(effect);
    if (debugMode) pageStream << "\n" << indent(depth) << "// Live Effect name = " << commentSafe(name);
    if (!isCanvasEffect(name)) {
      if (debugMode)
        pageStream << "\n" << indent(depth) << "//     Unsupported Live Effect: \"" << commentSafe(name) << "\"";
      continue;
    }
    // Each drawable effect starts again from the default shadow but keeps the colour found so far.
    // Of two shadows the last one counts: if it has no "blur" it gets the default, not the first
    // one's, but without "sclr" it takes the first one's colour.
    const AIColor colour = result.shadow.sclr;
    result.shadow = DropShadow{};
    result.shadow.sclr = colour;
    // Set before the parameters are read, so a shadow whose parameters are unavailable is still
    // drawn, with the defaults.
    result.hasShadow = true;
    AIDictionaryRef params = nullptr;
    if (sAIArtStyleParser->GetLiveEffectParams(effect, &params) == kNoErr && params != nullptr) {
      readShadow(params, result.shadow);
    }
  }
  return result;
}

// True as soon as one post effect has a nonzero value under the lighting key. The value starts at
// 0 for each effect, so a missing key or a failed read counts as unlit.
bool isLitByFilter(AIArtHandle art) {
  StyleParser parser;
  for (const AIParserLiveEffect effect : postEffects(art, parser)) {
    AIDictionaryRef params = nullptr;
    if (effect == nullptr || sAIArtStyleParser->GetLiveEffectParams(effect, &params) != kNoErr || params == nullptr)
      continue;
    double lighting = 0;
    forEachNamedKey(params, [&](std::string_view keyName, AIDictKey key) {
      if (keyName == filterLightingKey) readReal(params, key, lighting);
    });
    if (lighting != 0) return true;
  }
  return false;
}

void writeBlendComment(int mode, int depth) {
  pageStream << "\n"
             << indent(depth) << "// This artwork uses an unsupported \"" << blendModeName(mode) << "\" blending mode";
}

void writeBlendMode(Canvas& canvas, int mode, int depth) {
  // Mode 0 is "source-over", the canvas's own default, and needs no statement; numbers past the
  // table are left out too.
  if (mode <= 0 || mode >= static_cast<int>(std::size(compositeOperations))) return;
  pageStream << "\n"
             << indent(depth) << canvas.contextName << ".globalCompositeOperation = \"" << compositeOperations[mode]
             << "\";";
}

void writeShadow(Canvas& canvas, const DropShadow& shadow, int depth) {
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  // The shadow's opacity travels as the colour's alpha: 0.75 gives the rgba form, and exactly 1
  // the rgb form.
  pageStream << lead << ".shadowColor = " << colourText(shadow.sclr, shadow.opac) << ";";
  pageStream << lead << ".shadowOffsetX = " << coordinate(shadow.horz) << ";";
  pageStream << lead << ".shadowOffsetY = " << coordinate(shadow.vert) << ";";
  // A canvas blurs with a standard deviation of half its shadowBlur, so a blur of 5 is written as
  // 10 to give a deviation of 5.
  pageStream << lead << ".shadowBlur = " << coordinate(shadow.blur * 2) << ";";
}

void writeOpacity(Canvas& canvas, double opacity, int depth) {
  State& state = canvas.currentState();
  // Compared with the current state level, so the caller must set the level first. The state keeps
  // the exact value while the page gets two decimals: 0.501 followed by 0.502 writes a second
  // statement.
  if (opacity == state.globalAlpha) return;
  state.globalAlpha = opacity;
  // Once per object of the page: in one piece.
  Statement statement;
  statement << "\n" << indent(depth) << canvas.contextName << ".globalAlpha = alpha * " << fixed(opacity, 2) << ";";
}

double parentOpacity(const Canvas& canvas, int depth) {
  // An object at depth 3 reads level 2. At depth 1 there is no enclosing level to read, so the
  // parent counts as fully opaque.
  return depth > 1 ? canvas.stateAt(depth - 1).globalAlpha : 1.0;
}

}  // namespace CanvasExport
