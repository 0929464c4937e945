#pragma once
// What every part of the importer shares while one document is converted.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/model/Document.h"
#include "app/model/FileAccess.h"
#include "app/svg/document/Diagnostics.h"
#include "app/svg/document/XmlFile.h"
#include "app/svg/geometry/Geometry.h"
#include "app/svg/geometry/PathGeometry.h"
#include "app/svg/style/ComputedStyle.h"
#include "app/svg/style/StyleCascade.h"

namespace lumetra::svg {

struct ImportLimits {
  // Elements converted, those that <use>, markers and patterns repeat included: a fixed
  // allowance plus a multiple of the file's own, so that reference bombs stop early.
  // The cap keeps memory bounded: a converted element costs about 1.4 kB with its share of the
  // page, so two million of them (from a 4 MB file of uses) needed 2.7 GB.
  static constexpr std::size_t maxElementBudget = 1'000'000;
  static std::size_t elementBudget(std::size_t fileElements) {
    return std::min<std::size_t>(maxElementBudget, 100'000 + 10 * fileElements);
  }
  std::size_t maxConvertedElements = maxElementBudget;
  // How many references (use, paint servers, clips, masks) may be followed one inside another.
  std::size_t maxReferenceDepth = 32;
  // Coordinates beyond this are not drawings but broken numbers.
  double maxCoordinate = 1e8;
  // One path of more segments, or one image of more pixels, is a broken or hostile file, not a
  // drawing: the path is cut there, the image left out.
  static constexpr std::size_t maxPathSegments = 1'000'000;
  static constexpr double maxImagePixels = 268'435'456.0;  // 16384 by 16384
};

struct ImportContext {
  ImportContext(const XmlFile& xml, Diagnostics& diagnostics, StyleCascade cascade, model::Document& document);

  const XmlFile& xml;
  Diagnostics& diagnostics;
  StyleCascade cascade;
  model::Document& document;
  ImportLimits limits;
  // Where image files may be read from; shared with the SVG images inside the document.
  model::FileAccess files;
  // What can show of the page, in its coordinates, with room around it: filter regions are cut
  // to it.
  Box pageArea;
  std::size_t convertedElements = 0;
  bool isOverBudget = false;
  // Elements being converted through references, innermost last: a cycle guard.
  std::vector<pugi::xml_node> referenceStack;
  // Shared definitions already made, by a key of what they were made from.
  std::map<std::string, int> gradientIndex;
  std::map<std::string, int> definitionIndex;
  int imageDepth = 0;    // SVG documents shown by <image> inside one another
  int generatedIds = 0;  // ids made up for markup the render service reads
  // Groups that only hold the fill and the stroke of one shape: where nothing wraps
  // them, their parts join the parent directly.
  std::unordered_set<const model::Art*> splitGroups;

  void warn(pugi::xml_node node, const std::string& message) const;
  // The element of that id, the first in document order where several have it.
  pugi::xml_node find(const std::string& id) const;
  // The element's style as the document tree gives it, for elements used out
  // of place (paint servers, clip paths, markers): its ancestors' cascade.
  const ComputedStyle& styleOf(pugi::xml_node node);
  // Counts one more converted element; false once the budget is spent.
  bool spendElement(pugi::xml_node node);

 private:
  // Made on the first look-up: a large drawing of plain shapes refers to nothing, and indexing
  // its tens of thousands of ids was a serial step of every import.
  void indexIds() const;
  mutable std::unordered_map<std::string, pugi::xml_node> ids_;
  mutable bool isIdIndexed_ = false;
  std::unordered_map<const void*, std::unique_ptr<ComputedStyle>> styleCache_;
};

// Guards one step into a referenced element; `isAllowed` is false for a cycle
// or a chain deeper than the limit (a warning is given).
class ReferenceGuard {
 public:
  ReferenceGuard(ImportContext& context, pugi::xml_node from, pugi::xml_node target);
  ~ReferenceGuard();
  ReferenceGuard(const ReferenceGuard&) = delete;
  ReferenceGuard& operator=(const ReferenceGuard&) = delete;
  bool isAllowed() const { return isAllowed_; }

 private:
  ImportContext& context_;
  bool isAllowed_ = false;
};

// The per-element state handed down the tree.
struct Scope {
  Matrix ctm;  // the element's parent user space to the root's
  const ComputedStyle* parentStyle = nullptr;
  double viewportWidth = 0, viewportHeight = 0;
  // Group opacity not yet applied: the host draws each object with its own
  // opacity and does not multiply nested groups, so it is pushed to the leaves.
  double opacity = 1;
  // Paint of the context element (the <use>, or the shape that shows a marker) for
  // context-fill and context-stroke, whose paint servers lie in that element's user space.
  const ComputedStyle* contextStyle = nullptr;
  Matrix contextCtm;
};

}  // namespace lumetra::svg
