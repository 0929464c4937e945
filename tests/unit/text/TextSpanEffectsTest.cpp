// A filter, clip path or mask on a span inside a text applies to that span's characters only.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/unit/svg/ImportFixture.h"

namespace lumetra::svg::testing {
namespace {

// What wraps art between the text's own art and a part of it.
std::string effectOf(const model::Art& art) {
  if (!art.render->mask.empty() || art.opacityMask) return "mask";
  if (!art.render->filter.empty()) return "filter";
  for (const auto& child : art.children)
    if (child->style.isClip) return "clip";
  return "";
}

// Each text frame's characters ("a|b" for the runs a and b), front first, after the effects
// around it, outermost first: "mask:faded", "clip>filter:soft".
void collect(const model::Art& art, std::string effect, std::vector<std::string>& parts) {
  if (const std::string own = effectOf(art); !own.empty()) effect += (effect.empty() ? "" : ">") + own;
  if (art.kind == model::ArtKind::TextFrame) {
    std::string text;
    for (const auto& line : art.text->lines)
      for (const auto& run : line.runs)
        text += (text.empty() ? "" : "|") + run.characters;
    parts.push_back(effect + ":" + text);
    return;
  }
  for (const auto& child : art.children)
    if (!child->style.isClip && !child->isGuide) collect(*child, effect, parts);
}

TEST(SvgTextSpanEffects, OnlyTheSpansCharactersCarryItsEffect) {
  const auto imported = importFixture("text/span-effects.svg");
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } cases[] = {
      {"masked", {"mask:faded", ":Plain | end"}},
      // The inner span belongs to the filtered one.
      {"blurred", {"filter:soft |blue", ":Sharp "}},
      {"cut", {"clip:cut", ":Whole "}},
      // On a path each letter is a run of its own.
      // On a path each letter is a run of its own.
      {"on-path", {"filter:b|l|u|r", ":E|v|e|n| | |h|e|r|e"}},
      // A filtered span inside a clipped one: its part is blurred, then cut with the rest.
      {"nested", {"clip>filter:soft", "clip:cut ", ":in "}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> parts;
    collect(imported.art(c.text), "", parts);
    EXPECT_EQ(parts, c.parts) << c.text;
  }
  EXPECT_FALSE(imported.warned("part of a text"));
}

}  // namespace
}  // namespace lumetra::svg::testing
