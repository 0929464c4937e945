// Host handles are model objects seen through opaque pointer types; host matrices are model
// matrices in the host's record.
#pragma once
#include "app/model/Document.h"
#include "host/AITypes.h"

namespace lumetra::host {

inline AIRealMatrix toHost(const model::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
inline model::Matrix toModel(const AIRealMatrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

inline model::Art* toArt(AIArtHandle handle) { return reinterpret_cast<model::Art*>(handle); }
inline AIArtHandle toHandle(const model::Art* art) {
  return reinterpret_cast<AIArtHandle>(const_cast<model::Art*>(art));
}
inline model::Layer* toLayer(AILayerHandle handle) { return reinterpret_cast<model::Layer*>(handle); }
inline AILayerHandle toHandle(const model::Layer* layer) {
  return reinterpret_cast<AILayerHandle>(const_cast<model::Layer*>(layer));
}
inline model::Definition* toDefinition(AIPatternHandle handle) { return reinterpret_cast<model::Definition*>(handle); }
inline AIPatternHandle toPatternHandle(const model::Definition* definition) {
  return reinterpret_cast<AIPatternHandle>(const_cast<model::Definition*>(definition));
}
inline model::Gradient* toGradient(AIGradientHandle handle) { return reinterpret_cast<model::Gradient*>(handle); }
inline AIGradientHandle toGradientHandle(const model::Gradient* gradient) {
  return reinterpret_cast<AIGradientHandle>(const_cast<model::Gradient*>(gradient));
}
inline model::CustomColour* toCustomColour(AICustomColorHandle handle) {
  return reinterpret_cast<model::CustomColour*>(handle);
}
inline AICustomColorHandle toCustomColourHandle(const model::CustomColour* colour) {
  return reinterpret_cast<AICustomColorHandle>(const_cast<model::CustomColour*>(colour));
}

}  // namespace lumetra::host
