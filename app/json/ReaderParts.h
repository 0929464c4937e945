// The reader's pieces, one per feature, each reading one kind of JSON value into the model.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/json/FormatNames.h"
#include "app/json/JsonValue.h"
#include "app/model/Art.h"
#include "app/model/Paint.h"
#include "app/model/Text.h"

namespace lumetra::json {

// Gradient stops take plain colours only: a stop painted with a gradient or pattern means nothing.
enum class ColourUse { Paint, GradientStop };

model::Colour readColour(const Value& value, ColourUse use = ColourUse::Paint);
model::Stroke readStroke(const Value& value, bool& isStroked);
model::Gradient readGradient(const Value& value);
model::CustomColour readCustomColour(const Value& value);

std::unique_ptr<model::Art> readArt(const Value& value);
std::vector<model::Segment> readSegments(const Value& value);
std::vector<model::LiveEffect> readEffects(const Value& value);
model::Image readImage(const Value& value);
model::TextFrame readText(const Value& value);

template <class T, std::size_t N>
T readNamed(const Value& value, const std::array<NamedValue<T>, N>& table, const char* what) {
  const std::string name = value.string();
  if (auto named = valueNamed(table, name)) return *named;
  value.fail(std::string("unknown ") + what + " '" + name + "' (expected " + listOfNames(table) + ")");
}

}  // namespace lumetra::json
