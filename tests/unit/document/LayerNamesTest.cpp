/*
 * Checks how a layer's title becomes a function name and a list of options. The title is first
 * split into a name and the raw option text, the text is then parsed into key and value pairs plus
 * the malformed tokens, and the pairs decide whether the layer is an animation. Each step is
 * tested on its own with literal text.
 */
#include <gtest/gtest.h>

#include "export/document/LayerNames.h"
#include "export/page/PageStream.h"

namespace CanvasExport {
namespace {

TEST(LayerNames, SplitsFunctionNameAndOptions) {
  struct Case {
    std::string layerName;
    std::string functionName;
    std::string options;
  };
  // Options count only when the title ends exactly in a bracket and semicolon, so one trailing
  // space gives plain "draw". The last opening bracket starts them: "a (b) (c: d);" leaves "a (b)"
  // as the name, cleaned to "aB".
  const Case cases[] = {
      {"Big Wheel (type: animation);", "bigWheel", "type: animation"},
      {"Big Wheel", "draw", ""},
      {"Big Wheel (type: animation); ", "draw", ""},
      {");", "draw", ""},
      {"();", "draw", ""},
      {"a();", "a", ""},
      {"My big Wheel(x: 1);", "myBigWheel", "x: 1"},
      {"wheel_2(x: 1);", "wheel2", "x: 1"},
      {"Layer 1(x: 1);", "layer1", "x: 1"},
      {"a (b) (c: d);", "aB", "c: d"},
      // Not identifiers as cleaned: made into identifiers.
      {"3D box(x: 1);", "_3DBox", "x: 1"},
      {"!!(x: 1);", "_", "x: 1"},
  };
  for (const auto& c : cases) {
    const SplitLayerName split = splitLayerName(c.layerName);
    EXPECT_EQ(split.functionName, c.functionName) << c.layerName;
    EXPECT_EQ(split.optionsText, c.options) << c.layerName;
  }
}

TEST(LayerNames, DebugCommentsShowTheOptionsFound) {
  LayerReport report;
  report.name = splitLayerName("Wheel (t: a);");
  PageCapture capture;
  writeLayerComments(report);
  EXPECT_EQ(capture.text(), "\n//   Found options = t: a");
}

TEST(LayerNames, OptionsKeepOnlyKeyValueTokens) {
  // Keys are lowercased and values keep their case. The empty token between the two semicolons is
  // neither an option nor malformed.
  const auto [options, malformed] = parseOptions(" Type : Ani Mation ;;r-Duration:2.5; bad; a:b:c ;x_y:Z!");
  EXPECT_EQ(malformed, (std::vector<std::string>{"bad", "a:b:c"}));
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].key, "type");
  EXPECT_EQ(options[0].value, "AniMation");
  EXPECT_EQ(options[1].key, "r-duration");
  EXPECT_EQ(options[1].value, "2.5");
  EXPECT_EQ(options[2].key, "xy");
  EXPECT_EQ(options[2].value, "Z");
}

TEST(LayerNames, TheFirstDecisiveTypeWins) {
  // An unrecognised type such as "sprite" decides nothing, so the search goes on to "t: a". A
  // doubled colon is tolerated, but "type: anim: ation" has three parts and is dropped as
  // malformed.
  const std::pair<std::string, bool> cases[] = {
      {"t: A", true},
      {"type: drawing; type: animation", false},
      {"type:: animation", true},
      {"type: anim: ation", false},
      {"type: sprite; t: a", true},
      {"duration: 4", false},
      {"", false},
  };
  for (const auto& [optionsText, isAnimation] : cases) {
    EXPECT_EQ(isAnimationLayer(parseOptions(optionsText).options), isAnimation) << optionsText;
  }
}

}  // namespace
}  // namespace CanvasExport
