#include "app/render/BrowserFilterSteps.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "app/render/SvgSyntax.h"

namespace lumetra::render {
namespace {

// The plain numbers of a list, or nothing when any item is not one (units, percentages).
std::vector<double> numbers(std::string_view text) {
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
        offset(primitive.attribute("dx"), pixelsX_);
        offset(primitive.attribute("dy"), pixelsY_);
      }
      if (name == "feGaussianBlur" || name == "feDropShadow") deviations(primitive.attribute("stdDeviation"));
    }
  }

  // Whole device pixels, rounded.
  void offset(pugi::xml_attribute attribute, double pixels) {
    const std::vector<double> values = numbers(attribute.value());
    if (values.size() != 1) return;
    set(attribute, {std::round(values[0] * pixels) / pixels});
  }

  // No blur along an axis whose deviation is too small for the browser's box blurs.
  void deviations(pugi::xml_attribute attribute) {
    std::vector<double> values = numbers(attribute.value());
    if (values.empty() || values.size() > 2) return;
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
    if (text == attribute.value()) return;
    attribute.set_value(text.c_str());
    hasChanged_ = true;
  }

  double pixelsX_, pixelsY_;
  bool hasChanged_ = false;
};

}  // namespace

std::string withBrowserFilterSteps(const std::string& markup, double pixelsX, double pixelsY) {
  pugi::xml_document fragment;
  if (!fragment.load_buffer(markup.data(), markup.size(),
                            pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment))
    return markup;
  Rewriter rewriter(pixelsX, pixelsY);
  rewriter.filters(fragment);
  // Markup the steps leave alone is drawn from the very text it came as.
  if (!rewriter.hasChanged()) return markup;
  std::ostringstream out;
  fragment.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(out).str();
}

}  // namespace lumetra::render
