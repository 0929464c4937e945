/*
 * Keeps the functions of one export in a single list, hands layers the function they belong to,
 * and ties the functions together by name. While layers are read, the add methods fill the list
 * and give each function a name unique among both kinds. Once it is complete, linkAnimations and
 * resolveTriggers turn the names users typed into pointers and script names, which the writing
 * methods then rely on. Searches run from the end of the list, so the newest match wins.
 */
#include "export/functions/FunctionCollection.h"

#include <algorithm>
#include <array>
#include <functional>

#include "export/functions/ScriptNames.h"
#include "export/page/TextUtilities.h"

namespace CanvasExport {

// Reuses a function only when no other drawing came after it, because frame calls follow list
// order and merging further back would change what covers what. Layers A, B, A give the functions
// A, B and A1; a further A then joins A1, found by its requested name.
DrawFunction& FunctionCollection::addDrawFunction(const std::string& name) {
  const DrawLookup found = findDrawFunction(name);
  if (found.function && found.isLatest) return *found.function;
  auto function = std::make_unique<DrawFunction>();
  function->requestedName = name;
  function->name = makeUniqueName(name);
  // The reference stays valid as the list grows, since the list moves the owning pointers and not
  // the functions themselves.
  DrawFunction& added = *function;
  functions.push_back(std::move(function));
  hasDrawFunctions = true;
  return added;
}

// Makes a new function each time, even for a repeated name. The index counts motion paths only,
// from 0, and so matches the function's place in the script's animations array.
AnimationFunction& FunctionCollection::addAnimationFunction(const std::string& name) {
  auto function = std::make_unique<AnimationFunction>();
  function->requestedName = name;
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
    // A motion path between two drawings is passed over without clearing isLatest, so it does not
    // stop layers from sharing a function.
    if ((*it)->kind != FunctionKind::draw) continue;
    auto& function = static_cast<DrawFunction&>(**it);
    if (function.name == name || function.requestedName == name) return {&function, isLatest};
    isLatest = false;
  }
  return {};
}

// Looks through both kinds, as both become functions of the same script. With "path" and "path1"
// taken, the result is "path2"; a numbered name that is reserved is passed over too.
std::string FunctionCollection::makeUniqueName(const std::string& name) const {
  if (!findFunction(name, FunctionKind::none)) return name;
  for (unsigned number = 1;; ++number) {
    std::string candidate = name + std::to_string(number);
    if (!findFunction(candidate, FunctionKind::none) && !isReservedName(candidate)) return candidate;
  }
}

Function* FunctionCollection::findByUserName(const std::string& text, FunctionKind kind) const {
  const std::string wanted = functionNameFor(text);
  const auto lowered = [](std::string name) {
    toLowerAscii(name);
    return name;
  };
  // Exact names first (for draw functions the requested name too, as layers that share a name
  // share a function), so that motion paths 'path' and 'path1' stay apart; then the name the layer
  // asked for; then either without regard to case.
  const std::array<std::function<bool(const Function&)>, 4> tests{
      [&](const Function& f) {
        return f.name == wanted || (f.kind == FunctionKind::draw && f.requestedName == wanted);
      },
      [&](const Function& f) { return f.requestedName == wanted; },
      [&](const Function& f) { return lowered(f.name) == lowered(wanted); },
      [&](const Function& f) { return lowered(f.requestedName) == lowered(wanted); },
  };
  // Each test goes through the whole list before the next, looser one begins. With "path" followed
  // by "Path", the text "path" finds the first by its exact name although the other is nearer the
  // end.
  for (const auto& test : tests) {
    for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
      if ((kind == FunctionKind::none || (*it)->kind == kind) && test(**it)) return it->get();
    }
  }
  return nullptr;
}

std::string FunctionCollection::nearestName(const std::string& text) const {
  std::vector<std::string> names;
  for (const auto& function : functions)
    names.push_back(function->name);
  return nearestWord(functionNameFor(text), names);
}

// Run this after the last function is added and before frame calls are written. A name that
// matches no motion path leaves the pointer null, and the drawing is then placed as if it had no
// path. The cast holds because the search is limited to the animation kind.
void FunctionCollection::linkAnimations() {
  forEach<DrawFunction>([this](DrawFunction& draw) {
    if (draw.animationName.empty()) return;
    draw.animation = static_cast<AnimationFunction*>(findByUserName(draw.animationName, FunctionKind::animation));
  });
}

// A draw function's clocks in the order rotate, scale, alpha; an animation function's path clock.
void FunctionCollection::resolveTriggers() {
  // The reason returned for a failure is not used here; the outcome stays in each trigger's valid
  // flag.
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
// as source needs the word of one of its three clocks, and that clock must run, or the page would
// subscribe to a clock it never creates.
std::string FunctionCollection::resolveTrigger(Trigger& trigger) const {
  const std::string source = trigger.sourceObject;
  // Cleared first, so that each early return below leaves the trigger invalid.
  trigger.valid = false;
  // Motion paths are tried before drawings, so one that matches even without regard to case hides
  // a drawing of the same name.
  if (auto* animation = static_cast<AnimationFunction*>(findByUserName(source, FunctionKind::animation))) {
    if (!trigger.sourceClock.empty()) {
      return "\"" + animation->name + "\" is a motion path: name it without a clock word, as in \"" + source + "-" +
             trigger.sourceEvent + "\"";
    }
    if (!animation->pathClock.runs())
      return "the pathClock of \"" + animation->name + "\" does not run (it has no direction)";
    // Success overwrites the user's words with script names, so resolve a trigger once: a second
    // pass would meet "rotateClock", for example, where it expects "rotate" or "r".
    trigger.valid = true;
    trigger.sourceClock = animation->pathClock.name;
    trigger.sourceObject = animation->ownerExpression();
    return {};
  }
  auto* draw = static_cast<DrawFunction*>(findByUserName(source, FunctionKind::draw));
  if (draw == nullptr) {
    const std::string nearest = nearestName(source);
    return "no layer's function is called \"" + functionNameFor(source) + "\"" +
           (nearest.empty() ? "" : " (did you mean \"" + nearest + "\"?)");
  }
  const std::string& word = trigger.sourceClock;
  const AnimationClock* clock = nullptr;
  if (word == "rotate" || word == "r") clock = &draw->rotateClock;
  if (word == "scale" || word == "s") clock = &draw->scaleClock;
  if (word == "alpha" || word == "a") clock = &draw->alphaClock;
  if (clock == nullptr) {
    return "\"" + draw->name + "\" is a drawing: name its clock, as in \"" + source + "-rotate-" + trigger.sourceEvent +
           "\" (rotate, scale or alpha)";
  }
  if (!clock->runs()) return "the " + clock->name + " of \"" + draw->name + "\" does not run (it has no direction)";
  trigger.valid = true;
  trigger.sourceClock = clock->name;
  trigger.sourceObject = draw->name;
  return {};
}

// Also true for a drawing that only follows a path's orientation, as its angle needs the same
// setup section.
bool FunctionCollection::hasDrawAnimations() const {
  bool isAnimated = false;
  forEach<DrawFunction>([&](const DrawFunction& draw) { isAnimated = isAnimated || draw.hasAnimation(); });
  return hasDrawFunctions && isAnimated;
}

bool FunctionCollection::hasTriggers() const {
  return std::any_of(functions.begin(), functions.end(), [](const auto& function) { return function->hasTriggers(); });
}

}  // namespace CanvasExport
