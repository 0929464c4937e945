// One canvas element of the page with the context variable that draws on it, and a mirror of
// that context's drawing state so only changed properties are written.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/AITypes.h"
#include "host/suites/PathStyleSuite.h"
#include "host/suites/PathSuite.h"

namespace CanvasExport {

struct DocumentResources;

struct State {
  double globalAlpha = 1.0;
  std::string fillStyle = "\"rgb(0, 0, 0)\"";
  std::string strokeStyle = "\"rgb(0, 0, 0)\"";
  double lineWidth = 1.0;
  int lineCap = 0;
  int lineJoin = 0;
  double miterLimit = 10.0;
  AIDashStyle lineDash;  // solid; written only where the page format draws dashes
  double fontSize = 10.0;
  std::string fontName = "sans-serif";
  std::string fontStyleName = "Regular";
  bool isProcessingSymbol = false;
  AIRealMatrix internalTransform;
};

class Canvas {
 public:
  static constexpr size_t maxBreadcrumb = 256;

  Canvas(std::string id, DocumentResources* owner);

  State& currentState() { return states_.back(); }
  const State& currentState() const { return states_.back(); }
  int stateDepth() const { return static_cast<int>(states_.size()); }
  // The state of level n, from 1 (the outermost) to stateDepth().
  const State& stateAt(int n) const { return states_.at(static_cast<size_t>(n - 1)); }
  // Writes one save or restore per level between the current depth and n.
  void setStateDepth(int n);

  // Reports whether an entry was added; the caller pops once per added entry.
  bool pushBreadcrumb(const std::string& name, int depth);
  void popBreadcrumb();

  void transformPoint(AIRealPoint& point) const;
  void transformPointWith(AIRealPoint& point, const AIRealMatrix& matrix) const;
  void transformRect(AIRealRect& rect) const;

  void writeElement() const;

  DocumentResources& resources() const { return *owner_; }

  std::string id;
  double width = 0.0;
  double height = 0.0;
  bool isHidden = false;
  std::string contextName;
  AIPathStyle pendingPathStyle;
  bool hasPendingPathStyle = false;
  // The outline being written is stroked with round or square caps, so a subpath that would
  // collapse to a point still paints its cap: it is written with the decimals that keep its length.
  bool keepsDots = false;
  // The outline text last written, with what it was made of: a shape drawn as its fill and then
  // its stroke writes the same outline twice in a row, and the second time is copied.
  struct Outline {
    std::vector<AIPathSegment> segments;
    bool isClosed = false;
    AIRealMatrix transform;
    int depth = -1;
    bool keepsDots = false;
    std::string text;
  };
  Outline lastOutline;
  std::vector<std::string> breadcrumb;
  // Layers of blended groups being drawn: contextName is the innermost one's context.
  int isolatedLayerCount = 0;

 private:
  std::vector<State> states_;
  DocumentResources* owner_;
};

class CanvasCollection {
 public:
  Canvas& add(const std::string& id, const std::string& contextName, DocumentResources* owner);
  void writeElements() const;
  size_t size() const { return canvases_.size(); }

 private:
  std::vector<std::unique_ptr<Canvas>> canvases_;
};

}  // namespace CanvasExport
