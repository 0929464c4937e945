#include "app/render/BrowserFilterSteps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "app/render/SvgSyntax.h"

namespace lumetra::render {
namespace {

struct TagName {
  std::string_view local;  // without its prefix
  bool isClosing = false;
};

TagName tagName(std::string_view tag) {  // the tag after its '<'
  const bool isClosing = tag.starts_with('/');
  if (isClosing) tag.remove_prefix(1);
  std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/>"));
  if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) name = name.substr(colon + 1);
  return {name, isClosing};
}

// Where the value of a double-quoted attribute lies within the tag: {start, length}, or npos.
std::pair<std::size_t, std::size_t> attributeValue(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool isWhole = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n') &&
                         tag.substr(at + name.size(), 2) == "=\"";
    if (!isWhole) continue;
    const std::size_t start = at + name.size() + 2;
    const std::size_t end = tag.find('"', start);
    if (end == std::string_view::npos) break;
    return {start, end - start};
  }
  return {std::string_view::npos, 0};
}

std::vector<double> numbers(std::string_view text) {
  std::vector<double> out;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t' || text[at] == '\n'))
      ++at;
    if (at >= text.size()) break;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc{}) return {};
    out.push_back(value);
    at = static_cast<std::size_t>(end - text.data());
  }
  return out;
}

class Rewriter {
 public:
  Rewriter(std::string& tag, double pixelsX, double pixelsY) : tag_(tag), pixelsX_(pixelsX), pixelsY_(pixelsY) {}

  void offsets() {
    replace("dx", [&](double dx) { return std::round(dx * pixelsX_) / pixelsX_; });
    replace("dy", [&](double dy) { return std::round(dy * pixelsY_) / pixelsY_; });
  }

  void deviations() {
    const auto [start, length] = attributeValue(tag_, "stdDeviation");
    if (start == std::string_view::npos) return;
    std::vector<double> values = numbers(std::string_view(tag_).substr(start, length));
    if (values.empty() || values.size() > 2) return;
    if (values.size() == 1) values.push_back(values[0]);
    const bool isBlurredX = values[0] * pixelsX_ > unblurredDeviation;
    const bool isBlurredY = values[1] * pixelsY_ > unblurredDeviation;
    if (isBlurredX && isBlurredY) return;
    std::string text;
    svg::appendNumber(text, isBlurredX ? values[0] : 0);
    text += ' ';
    svg::appendNumber(text, isBlurredY ? values[1] : 0);
    tag_.replace(start, length, text);
  }

 private:
  template <class Step>
  void replace(std::string_view name, Step&& step) {
    const auto [start, length] = attributeValue(tag_, name);
    if (start == std::string_view::npos) return;
    const std::vector<double> values = numbers(std::string_view(tag_).substr(start, length));
    if (values.size() != 1) return;
    std::string text;
    svg::appendNumber(text, step(values[0]));
    tag_.replace(start, length, text);
  }

  std::string& tag_;
  double pixelsX_, pixelsY_;
};

}  // namespace

std::string withBrowserFilterSteps(std::string_view markup, double pixelsX, double pixelsY) {
  std::string out;
  out.reserve(markup.size());
  bool isInBoxUnits = false;
  std::size_t at = 0;
  while (at < markup.size()) {
    const std::size_t open = markup.find('<', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = markup.find('>', open);
    if (close == std::string_view::npos) break;
    out.append(markup.substr(at, open - at));
    std::string tag(markup.substr(open, close + 1 - open));
    const auto [name, isClosing] = tagName(markup.substr(open + 1, close - open));
    if (isClosing) {
      if (name == "filter") isInBoxUnits = false;
    } else if (name == "filter") {
      const auto [start, length] = attributeValue(tag, "primitiveUnits");
      isInBoxUnits =
          start != std::string_view::npos && std::string_view(tag).substr(start, length) == "objectBoundingBox";
    } else if (!isInBoxUnits && (name == "feOffset" || name == "feGaussianBlur" || name == "feDropShadow")) {
      Rewriter rewriter(tag, pixelsX, pixelsY);
      if (name != "feGaussianBlur") rewriter.offsets();
      if (name != "feOffset") rewriter.deviations();
    }
    out += tag;
    at = close + 1;
  }
  out.append(markup.substr(std::min(at, markup.size())));
  return out;
}

}  // namespace lumetra::render
