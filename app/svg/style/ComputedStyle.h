#pragma once
// The style properties of one element after cascade and inheritance.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/svg/paint/Paint.h"
#include "app/svg/style/Colour.h"
#include "app/svg/style/Length.h"
#include "app/svg/text/TextStyle.h"

namespace lumetra::svg {

enum class PaintLayer { Fill, Stroke, Markers };

struct ComputedStyle {
  // Inherited properties.
  Paint fill = Paint::black();
  double fillOpacity = 1;
  bool isFillEvenOdd = false;
  Paint stroke;
  Length strokeWidth{1, LengthUnit::None};
  double strokeOpacity = 1;
  int lineCap = 0;   // 0 butt, 1 round, 2 square
  int lineJoin = 0;  // 0 miter, 1 round, 2 bevel (arcs and miter-clip fall back to miter)
  double miterLimit = 4;
  std::vector<Length> dashArray;
  Length dashOffset;
  Rgba colour{0, 0, 0, 1};
  bool isVisible = true;
  double fontSize = 16;
  TextStyle text;
  bool isClipEvenOdd = false;
  std::string markerStart, markerMid, markerEnd;  // ids, empty for none
  std::array<PaintLayer, 3> paintOrder{PaintLayer::Fill, PaintLayer::Stroke, PaintLayer::Markers};

  // Properties that are not inherited.
  double opacity = 1;
  bool isDisplayed = true;
  std::string clipPath;  // ids, empty for none
  std::string mask;
  std::string filter;  // the property text, empty for none
  int blendMode = 0;   // the host's numbering, 0 normal
  Paint stopColour = Paint::black();
  double stopOpacity = 1;
  Paint floodColour = Paint::black();
  double floodOpacity = 1;
  bool isNonScalingStroke = false;
  bool isOverflowVisible = false;
  std::string maskType;    // "luminance" or "alpha"
  Paint backgroundColour;  // CSS; only the root's is drawn (browsers fill the viewport with it)

  // Resolves currentColor against this element's colour.
  Rgba resolve(const Paint& paint) const;
};

// Applies one declared value; false when the property is unknown or the value
// invalid, so that a lower-priority declaration stays in force. "inherit"
// copies the parent's value.
bool applyProperty(ComputedStyle& style, std::string_view name, std::string_view value, const ComputedStyle& parent);
// Whether the name is a property that may be written as an attribute.
bool isPresentationAttribute(std::string_view name);
// The style an element starts from before its own declarations: the inherited
// properties of its parent, the initial values of the others.
ComputedStyle inheritedFrom(const ComputedStyle& parent);

}  // namespace lumetra::svg
