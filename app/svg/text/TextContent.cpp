#include "app/svg/text/TextContent.h"

#include <string>
#include <string_view>

#include "app/svg/document/ElementKinds.h"
#include "app/svg/style/Units.h"
#include "app/text/Utf8.h"

namespace lumetra::svg {

namespace {

bool isSpacePreservedBy(pugi::xml_node element, bool inherited) {
  const auto space = element.attribute("xml:space");
  return space ? std::string_view(space.value()) == "preserve" : inherited;
}

bool isSpacePreservedAt(pugi::xml_node element) {
  for (pugi::xml_node node = element; node; node = node.parent())
    if (const auto space = node.attribute("xml:space")) return std::string_view(space.value()) == "preserve";
  return false;
}

// What a child element takes from its parent: the text properties that are not inherited start
// over.
ComputedStyle inheritable(const ComputedStyle& parent) {
  ComputedStyle style = parent;
  style.text.baselineShift = 0;
  style.text.alignmentBaseline.reset();
  return style;
}

// Chromium sets a text of characters alone on its alignment baseline as on its dominant
// baseline; how it aligns spans of a line with each other is not drawn.
void applyAlignmentBaselines(TextContent& content) {
  for (TextSpan& span : content.spans) {
    const auto alignment = span.style.text.alignmentBaseline;
    if (!alignment || *alignment == Baseline::Alphabetic) continue;
    if (content.spans.size() == 1)
      span.style.text.dominantBaseline = *alignment;
    else
      span.style.text.hasUnsupportedBaseline = true;
  }
}

class Collector {
 public:
  Collector(ImportContext& context, TextContent& content) : context_(context), content_(content) {}

  void element(pugi::xml_node node, std::size_t span, bool isPreserved) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        characters(child.value(), span, isPreserved || content_.spans[span].style.text.isSpacePreserved);
      } else if (child.type() == pugi::node_element) {
        childElement(child, span, isPreserved);
      }
    }
  }

 private:
  void childElement(pugi::xml_node child, std::size_t span, bool isPreserved) {
    const std::string_view name = localName(child);
    const bool isPath = name == "textPath";
    if (name == "tspan" || name == "a" || (isPath && !content_.spans[span].path)) {
      if (!context_.spendElement(child)) return;
      ComputedStyle style = context_.cascade.compute(child, inheritable(content_.spans[span].style));
      // Not rendered, and takes no room.
      if (!style.isDisplayed) return;
      const std::size_t inner = content_.spans.size();
      const auto path = isPath ? std::optional<std::size_t>(inner) : content_.spans[span].path;
      content_.spans.push_back({child, std::move(style), content_.characters.size(), 0, span, path, 0});
      element(child, inner, isSpacePreservedBy(child, isPreserved));
      content_.spans[inner].end = content_.characters.size();
    } else if (!isDescriptive(name) && !isAnimation(name) && !isForeignElement(child)) {
      context_.warn(child, "<" + std::string(name) + "> inside text is not supported; left out");
    }
  }

  // Line breaks and tabs are blanks; outside preserved space, a blank after a blank and the
  // blanks that start the text are dropped (those that end it, at the end).
  void characters(std::string_view utf8, std::size_t span, bool isPreserved) {
    for (const text::CodePoint& point : text::decodeUtf8(utf8)) {
      char32_t value = point.value;
      if (value == '\n' || value == '\r' || value == '\t') value = ' ';
      if (value == ' ' && !isPreserved) {
        const auto& list = content_.characters;
        if (list.empty() || list.back().value == ' ') continue;
      }
      content_.characters.push_back({value, span, {}, {}, 0, 0, 0});
    }
  }

  ImportContext& context_;
  TextContent& content_;
};

std::vector<double> lengthList(pugi::xml_node element, const char* name, Axis axis, const UnitFrame& frame) {
  std::vector<double> values;
  const std::string_view text = element.attribute(name).value();
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find_first_of(", \t\n\r", pos), text.size());
    if (end > pos) {
      const std::string token(text.substr(pos, end - pos));
      if (!parseLength(token)) return values;
      values.push_back(lengthValue(token.c_str(), 0, axis, frame));
    }
    pos = end + 1;
  }
  return values;
}

std::vector<double> numberList(pugi::xml_node element, const char* name) {
  return lengthList(element, name, Axis::X, UnitFrame{});
}

// Each element's lists give its own characters, in order; an inner element's lists, applied
// later, take the place of its ancestors' for its characters. rotate's last value goes on.
void applyPositions(TextContent& content, const Scope& scope) {
  for (const TextSpan& span : content.spans) {
    const UnitFrame frame{false, scope.viewportWidth, scope.viewportHeight, span.style.fontSize};
    const std::size_t count = span.end - span.first;
    const auto x = lengthList(span.element, "x", Axis::X, frame);
    const auto y = lengthList(span.element, "y", Axis::Y, frame);
    const auto dx = lengthList(span.element, "dx", Axis::X, frame);
    const auto dy = lengthList(span.element, "dy", Axis::Y, frame);
    const auto rotate = numberList(span.element, "rotate");
    for (std::size_t i = 0; i < count; ++i) {
      TextCharacter& c = content.characters[span.first + i];
      if (i < x.size()) c.x = x[i];
      if (i < y.size()) c.y = y[i];
      if (i < dx.size()) c.dx = dx[i];
      if (i < dy.size()) c.dy = dy[i];
      if (!rotate.empty()) c.rotate = rotate[std::min(i, rotate.size() - 1)];
    }
  }
}

}  // namespace

TextContent collectTextContent(ImportContext& context, pugi::xml_node text, const ComputedStyle& style,
                               const Scope& scope) {
  TextContent content;
  content.spans.push_back({text, style, 0, 0, 0, std::nullopt, 0});
  const bool isPreserved = isSpacePreservedAt(text);
  Collector(context, content).element(text, 0, isPreserved);
  auto& characters = content.characters;
  while (!characters.empty() && characters.back().value == ' ' &&
         !(isPreserved || content.spans[characters.back().span].style.text.isSpacePreserved))
    characters.pop_back();
  for (TextSpan& span : content.spans) {
    span.end = std::min(span.end, characters.size());
    span.first = std::min(span.first, span.end);
  }
  content.spans[0].end = characters.size();
  applyAlignmentBaselines(content);
  applyPositions(content, scope);
  return content;
}

double spanOpacity(const TextContent& content, std::size_t span) {
  double opacity = 1;
  // Spans come in document order, so an enclosing span has the lower index; the text is span 0.
  for (std::size_t s = span; s != 0; s = content.spans[s].parent)
    opacity *= content.spans[s].style.opacity;
  return opacity;
}

}  // namespace lumetra::svg
