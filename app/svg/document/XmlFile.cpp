#include "app/svg/document/XmlFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/svg/document/Gzip.h"
#include "app/svg/document/ImportError.h"

namespace lumetra::svg {

namespace {

std::string readFile(const std::filesystem::path& path, const XmlLimits& limits) {
  const SourceLocation where{path.string()};
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ImportError(where, "cannot read the file: " + error.message());
  if (size > limits.maxFileBytes)
    throw ImportError(where, "the file is larger than " + std::to_string(limits.maxFileBytes >> 20) + " MB");
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw ImportError(where, "cannot open the file");
  std::string text(static_cast<std::size_t>(size), '\0');
  stream.read(text.data(), static_cast<std::streamsize>(size));
  text.resize(static_cast<std::size_t>(stream.gcount()));
  return text;
}

}  // namespace

std::string_view localName(pugi::xml_node node) {
  std::string_view name = node.name();
  if (name.starts_with("svg:")) name.remove_prefix(4);
  return name;
}

bool isForeignElement(pugi::xml_node node) {
  const std::string_view name = node.name();
  return name.find(':') != std::string_view::npos && !name.starts_with("svg:");
}

std::unique_ptr<XmlFile> XmlFile::load(const std::filesystem::path& path, Diagnostics& diagnostics,
                                       const XmlLimits& limits) {
  return parse(readFile(path, limits), path, diagnostics, limits);
}

std::unique_ptr<XmlFile> XmlFile::parse(std::string text, const std::filesystem::path& path, Diagnostics& diagnostics,
                                        const XmlLimits& limits) {
  // A compressed drawing (.svgz) is read as the SVG it holds, within the same size limit.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (isGzip(bytes)) {
    auto inflated = inflateGzip(bytes, std::size_t(limits.maxFileBytes));
    if (!inflated)
      throw ImportError({path.string()}, "the compressed file is corrupt, cut short or larger than " +
                                             std::to_string(limits.maxFileBytes >> 20) + " MB inflated");
    text = std::move(*inflated);
  }
  std::unique_ptr<XmlFile> file(new XmlFile);
  file->path_ = path;
  file->text_ = std::move(text);
  file->lineStarts_.push_back(0);
  const char* begin = file->text_.data();
  const char* end = begin + file->text_.size();
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))); ++p)
    file->lineStarts_.push_back(std::size_t(p - begin) + 1);

  // The DOCTYPE is kept as a node (so its entity declarations can be reported)
  // but never interpreted: pugixml has no DTD processing at all.
  // Blanks between the tspans of a text are text; elsewhere they are skipped by node type.
  const unsigned options = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata;
  // Parsed in place: the text is kept for source positions anyway, and a second copy would
  // double the memory a large drawing takes.
  const auto result = file->document_.load_buffer_inplace(file->text_.data(), file->text_.size(), options);
  if (!result) throw ImportError(file->locateOffset(result.offset), result.description());
  file->checkStructure(limits, diagnostics);
  return file;
}

void XmlFile::checkStructure(const XmlLimits& limits, Diagnostics& diagnostics) {
  const pugi::xml_node top = root();
  if (!top || localName(top) != "svg")
    throw ImportError(top ? locate(top) : SourceLocation{path_.string()}, "the document element is not <svg>");
  for (pugi::xml_node node = document_.first_child(); node; node = node.next_sibling())
    if (node.type() == pugi::node_doctype && std::string_view(node.value()).find("<!ENTITY") != std::string_view::npos)
      diagnostics.warn(locate(node), "entity declarations in the DOCTYPE are ignored");

  // Iterative walk: the limits must hold before any recursive pass sees the tree.
  std::size_t elements = 0;
  std::vector<pugi::xml_node> stack{top};
  std::vector<std::size_t> depths{1};
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    const std::size_t depth = depths.back();
    stack.pop_back();
    depths.pop_back();
    if (++elements > limits.maxElements)
      throw ImportError(locate(node), "more than " + std::to_string(limits.maxElements) + " elements");
    if (depth > limits.maxDepth)
      throw ImportError(locate(node), "elements nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) {
        stack.push_back(child);
        depths.push_back(depth + 1);
      }
  }
  elementCount_ = elements;
}

SourceLocation XmlFile::locate(pugi::xml_node node) const {
  // pugixml points at the element's name; people look for its '<'.
  const std::ptrdiff_t offset = node.offset_debug();
  return locateOffset(node.type() == pugi::node_element && offset > 0 ? offset - 1 : offset);
}

SourceLocation XmlFile::locateOffset(std::ptrdiff_t offset) const {
  SourceLocation location{path_.string()};
  if (offset < 0 || static_cast<std::size_t>(offset) > text_.size()) return location;
  const auto position = static_cast<std::size_t>(offset);
  const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
  const std::size_t lineStart = *(next - 1);
  location.line = int(next - lineStarts_.begin());
  // Columns count characters: UTF-8 continuation bytes do not start one.
  int column = 1;
  for (std::size_t i = lineStart; i < position; ++i)
    if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++column;
  location.column = column;
  return location;
}

}  // namespace lumetra::svg
