#pragma once
// The SVG file as an XML tree, with the source positions of its elements.

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/svg/document/Diagnostics.h"

namespace lumetra::svg {

struct XmlLimits {
  std::uintmax_t maxFileBytes = std::uintmax_t(512) << 20;
  std::size_t maxElements = 2'000'000;
  std::size_t maxDepth = 256;
};

class XmlFile {
 public:
  // Throws ImportError with the position of the first XML error. No DTD is
  // read and no entity beyond XML's five and character references expands.
  static std::unique_ptr<XmlFile> load(const std::filesystem::path& path, Diagnostics& diagnostics,
                                       const XmlLimits& limits = {});
  static std::unique_ptr<XmlFile> parse(std::string text, const std::filesystem::path& path, Diagnostics& diagnostics,
                                        const XmlLimits& limits = {});

  pugi::xml_node root() const { return document_.document_element(); }
  const std::filesystem::path& path() const { return path_; }
  SourceLocation locate(pugi::xml_node node) const;
  SourceLocation locateOffset(std::ptrdiff_t offset) const;
  std::size_t elementCount() const { return elementCount_; }

 private:
  XmlFile() = default;
  void checkStructure(const XmlLimits& limits, Diagnostics& diagnostics);

  std::filesystem::path path_;
  std::string text_;
  std::vector<std::size_t> lineStarts_;
  pugi::xml_document document_;
  std::size_t elementCount_ = 0;
};

// The element's name without an "svg:" prefix.
std::string_view localName(pugi::xml_node node);
// An element of another namespace (editor data such as sodipodi:namedview), which is not SVG.
bool isForeignElement(pugi::xml_node node);

// Visits root and every element below it in document order, without recursion: a deep tree must
// not exhaust the stack.
template <typename Visit>
void forEachElement(pugi::xml_node root, Visit visit) {
  std::vector<pugi::xml_node> stack{root};
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    visit(node);
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element) stack.push_back(child);
  }
}

}  // namespace lumetra::svg
