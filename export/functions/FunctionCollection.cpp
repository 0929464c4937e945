#include "export/functions/FunctionCollection.h"

#include <algorithm>

namespace CanvasExport {

DrawFunction& FunctionCollection::addDrawFunction(const std::string& name) {
  const DrawLookup found = findDrawFunction(name);
  if (found.function && found.isLatest) return *found.function;
  auto function = std::make_unique<DrawFunction>();
  function->requestedName = name;
  function->name = makeUniqueName(name);
  DrawFunction& added = *function;
  functions.push_back(std::move(function));
  hasDrawFunctions = true;
  return added;
}

AnimationFunction& FunctionCollection::addAnimationFunction(const std::string& name) {
  auto function = std::make_unique<AnimationFunction>();
  function->name = makeUniqueName(name);
  function->index = nextAnimationIndex++;
  AnimationFunction& added = *function;
  functions.push_back(std::move(function));
  hasAnimationFunctions = true;
  return added;
}

Function* FunctionCollection::findFunction(const std::string& name, FunctionKind kind) const {
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
    if ((*it)->name == name && (kind == FunctionKind::none || (*it)->kind == kind)) return it->get();
  }
  return nullptr;
}

FunctionCollection::DrawLookup FunctionCollection::findDrawFunction(const std::string& name) const {
  bool isLatest = true;
  for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
    if ((*it)->kind != FunctionKind::draw) continue;
    auto& function = static_cast<DrawFunction&>(**it);
    if (function.name == name || function.requestedName == name) return {&function, isLatest};
    isLatest = false;
  }
  return {};
}

std::string FunctionCollection::makeUniqueName(const std::string& name) const {
  if (!findFunction(name, FunctionKind::none)) return name;
  for (unsigned number = 1;; ++number) {
    std::string candidate = name + std::to_string(number);
    if (!findFunction(candidate, FunctionKind::none)) return candidate;
  }
}

void FunctionCollection::linkAnimations() {
  forEach<DrawFunction>([this](DrawFunction& draw) {
    if (draw.animationName.empty()) return;
    draw.animation = static_cast<AnimationFunction*>(findFunction(draw.animationName, FunctionKind::animation));
  });
}

// A draw function's clocks in the order rotate, scale, alpha; an animation function's path clock.
void FunctionCollection::resolveTriggers() {
  for (const auto& function : functions) {
    auto resolveAll = [this](AnimationClock& clock) {
      for (Trigger& trigger : clock.triggers)
        resolveTrigger(trigger);
    };
    if (auto* draw = dynamic_cast<DrawFunction*>(function.get())) {
      resolveAll(draw->rotateClock);
      resolveAll(draw->scaleClock);
      resolveAll(draw->alphaClock);
    } else if (auto* animation = dynamic_cast<AnimationFunction*>(function.get())) {
      resolveAll(animation->pathClock);
    }
  }
}

// An animation function as source means its path clock, and takes no clock word; a draw function
// as source needs the word of one of its three clocks.
void FunctionCollection::resolveTrigger(Trigger& trigger) const {
  if (auto* animation = static_cast<AnimationFunction*>(findFunction(trigger.sourceObject, FunctionKind::animation))) {
    trigger.valid = trigger.sourceClock.empty();
    if (trigger.valid) {
      trigger.sourceClock = animation->pathClock.name;
      trigger.sourceObject = animation->ownerExpression();
    }
    return;
  }
  const DrawLookup found = findDrawFunction(trigger.sourceObject);
  if (!found.function) {
    trigger.valid = false;
    return;
  }
  const std::string& word = trigger.sourceClock;
  const AnimationClock* clock = nullptr;
  if (word == "rotate" || word == "r") clock = &found.function->rotateClock;
  if (word == "scale" || word == "s") clock = &found.function->scaleClock;
  if (word == "alpha" || word == "a") clock = &found.function->alphaClock;
  trigger.valid = clock != nullptr;
  if (trigger.valid) {
    trigger.sourceClock = clock->name;
    trigger.sourceObject = found.function->name;
  }
}

bool FunctionCollection::hasDrawAnimations() const {
  bool isAnimated = false;
  forEach<DrawFunction>([&](const DrawFunction& draw) { isAnimated = isAnimated || draw.hasAnimation(); });
  return hasDrawFunctions && isAnimated;
}

bool FunctionCollection::hasTriggers() const {
  return std::any_of(functions.begin(), functions.end(), [](const auto& function) { return function->hasTriggers(); });
}

}  // namespace CanvasExport
