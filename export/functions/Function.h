// A script function of the page made from top-level layers: a draw function or an animation
// function. The six operations below are the ones the collection drives for both kinds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "export/functions/OptionReport.h"
#include "export/page/TextUtilities.h"
#include "host/AITypes.h"

namespace CanvasExport {

class Canvas;

enum class FunctionKind : int32_t { none = 0, draw = 1, animation = 2 };

class Function {
 public:
  virtual ~Function() = default;
  Function(const Function&) = delete;
  Function& operator=(const Function&) = delete;

  // One option of the layer name; keys the function does not know change nothing.
  virtual OptionReport parseOption(const std::string& key, const std::string& value) = 0;
  // Every key parseOption knows, for suggesting one in place of a mistyped key.
  virtual std::vector<std::string> optionKeys() const = 0;
  virtual void writeClockInit() = 0;
  virtual void writeTriggerHookup() = 0;
  virtual void writeClockStart() = 0;
  virtual void writeClockUpdate() = 0;
  virtual bool hasTriggers() const = 0;

  FunctionKind kind = FunctionKind::none;
  std::string name;
  std::string requestedName;  // the name the layer asked for; name can differ by a numeric suffix
  Canvas* canvas = nullptr;
  AIRealRect bounds = emptyBounds();
  bool hasOrigin = false;
  double translateH = 0.0;  // fraction of the width, 0 at the left edge
  double translateV = 0.0;  // fraction of the height, 0 at the top edge

 protected:
  explicit Function(FunctionKind functionKind) : kind(functionKind) {}
};

}  // namespace CanvasExport
