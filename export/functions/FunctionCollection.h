// Every script function of one export, in creation order: which layers share a draw function,
// unique names, binding draw functions to motion paths, resolving trigger sources, and the
// script sections that belong to the functions as a whole.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "export/functions/AnimationFunction.h"
#include "export/functions/DrawFunction.h"
#include "export/functions/Function.h"

namespace CanvasExport {

class FunctionCollection {
 public:
  // Both return the function the layer now belongs to.
  DrawFunction& addDrawFunction(const std::string& name);
  AnimationFunction& addAnimationFunction(const std::string& name);

  void linkAnimations();
  void resolveTriggers();

  void writeAnimations(const AIRealRect& documentBounds);
  void writeInitSection();
  void writeStartSection();
  void writeUpdateSection();
  void writeFrameCalls(const AIRealRect& documentBounds);
  void writeDrawFunctionBodies(const AIRealRect& documentBounds);
  void writeFunctionList() const;

  bool hasDrawAnimations() const;
  bool hasTriggers() const;

  // The last function of that name and kind; kind none matches both. Null when there is none.
  Function* findFunction(const std::string& name, FunctionKind kind) const;
  struct DrawLookup {
    DrawFunction* function = nullptr;
    bool isLatest = false;  // no other draw function came after it
  };
  // By name or requested name, searching from the end among draw functions.
  DrawLookup findDrawFunction(const std::string& name) const;
  std::string makeUniqueName(const std::string& name) const;
  // The function a user names in a trigger or an animation option: the text is read as a layer's
  // function name is, and matched to names and requested names, exactly first, then without
  // regard to case. Null when there is none.
  Function* findByUserName(const std::string& text, FunctionKind kind) const;
  // The function name nearest to a mistyped one, or empty.
  std::string nearestName(const std::string& text) const;
  // Resolves a parsed trigger's source; returns why it cannot be resolved, or empty.
  std::string resolveTrigger(Trigger& trigger) const;

  // Calls action on every function of the class Kind, in list order.
  template <class Kind>
  void forEach(auto&& action) const {
    for (const auto& function : functions) {
      if (auto* typed = dynamic_cast<Kind*>(function.get())) action(*typed);
    }
  }

  int32_t nextAnimationIndex = 0;
  bool hasAnimationFunctions = false;
  bool hasDrawFunctions = false;
  std::vector<std::unique_ptr<Function>> functions;
};

}  // namespace CanvasExport
