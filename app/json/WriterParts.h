// The writer's pieces, mirroring the reader's: each turns one part of the model into JSON,
// leaving out what equals the model's default.
#pragma once
#include <string>

#include "app/json/JsonText.h"
#include "app/model/Art.h"
#include "app/model/Paint.h"
#include "app/model/Text.h"

namespace lumetra::json {

Json toJson(model::Point point);
Json toJson(const model::Matrix& matrix);

template <class T>
Json toJson(const T& value) {
  return Json(value);
}
template <class T>
void putUnlessDefault(Json& object, const char* key, const T& value, const T& fallback) {
  if (!(value == fallback)) object[key] = toJson(value);
}

// Paint: a None colour is the text "none"; where text means something else (effect parameters)
// it is the object form {"none": true}.
enum class NoneForm { Text, Object };
Json writeColour(const model::Colour& colour, NoneForm none = NoneForm::Text);
Json writeStroke(const model::Stroke& stroke, bool isStroked);
Json writeGradient(const model::Gradient& gradient);
Json writeCustomColour(const model::CustomColour& custom);

// withChildren: whether the art's children go under "children" (layer and definition groups list
// them under "art" instead).
Json writeArt(const model::Art& art, bool withChildren = true);
Json writeEffects(const std::vector<model::LiveEffect>& effects);
Json writeImage(const model::Image& image);
Json writeText(const model::TextFrame& frame);

// Two-space indented text that keeps short arrays and objects (points, colours) on one line.
std::string layoutJson(const Json& value);

}  // namespace lumetra::json
