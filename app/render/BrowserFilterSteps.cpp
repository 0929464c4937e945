/*
 * Parses a piece of SVG markup with pugixml, edits attributes in the tree and writes it back out.
 * One entry point walks down to the filters and replaces offsets and blur deviations through a
 * Rewriter, which remembers whether an attribute really changed. The other gathers the ids the
 * markup defines and only then renames definitions and references, since a reference may come
 * before the id it names. Both return markup that does not parse as it came.
 */
#include "app/render/BrowserFilterSteps.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/render/SvgSyntax.h"

namespace lumetra::render {
namespace {

// The plain numbers of a list, or nothing when any item is not one (units, percentages).
std::vector<double> numbers(std::string_view text) {
  // A unit fails on the round after its digits: "5px" gives 5, then the parse at "px" fails and
  // the 5 is dropped too. Separators are optional, so "1-2" reads as 1 and -2.
  std::vector<double> out;
  std::size_t at = 0;
  while (true) {
    at = text.find_first_not_of(" ,\t\r\n", at);
    if (at == std::string_view::npos) return out;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc{}) return {};
    out.push_back(value);
    at = static_cast<std::size_t>(end - text.data());
  }
}

class Rewriter {
 public:
  Rewriter(double pixelsX, double pixelsY) : pixelsX_(pixelsX), pixelsY_(pixelsY) {}

  bool hasChanged() const { return hasChanged_; }

  void filters(pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "filter") {
        // Without primitiveUnits the value is empty and the filter counts as user space, the SVG
        // default.
        if (std::string_view(child.attribute("primitiveUnits").value()) != "objectBoundingBox") primitives(child);
      } else {
        filters(child);
      }
    }
  }

 private:
  void primitives(pugi::xml_node filter) {
    for (pugi::xml_node primitive : filter.children()) {
      const std::string_view name = primitive.name();
      if (name == "feOffset" || name == "feDropShadow") {
        // An absent attribute reads as empty text, gives no numbers and is skipped, so none is
        // added.
        offset(primitive.attribute("dx"), pixelsX_);
        offset(primitive.attribute("dy"), pixelsY_);
      }
      if (name == "feGaussianBlur" || name == "feDropShadow") deviations(primitive.attribute("stdDeviation"));
    }
  }

  // Whole device pixels, rounded.
  void offset(pugi::xml_attribute attribute, double pixels) {
    // Rounds in device pixels, then converts back to user units: 0.7 at 2 pixels per unit is 1.4
    // pixels, rounds to 1 and is written as 0.5.
    const std::vector<double> values = numbers(attribute.value());
    if (values.size() != 1) return;
    set(attribute, {std::round(values[0] * pixels) / pixels});
  }

  // No blur along an axis whose deviation is too small for the browser's box blurs.
  void deviations(pugi::xml_attribute attribute) {
    std::vector<double> values = numbers(attribute.value());
    if (values.empty() || values.size() > 2) return;
    // One number stands for both axes, but each is judged at its own scale: 0.6 at 1 by 2 pixels
    // per unit is 0.6 and 1.2 pixels, so x becomes 0 and y keeps 0.6.
    if (values.size() == 1) values.push_back(values[0]);
    const bool isBlurredX = values[0] * pixelsX_ > unblurredDeviation;
    const bool isBlurredY = values[1] * pixelsY_ > unblurredDeviation;
    if (isBlurredX && isBlurredY) return;
    set(attribute, {isBlurredX ? values[0] : 0, isBlurredY ? values[1] : 0});
  }

  void set(pugi::xml_attribute attribute, std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
      if (!text.empty()) text += ' ';
      svg::appendNumber(text, value);
    }
    // Compares text, not numbers; only a difference sets the flag that makes
    // withBrowserFilterSteps write the tree out again.
    if (text == attribute.value()) return;
    attribute.set_value(text.c_str());
    hasChanged_ = true;
  }

  double pixelsX_, pixelsY_;
  bool hasChanged_ = false;
};

using IdSet = std::unordered_set<std::string_view>;

// The text with suffix after each url(#id) whose id is one of ids; quotes around the reference
// are kept.
std::string withSuffixedReferences(std::string_view text, const IdSet& ids, std::string_view suffix) {
  std::string out;
  // End of the part of text already copied to out. The first replacement moves it past zero, so
  // zero after the loop means nothing matched.
  std::size_t done = 0;
  for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at)) {
    at += 4;
    std::size_t start = text.find_first_not_of(" \t\r\n\"'", at);
    if (start == std::string_view::npos || text[start] != '#') continue;
    ++start;
    // A reference without a closing character runs to the end of the text: min turns npos into the
    // size.
    const std::size_t end = std::min(text.find_first_of(" \t\r\n\"')", start), text.size());
    if (ids.count(text.substr(start, end - start)) == 0) continue;
    out.append(text, done, end - done);
    out += suffix;
    done = end;
  }
  if (done == 0) return std::string(text);
  out.append(text, done);
  return out;
}

void collectIds(pugi::xml_node node, IdSet& ids) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (const char* id = child.attribute("id").value(); *id) ids.insert(id);
    collectIds(child, ids);
  }
}

void suffixIds(pugi::xml_node node, const IdSet& ids, std::string_view suffix) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    for (pugi::xml_attribute attribute : child.attributes()) {
      const std::string_view name = attribute.name(), value = attribute.value();
      std::string changed;
      if (name == "id" && ids.count(value) != 0) {
        changed = std::string(value) + std::string(suffix);
      } else if ((name == "href" || name == "xlink:href") && value.starts_with('#') &&
                 ids.count(value.substr(1)) != 0) {
        changed = std::string(value) + std::string(suffix);
      } else if (value.find("url(") != std::string_view::npos) {
        // Chosen by value, not by name, so filter, mask and style attributes are all reached.
        changed = withSuffixedReferences(value, ids, suffix);
        if (changed == value) continue;
      } else {
        continue;
      }
      attribute.set_value(changed.c_str());
    }
    suffixIds(child, ids, suffix);
  }
}

// parse_fragment accepts text or several elements at the top level; parse_ws_pcdata keeps text
// nodes of white space alone, which would otherwise be lost when the markup is written back.
constexpr unsigned fragmentParsing = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment;

std::string markupOf(const pugi::xml_document& fragment) {
  std::ostringstream out;
  fragment.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(out).str();
}

}  // namespace

std::string withIdSuffix(const std::string& markup, std::string_view suffix,
                         std::initializer_list<std::string*> references) {
  pugi::xml_document fragment;
  if (!fragment.load_buffer(markup.data(), markup.size(), fragmentParsing)) return markup;
  // The ids are views into the parsed text, which renaming replaces: keep copies.
  IdSet viewed;
  collectIds(fragment, viewed);
  // The set below holds views into these strings, so they must stay in place until the last
  // reference is rewritten.
  const std::vector<std::string> copies(viewed.begin(), viewed.end());
  const IdSet ids(copies.begin(), copies.end());
  suffixIds(fragment, ids, suffix);
  for (std::string* reference : references)
    *reference = withSuffixedReferences(*reference, ids, suffix);
  return markupOf(fragment);
}

std::string withBrowserFilterSteps(const std::string& markup, double pixelsX, double pixelsY) {
  pugi::xml_document fragment;
  if (!fragment.load_buffer(markup.data(), markup.size(), fragmentParsing)) return markup;
  Rewriter rewriter(pixelsX, pixelsY);
  rewriter.filters(fragment);
  // Markup the steps leave alone is drawn from the very text it came as.
  if (!rewriter.hasChanged()) return markup;
  return markupOf(fragment);
}

}  // namespace lumetra::render
