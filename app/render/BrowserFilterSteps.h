// The steps in which the browser draws small filter effects, for pictures that must look as it does.
//
// Chromium filters on the device's pixels with two shortcuts that show on small icons: an offset
// moves by whole pixels (rounded), and a Gaussian blur is three box blurs of
// floor(deviation * 3 * sqrt(2 pi) / 4 + 0.5) pixels, one pixel, that is no blur at all, below a
// deviation of 0.8 pixels. librsvg offsets and blurs exactly, so a figure's inner shadow of a
// 0.2-unit offset and a 0.6-unit blur, which the browser draws as nothing at one pixel per unit,
// would darken every edge of the picture.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace lumetra::render {

// The source markup (as the importer writes it: elements by their local names) with the offsets
// and deviations of feOffset, feGaussianBlur and feDropShadow as the browser applies them at
// `pixelsX` by `pixelsY` device pixels per user unit. Filters whose primitives are in
// bounding-box units are left as they are, and markup without a change is returned as it came.
std::string withBrowserFilterSteps(const std::string& markup, double pixelsX, double pixelsY);

// Markup with `suffix` added to every id it defines and to every reference to one of them, in it
// (url(#id), href="#id") and in the attribute values `references` (a filter or mask value such as
// "url(#f1)"), which are changed in place. A stepped copy of a filter that objects drawn at other
// scales share keeps an id of its own this way, instead of one copy taking the place of the other.
std::string withIdSuffix(const std::string& markup, std::string_view suffix,
                         std::initializer_list<std::string*> references);

// The largest deviation, in pixels, that the browser's blur leaves unblurred.
inline constexpr double unblurredDeviation = 0.7978;

}  // namespace lumetra::render
