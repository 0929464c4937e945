/*
 * Decides which names would collide with something the page already uses, and turns free text into
 * function names that do not. The fixed tables and two numbered-name patterns feed isReservedName;
 * safeName asks it after making the text an identifier, and functionNameFor puts the cleaning of
 * user text in front of that. The table of timing functions serves twice, as reserved names and as
 * the list that findTimingFunction searches. The answer also depends on the shared pageFormat,
 * since some names are taken on modern pages only.
 */
#include "export/functions/ScriptNames.h"

#include <algorithm>

#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {
namespace {

// Matched with exact case, as script identifiers are: "switch" is reserved and "Switch" is not.
constexpr std::string_view scriptWords[] = {
    "await",     "break",  "case",     "catch",  "class",      "const",   "continue",  "debugger",
    "default",   "delete", "do",       "else",   "enum",       "export",  "extends",   "false",
    "finally",   "for",    "function", "if",     "implements", "import",  "in",        "instanceof",
    "interface", "let",    "new",      "null",   "package",    "private", "protected", "public",
    "return",    "static", "super",    "switch", "this",       "throw",   "true",      "try",
    "typeof",    "var",    "void",     "while",  "with",       "yield"};

// Also "arguments" and "eval", which strict code may not bind, and the globals that are no
// identifiers a page can declare.
constexpr std::string_view browserGlobals[] = {"arguments", "eval",     "undefined", "window",
                                               "document",  "location", "top",       "setInterval",
                                               "NaN",       "Infinity", "globalThis"};

// The page's own globals, and the locals of the page functions that call draw and symbol functions.
constexpr std::string_view pageNames[] = {
    "canvas",         "ctx",        "fps",  "frameTime", "frameCount",       "frameReport",
    "debug",          "animations", "init", "drawFrame", "updateAnimations", "drawPatterns",
    "animationCount", "i",          "now",  "alpha",     "gradient"};
// A stem rather than a full name: isPatternLocal also reserves it with digits behind it.
constexpr std::string_view patternLocal = "pattern";
// The modern page's own functions, and the contexts of its layers ("isolated1").
constexpr std::string_view modernPageNames[] = {"fitToScreen",       "picture", "isolatedLayer",
                                                "drawIsolatedLayer", "fitTile", "tileTransform"};
// Reserved only with a number behind it, and only on modern pages; see isModernPageName.
constexpr std::string_view isolatedLayerLocal = "isolated";

// These are the top-level names that the support script's clock and path texts declare. A new
// global there needs an entry here, or a layer function of the same name would replace it or be
// replaced by it.
constexpr std::string_view supportScriptGlobals[] = {"timeProvider",      "clocks",        "clock",       "updateClock",
                                                     "updateAllClocks",   "standardClock", "customEvent", "updatePath",
                                                     "followOrientation", "bezier",        "quadratic",   "slope"};
constexpr std::string_view debugScriptGlobals[] = {"plotAnchorPoints", "plotLinearPoints", "debugClock",
                                                   "setDebugClock", "getMouseLocation"};

// findTimingFunction returns these spellings, so they must match the script's function names
// exactly. Two entries that differ only in case would make the later one unreachable there.
constexpr std::string_view timingFunctions[] = {
    "linear",         "sineEaseIn",    "sineEaseOut",  "sineEaseInOut",   "quintEaseIn", "quintEaseOut",
    "quintEaseInOut", "quartEaseIn",   "quartEaseOut", "quartEaseInOut",  "circEaseIn",  "circEaseOut",
    "circEaseInOut",  "quadEaseIn",    "quadEaseOut",  "quadEaseInOut",   "cubicEaseIn", "cubicEaseOut",
    "cubicEaseInOut", "bounceEaseOut", "bounceEaseIn", "bounceEaseInOut", "expoEaseIn",  "expoEaseOut",
    "expoEaseInOut",  "zeroStep",      "halfStep",     "oneStep",         "random",      "randomLimit",
    "clockTick"};

bool isIn(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The stem alone or followed by digits.
bool isNumbered(std::string_view name, std::string_view stem) {
  // An empty rest passes the digit test below, which is how the bare stem matches: "pattern" and
  // "pattern3" do, "patterns" and "pattern3b" do not.
  if (!name.starts_with(stem)) return false;
  const std::string_view number = name.substr(stem.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "pattern", or a pattern canvas and its context ("pattern3", "ctx3"), which drawPatterns declares.
bool isPatternLocal(std::string_view name) {
  return isNumbered(name, patternLocal) || isNumbered(name, "ctx");
}

// The length test excludes the bare stem, which isNumbered alone would accept: "isolated2" is
// taken, while a layer may be called "isolated".
bool isModernPageName(std::string_view name) {
  const bool isLayerLocal = name.size() > isolatedLayerLocal.size() && isNumbered(name, isolatedLayerLocal);
  return pageFormat.isModern && (isIn(modernPageNames, name) || isLayerLocal);
}

// Lower case without blanks, hyphens and underscores.
std::string looseSpelling(std::string_view text) {
  // Only ASCII letters are folded, by arithmetic and not through the locale; other bytes pass
  // unchanged. "Sine Ease_In" becomes "sineeasein".
  std::string loose;
  for (char c : text) {
    if (c == ' ' || c == '-' || c == '_') continue;
    loose += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return loose;
}

}  // namespace

// Pattern names are reserved on pages of either format, and the support and debug scripts' names
// even if the page turns out to load neither script.
bool isReservedName(std::string_view name) {
  return isIn(scriptWords, name) || isIn(browserGlobals, name) || isIn(pageNames, name) || isPatternLocal(name) ||
         isModernPageName(name) || isIn(supportScriptGlobals, name) || isIn(debugScriptGlobals, name) ||
         isIn(timingFunctions, name);
}

// The identifier is made first, because the reserved test must see the name that will really be
// written. One underscore is enough: no reserved name begins with one, so the result cannot be
// reserved again.
std::string safeName(std::string name) {
  name = scriptIdentifier(std::move(name));
  if (isReservedName(name)) name.insert(0, "_");
  return name;
}

// Cleaning has to come before safeName, because it can turn harmless text into a reserved name,
// and the comparison depends on case.
std::string functionNameFor(std::string text) {
  cleanName(text, true);
  return safeName(std::move(text));
}

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const std::string_view> timingFunctionNames() {
  return timingFunctions;
}

// Both sides are reduced to the loose spelling, and the result is the table's own spelling, never
// the user's. A value that is empty or only blanks, hyphens and underscores matches no entry and
// gives nullopt.
std::optional<std::string_view> findTimingFunction(std::string_view value) {
  const std::string loose = looseSpelling(value);
  for (std::string_view name : timingFunctions) {
    if (looseSpelling(name) == loose) return name;
  }
  return std::nullopt;
}

}  // namespace CanvasExport
