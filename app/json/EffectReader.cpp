// Live effects and their parameters.
#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

// The JSON type alone picks the alternative, mirroring writeParameter. So 2 is a number while "2"
// stays a string, and null, booleans and arrays are refused.
model::EffectValue readParameter(const Value& value) {
  if (value.json().is_number()) return value.number();
  if (value.json().is_string()) return value.string();
  if (value.json().is_object()) return readColour(value);
  value.fail(std::string("an effect parameter is a number, a string or a colour object, found ") +
             value.json().type_name());
}

}  // namespace

// The name is required, whereas an effect without "parameters" keeps an empty list. Parameters are
// appended in the order members() gives them.
std::vector<model::LiveEffect> readEffects(const Value& value) {
  std::vector<model::LiveEffect> effects;
  for (const Value& element : value.elements()) {
    const Object object = element.object({"name", "parameters"});
    model::LiveEffect effect;
    effect.name = object.require("name").string();
    if (auto parameters = object.find("parameters")) {
      for (const auto& [key, parameter] : parameters->members()) {
        effect.parameters.emplace_back(key, readParameter(parameter));
      }
    }
    effects.push_back(std::move(effect));
  }
  return effects;
}

}  // namespace lumetra::json
