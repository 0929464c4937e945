/*
 * Picks installed font files by asking fontconfig and then judging its answer the way the browser
 * would. resolveFont looks in its cache, and on a miss tries each family in order, then that
 * family's alternate name, then the standard fonts. Each try builds a substituted pattern, sorts
 * the installed fonts by closeness to it and accepts or refuses the first usable one. fallbackFace
 * uses the same pattern and sort to find a face for a single character. Both caches last for the
 * process, so an answer once given does not change.
 */
#include "app/text/FontResolver.h"

#include <cctype>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <vector>

namespace lumetra::text {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// Only name is lowered, so expected must already be in lower case.
bool isNamed(std::string_view name, std::string_view expected) {
  if (name.size() != expected.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != expected[i]) return false;
  }
  return true;
}

// The browser's default font settings for the generic families; the rest have none here.
const char* genericSetting(std::string_view generic) {
  if (generic == "serif") return "Times New Roman";
  if (generic == "sans-serif") return "Arial";
  if (generic == "monospace") return "Monospace";
  if (generic == "cursive") return "Comic Sans MS";
  if (generic == "fantasy") return "Impact";
  if (generic == "system-ui") return "Sans";
  return nullptr;
}

// fontconfig's own default families: whatever it matches for them is taken.
bool isFallbackAllowed(std::string_view family) {
  return isNamed(family, "sans") || isNamed(family, "serif") || isNamed(family, "monospace");
}

int fcSlant(FontSlant slant) {
  switch (slant) {
    case FontSlant::Italic: return FC_SLANT_ITALIC;
    case FontSlant::Oblique: return FC_SLANT_OBLIQUE;
    default: return FC_SLANT_ROMAN;
  }
}

// Builds the query for one family, ready for sorting. Substitution applies the fontconfig
// configuration, which can put another family ahead of the requested one; matchFamily reads that
// first name back. Both substitution steps have to run before FcFontSort.
Pattern substituted(const std::string& family, int weight, FontSlant slant, FcCharSet* characters = nullptr) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // fontconfig has its own weight scale, on which CSS 400 is 80 and CSS 700 is 200.
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, fcSlant(slant));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (characters != nullptr) FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

// A font can list several family names, for example in different languages. The loop ends at the
// first index without a value, and the names are copied because the pattern owns the strings.
std::vector<std::string> familyNames(const FcPattern* pattern) {
  std::vector<std::string> names;
  FcChar8* name = nullptr;
  for (int id = 0; FcPatternGetString(pattern, FC_FAMILY, id, &name) == FcResultMatch; ++id) {
    names.emplace_back(reinterpret_cast<const char*>(name));
  }
  return names;
}

bool isSameName(const std::string& a, const std::string& b) {
  return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a.c_str()), reinterpret_cast<const FcChar8*>(b.c_str())) ==
         0;
}

// Families the browser takes for one another because their metrics agree.
int metricClass(const std::string& family) {
  // Class 0 means the family is in no group, so two zeros must not count as a match.
  static const std::pair<const char*, int> classes[] = {{"Arial", 1},           {"Arimo", 1},   {"Liberation Sans", 1},
                                                        {"Times New Roman", 2}, {"Tinos", 2},   {"Liberation Serif", 2},
                                                        {"Courier New", 3},     {"Cousine", 3}, {"Liberation Mono", 3}};
  for (const auto& [name, number] : classes) {
    if (isSameName(family, name)) return number;
  }
  return 0;
}

// Names the browser tries when a family is not found under its own.
const char* alternateName(const std::string& family) {
  static const std::pair<const char*, const char*> pairs[] = {
      {"Arial", "Helvetica"},     {"Helvetica", "Arial"},       {"Courier", "Courier New"},
      {"Courier New", "Courier"}, {"Times", "Times New Roman"}, {"Times New Roman", "Times"}};
  for (const auto& [name, alternate] : pairs) {
    if (isSameName(family, name)) return alternate;
  }
  return nullptr;
}

std::optional<FontFile> fileOf(const FcPattern* font) {
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  // A pattern without an index leaves it at 0, the first face in the file.
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(path), index};
}

FontSet sorted(FcPattern* pattern) {
  FcResult result;
  // Trimming is off, so fonts that add no new characters stay in the list too. The set can be
  // null, which both callers check.
  return FontSet(FcFontSort(nullptr, pattern, FcFalse, nullptr, &result));
}

// fontconfig always finds some font; the browser keeps it only when it is the family asked for,
// the family fontconfig's configuration turned the request into, or one with the same metrics.
std::optional<ResolvedFont> matchFamily(const std::string& family, int weight, FontSlant slant) {
  const Pattern pattern = substituted(family, weight, slant);
  const std::vector<std::string> requested = familyNames(pattern.get());
  // The first name after substitution is what the configuration prefers; it equals the requested
  // family when no rule put another one in front.
  const std::string substitute = requested.empty() ? family : requested.front();
  const FontSet fonts = sorted(pattern.get());
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    const std::optional<FontFile> file = fileOf(fonts->fonts[i]);
    const std::vector<std::string> names = familyNames(fonts->fonts[i]);
    // Entries without a file or a name are passed over. The first one with both decides the
    // result, since every path below this line returns.
    if (!file || names.empty()) continue;
    for (const std::string& name : names) {
      // The weight and slant recorded here are the requested ones, not those of the face found,
      // which may only be the nearest available.
      if (isSameName(name, family) || isSameName(name, substitute)) return ResolvedFont{name, *file, weight, slant};
    }
    // A request for Arial answered by Liberation Sans passes, since both are in class 1, and the
    // result carries the installed name. An unknown family answered by some unrelated font has
    // class 0 and is refused, so the caller moves on to the next family.
    const bool isEquivalent = metricClass(family) != 0 && metricClass(family) == metricClass(names.front());
    if (isFallbackAllowed(family) || isEquivalent) return ResolvedFont{names.front(), *file, weight, slant};
    return std::nullopt;
  }
  return std::nullopt;
}

ResolvedFont resolveUncached(const FontRequest& request) {
  if (FcInit() == FcFalse) return {};
  for (const FontFamily& family : request.families) {
    const char* name = family.isGeneric ? genericSetting(family.name) : family.name.c_str();
    // A generic family without a setting, such as emoji, is skipped and the next list entry gets
    // its turn.
    if (name == nullptr) continue;
    if (auto font = matchFamily(name, request.weight, request.slant)) return *font;
    if (const char* alternate = alternateName(name)) {
      if (auto font = matchFamily(alternate, request.weight, request.slant)) return *font;
    }
  }
  // The browser's standard font, else whatever fontconfig draws sans-serif text in.
  for (const char* name : {"Times New Roman", "Sans"}) {
    // "Sans" passes isFallbackAllowed, so the second try takes the first usable font whatever its
    // name.
    if (auto font = matchFamily(name, request.weight, request.slant)) return *font;
  }
  return {};
}

}  // namespace

ResolvedFont resolveFont(const FontRequest& request) {
  static std::map<std::tuple<std::vector<std::pair<std::string, bool>>, int, FontSlant>, ResolvedFont> cache;
  // FontFamily defines equality but no ordering, so names and flags go into pairs that std::map
  // can compare. The order of the list is part of the key, and so is the generic flag, because
  // quoted and unquoted serif resolve differently.
  std::vector<std::pair<std::string, bool>> families;
  for (const FontFamily& family : request.families)
    families.emplace_back(family.name, family.isGeneric);
  const auto key = std::make_tuple(std::move(families), request.weight, request.slant);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  return cache.emplace(key, resolveUncached(request)).first->second;
}

std::optional<FontFile> fallbackFace(const ResolvedFont& font, char32_t character) {
  static std::map<std::tuple<std::string, int, FontSlant, char32_t>, std::optional<FontFile>> cache;
  const auto key = std::make_tuple(font.family, font.weight, font.slant, character);
  // The stored value is itself optional, so a character that no font has is also remembered and
  // not searched for again.
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  std::optional<FontFile> face;
  FcCharSet* characters = FcCharSetCreate();
  FcCharSetAddChar(characters, character);
  const Pattern pattern = substituted(font.family, font.weight, font.slant, characters);
  // The pattern keeps its own reference to the character set, so this one can be released before
  // the sort.
  FcCharSetDestroy(characters);
  if (const FontSet fonts = sorted(pattern.get())) {
    for (int i = 0; i < fonts->nfont && !face; ++i) {
      FcCharSet* has = nullptr;
      // The character set in the pattern only influences the order of the fonts, so each candidate
      // is checked for the character itself. The closest font that has it and names a file ends
      // the loop.
      if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch &&
          FcCharSetHasChar(has, character)) {
        face = fileOf(fonts->fonts[i]);
      }
    }
  }
  return cache.emplace(key, face).first->second;
}

}  // namespace lumetra::text
