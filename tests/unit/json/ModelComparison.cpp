/*
 * Walks two document models in step and reports each compared field that differs as a test
 * failure. expectSameDocument is the entry point: it hands the art of each layer and definition to
 * expectSameArt, which calls itself for opacity masks and children and passes styles, effects,
 * images and text to smaller helpers. Lists are matched by position, so the same entries in
 * another order count as different. EXPECT lets the comparison go on, while ASSERT guards the
 * sizes, kinds and presence that later lines rely on. A failed ASSERT leaves just the function it
 * stands in, so the caller carries on.
 */
#include "tests/unit/json/ModelComparison.h"

#include <gtest/gtest.h>
#include <string>

namespace lumetra::json::testing {
namespace {

using model::Colour;

// Numbers are compared exactly, with no tolerance: 0.1 against 0.1000001 fails.
void expectSameColour(const Colour& expected, const Colour& actual) {
  // The kind decides which fields are compared, so a difference ends the comparison here rather
  // than reading fields that belong to another kind.
  ASSERT_EQ(expected.kind, actual.kind);
  switch (expected.kind) {
    case Colour::Kind::Gray:
    case Colour::Kind::Process:
    case Colour::Kind::Rgb:
      // All four slots are compared for these three kinds alike, so a stray value in a slot that a
      // kind does not use counts as a difference too.
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected.values[i], actual.values[i]) << "component " << i;
      break;
    case Colour::Kind::Custom:
      EXPECT_EQ(expected.customColour, actual.customColour);
      EXPECT_EQ(expected.tint, actual.tint);
      break;
    case Colour::Kind::Gradient:
      EXPECT_EQ(expected.gradient, actual.gradient);
      // Dereferencing compares what the placements hold, field by field, so that a failure names
      // the field. A gradient colour needs a placement on both sides.
      EXPECT_EQ(expected.placement->origin, actual.placement->origin);
      EXPECT_EQ(expected.placement->angle, actual.placement->angle);
      EXPECT_EQ(expected.placement->length, actual.placement->length);
      EXPECT_EQ(expected.placement->matrix, actual.placement->matrix);
      EXPECT_EQ(expected.placement->highlightAngle, actual.placement->highlightAngle);
      EXPECT_EQ(expected.placement->highlightLength, actual.placement->highlightLength);
      break;
    case Colour::Kind::Pattern:
      EXPECT_EQ(expected.pattern, actual.pattern);
      EXPECT_EQ(*expected.patternTransform, *actual.patternTransform);
      break;
    // The kind says everything about this colour and has been compared above. As there is no
    // default label, a compiler can warn when a new kind has no case.
    case Colour::Kind::None: break;
  }
}

void expectSameStyle(const model::Style& expected, const model::Style& actual) {
  EXPECT_EQ(expected.isFilled, actual.isFilled);
  EXPECT_EQ(expected.isStroked, actual.isStroked);
  // A colour counts just when the expected style uses it, so a leftover fill in an unfilled style
  // is ignored. If the flags themselves differ, that has already been reported.
  if (expected.isFilled) expectSameColour(expected.fill, actual.fill);
  if (expected.isStroked) expectSameColour(expected.stroke.colour, actual.stroke.colour);
  // These stroke fields are compared even when nothing is stroked: an unstroked path whose width
  // changes from 1 to 2 fails.
  EXPECT_EQ(expected.stroke.width, actual.stroke.width);
  EXPECT_EQ(expected.stroke.dashes, actual.stroke.dashes);
  EXPECT_EQ(expected.stroke.dashOffset, actual.stroke.dashOffset);
  EXPECT_EQ(expected.stroke.cap, actual.stroke.cap);
  EXPECT_EQ(expected.stroke.join, actual.stroke.join);
  EXPECT_EQ(expected.stroke.miterLimit, actual.stroke.miterLimit);
  EXPECT_EQ(expected.isClip, actual.isClip);
  EXPECT_EQ(expected.isEvenOdd, actual.isEvenOdd);
}

void expectSameEffects(const std::vector<model::LiveEffect>& expected, const std::vector<model::LiveEffect>& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("effect " + std::to_string(i));
    EXPECT_EQ(expected[i].name, actual[i].name);
    // The loop below indexes both lists up to the expected size, so the sizes must agree first. A
    // mismatch also leaves the effects after this one uncompared.
    ASSERT_EQ(expected[i].parameters.size(), actual[i].parameters.size());
    for (size_t k = 0; k < expected[i].parameters.size(); ++k) {
      const auto& [expectedKey, expectedValue] = expected[i].parameters[k];
      const auto& [actualKey, actualValue] = actual[i].parameters[k];
      SCOPED_TRACE("parameter " + expectedKey);
      EXPECT_EQ(expectedKey, actualKey);
      // Both variants must hold the same alternative, or std::get on the actual value below would
      // throw std::bad_variant_access.
      ASSERT_EQ(expectedValue.index(), actualValue.index());
      if (const auto* colour = std::get_if<Colour>(&expectedValue)) {
        expectSameColour(*colour, std::get<Colour>(actualValue));
      } else if (const auto* number = std::get_if<double>(&expectedValue)) {
        EXPECT_EQ(*number, std::get<double>(actualValue));
      } else {
        EXPECT_EQ(std::get<std::string>(expectedValue), std::get<std::string>(actualValue));
      }
    }
  }
}

void expectSameImage(const model::Image& expected, const model::Image& actual) {
  EXPECT_EQ(expected.encoded, actual.encoded);
  EXPECT_EQ(expected.mimeType, actual.mimeType);
  EXPECT_EQ(expected.file, actual.file);
  EXPECT_EQ(expected.pixelWidth, actual.pixelWidth);
  EXPECT_EQ(expected.pixelHeight, actual.pixelHeight);
  EXPECT_EQ(expected.matrix, actual.matrix);
}

// Unlike in a style, both colours of a run are compared whatever its flags say, so an unfilled run
// must still keep its fill colour.
void expectSameRun(const model::GlyphRun& expected, const model::GlyphRun& actual) {
  EXPECT_EQ(expected.characters, actual.characters);
  EXPECT_EQ(expected.fontFamily, actual.fontFamily);
  EXPECT_EQ(expected.fontStyle, actual.fontStyle);
  EXPECT_EQ(expected.fontSize, actual.fontSize);
  EXPECT_EQ(expected.horizontalScale, actual.horizontalScale);
  EXPECT_EQ(expected.verticalScale, actual.verticalScale);
  EXPECT_EQ(expected.isFilled, actual.isFilled);
  expectSameColour(expected.fill, actual.fill);
  EXPECT_EQ(expected.isStroked, actual.isStroked);
  expectSameColour(expected.stroke, actual.stroke);
  EXPECT_EQ(expected.strokeWidth, actual.strokeWidth);
  EXPECT_EQ(expected.lineCap, actual.lineCap);
  EXPECT_EQ(expected.lineJoin, actual.lineJoin);
  EXPECT_EQ(expected.origin, actual.origin);
  EXPECT_EQ(expected.matrix, actual.matrix);
}

void expectSameText(const model::TextFrame& expected, const model::TextFrame& actual) {
  EXPECT_EQ(expected.matrix, actual.matrix);
  ASSERT_EQ(expected.lines.size(), actual.lines.size());
  for (size_t line = 0; line < expected.lines.size(); ++line) {
    // A line with a different number of runs ends the comparison of the whole frame, including the
    // lines after it.
    ASSERT_EQ(expected.lines[line].runs.size(), actual.lines[line].runs.size());
    for (size_t run = 0; run < expected.lines[line].runs.size(); ++run) {
      SCOPED_TRACE("line " + std::to_string(line) + " run " + std::to_string(run));
      expectSameRun(expected.lines[line].runs[run], actual.lines[line].runs[run]);
    }
  }
}

// The path to this art is built up in where: the mask of the third child in the first layer reads
// "layer 0/2/mask". Each level of the recursion adds its own trace, so a failure deep in the tree
// also lists the art around it.
void expectSameArt(const model::Art& expected, const model::Art& actual, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_EQ(expected.kind, actual.kind);
  EXPECT_EQ(expected.name, actual.name);
  EXPECT_EQ(expected.isHidden, actual.isHidden);
  EXPECT_EQ(expected.isLocked, actual.isLocked);
  // A different number of segments skips the rest of this art, its children included, while its
  // siblings are still compared by the caller.
  ASSERT_EQ(expected.segments.size(), actual.segments.size());
  for (size_t i = 0; i < expected.segments.size(); ++i) {
    EXPECT_EQ(expected.segments[i].anchor, actual.segments[i].anchor) << "segment " << i;
    EXPECT_EQ(expected.segments[i].in, actual.segments[i].in) << "segment " << i;
    EXPECT_EQ(expected.segments[i].out, actual.segments[i].out) << "segment " << i;
    EXPECT_EQ(expected.segments[i].isCorner, actual.segments[i].isCorner) << "segment " << i;
  }
  EXPECT_EQ(expected.isClosed, actual.isClosed);
  EXPECT_EQ(expected.isGuide, actual.isGuide);
  expectSameStyle(expected.style, actual.style);
  EXPECT_EQ(expected.opacity, actual.opacity);
  EXPECT_EQ(expected.blendMode, actual.blendMode);
  // Presence is compared first, so testing the expected mask alone is enough below. Two arts
  // without a mask pass.
  ASSERT_EQ(expected.opacityMask != nullptr, actual.opacityMask != nullptr);
  if (expected.opacityMask) expectSameArt(*expected.opacityMask, *actual.opacityMask, where + "/mask");
  expectSameEffects(expected.effects, actual.effects);
  EXPECT_EQ(*expected.render, *actual.render);
  EXPECT_EQ(expected.symbol, actual.symbol);
  EXPECT_EQ(*expected.symbolTransform, *actual.symbolTransform);
  EXPECT_EQ(expected.pluginName, actual.pluginName);
  EXPECT_EQ(expected.isPluginClipping, actual.isPluginClipping);
  // Image and text are compared for every kind of art, not just for images and text frames, so
  // data left on a path by mistake shows up as well.
  expectSameImage(*expected.image, *actual.image);
  expectSameText(*expected.text, *actual.text);
  ASSERT_EQ(expected.children.size(), actual.children.size());
  for (size_t i = 0; i < expected.children.size(); ++i) {
    expectSameArt(*expected.children[i], *actual.children[i], where + "/" + std::to_string(i));
  }
}

}  // namespace

void expectSameDocument(const model::Document& expected, const model::Document& actual) {
  EXPECT_EQ(expected.artboard, actual.artboard);
  ASSERT_EQ(expected.layers.size(), actual.layers.size());
  for (size_t i = 0; i < expected.layers.size(); ++i) {
    EXPECT_EQ(expected.layers[i].title, actual.layers[i].title);
    EXPECT_EQ(expected.layers[i].isVisible, actual.layers[i].isVisible);
    expectSameArt(*expected.layers[i].group, *actual.layers[i].group, "layer " + std::to_string(i));
  }
  ASSERT_EQ(expected.definitions.size(), actual.definitions.size());
  for (size_t i = 0; i < expected.definitions.size(); ++i) {
    EXPECT_EQ(expected.definitions[i].name, actual.definitions[i].name);
    EXPECT_EQ(expected.definitions[i].isSymbol, actual.definitions[i].isSymbol);
    // The prefix keeps the paths of definitions apart from those of layers, which would otherwise
    // both start with a bare number.
    expectSameArt(*expected.definitions[i].art, *actual.definitions[i].art, "definition " + std::to_string(i));
  }
  ASSERT_EQ(expected.gradients.size(), actual.gradients.size());
  for (size_t i = 0; i < expected.gradients.size(); ++i) {
    SCOPED_TRACE("gradient " + std::to_string(i));
    EXPECT_EQ(expected.gradients[i].name, actual.gradients[i].name);
    EXPECT_EQ(expected.gradients[i].type, actual.gradients[i].type);
    ASSERT_EQ(expected.gradients[i].stops.size(), actual.gradients[i].stops.size());
    for (size_t k = 0; k < expected.gradients[i].stops.size(); ++k) {
      const model::GradientStop& e = expected.gradients[i].stops[k];
      const model::GradientStop& a = actual.gradients[i].stops[k];
      EXPECT_EQ(e.rampPoint, a.rampPoint);
      EXPECT_EQ(e.midPoint, a.midPoint);
      expectSameColour(e.colour, a.colour);
      EXPECT_EQ(e.opacity, a.opacity);
    }
  }
  EXPECT_EQ(expected.pageFormat, actual.pageFormat);
  ASSERT_EQ(expected.customColours.size(), actual.customColours.size());
  for (size_t i = 0; i < expected.customColours.size(); ++i) {
    const model::CustomColour& e = expected.customColours[i];
    const model::CustomColour& a = actual.customColours[i];
    EXPECT_EQ(e.name, a.name);
    EXPECT_EQ(e.kind, a.kind);
    // All four values are compared whatever the kind, as for plain colours.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(e.values[k], a.values[k]) << "custom colour " << i << " value " << k;
  }
}

}  // namespace lumetra::json::testing
