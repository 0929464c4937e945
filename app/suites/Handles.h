// Host handles are model objects seen through opaque pointer types; host matrices are model
// matrices in the host's record.
#pragma once
#include <cstdint>

#include "app/model/Document.h"
#include "app/suites/HostContext.h"
#include "host/AITypes.h"

namespace lumetra::suites {

inline AIRealMatrix toHost(const model::Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
inline model::Matrix toModel(const AIRealMatrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline model::Art* toArt(AIArtHandle handle) {
  return reinterpret_cast<model::Art*>(handle);
}
inline AIArtHandle toHandle(const model::Art* art) {
  return reinterpret_cast<AIArtHandle>(const_cast<model::Art*>(art));
}
inline model::Layer* toLayer(AILayerHandle handle) {
  return reinterpret_cast<model::Layer*>(handle);
}
inline AILayerHandle toHandle(const model::Layer* layer) {
  return reinterpret_cast<AILayerHandle>(const_cast<model::Layer*>(layer));
}
// Pattern handles are definition numbers (index + 1) rather than addresses: the debug page prints
// them, and it should read the same from one run to the next.
inline AIPatternHandle toPatternHandle(size_t definitionIndex) {
  return reinterpret_cast<AIPatternHandle>(static_cast<std::uintptr_t>(definitionIndex) + 1);
}
inline model::Definition* toDefinition(AIPatternHandle handle) {
  return &hostContext().document->definitions[reinterpret_cast<std::uintptr_t>(handle) - 1];
}
inline model::Gradient* toGradient(AIGradientHandle handle) {
  return reinterpret_cast<model::Gradient*>(handle);
}
inline AIGradientHandle toGradientHandle(const model::Gradient* gradient) {
  return reinterpret_cast<AIGradientHandle>(const_cast<model::Gradient*>(gradient));
}
inline model::CustomColour* toCustomColour(AICustomColorHandle handle) {
  return reinterpret_cast<model::CustomColour*>(handle);
}
inline AICustomColorHandle toCustomColourHandle(const model::CustomColour* colour) {
  return reinterpret_cast<AICustomColorHandle>(const_cast<model::CustomColour*>(colour));
}

}  // namespace lumetra::suites
