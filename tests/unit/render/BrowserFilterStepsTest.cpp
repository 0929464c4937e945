// Filter offsets and blurs as the browser applies them on the device's pixels.
#include <gtest/gtest.h>

#include "app/render/BrowserFilterSteps.h"

namespace lumetra::render {
namespace {

TEST(BrowserFilterSteps, OffsetsMoveByWholePixelsAndSmallBlursAreNone) {
  struct Case {
    const char* markup;
    double pixels;
    const char* expected;
  };
  const Case cases[] = {
      // A figure's inner shadow at one pixel per unit: no offset, no blur.
      {R"(<filter id="f"><feOffset dx=".2" dy="-.15"/><feGaussianBlur stdDeviation=".625"/></filter>)", 1,
       R"(<filter id="f"><feOffset dx="0" dy="0"/><feGaussianBlur stdDeviation="0 0"/></filter>)"},
      // At two pixels per unit the blur is 1.25 pixels and stays; 0.6 pixels of offset round to 1.
      {R"(<filter id="f"><feOffset dx=".3" dy=".2"/><feGaussianBlur stdDeviation=".625"/></filter>)", 2,
       R"(<filter id="f"><feOffset dx="0.5" dy="0"/><feGaussianBlur stdDeviation=".625"/></filter>)"},
      // Each axis on its own; a drop shadow has both steps.
      {R"(<filter><feGaussianBlur in="SourceAlpha" stdDeviation="0.5,3"/></filter>)", 1,
       R"(<filter><feGaussianBlur in="SourceAlpha" stdDeviation="0 3"/></filter>)"},
      {R"(<filter><feDropShadow dx="1.4" dy="2" stdDeviation="0.7" flood-color="red"/></filter>)", 1,
       R"(<filter><feDropShadow dx="1" dy="2" stdDeviation="0 0" flood-color="red"/></filter>)"},
      // Bounding-box units are fractions of the object: left as they are.
      {R"(<filter primitiveUnits="objectBoundingBox"><feOffset dx=".2"/></filter><filter><feOffset dx=".2"/></filter>)",
       1,
       R"(<filter primitiveUnits="objectBoundingBox"><feOffset dx=".2"/></filter><filter><feOffset dx="0"/></filter>)"},
      // Lengths with units are not guessed at.
      {R"(<filter><feOffset dx="2px" dy=".2"/></filter>)", 1, R"(<filter><feOffset dx="2px" dy="0"/></filter>)"},
      // Other primitives, attributes that only end in the names and primitives outside a filter
      // are untouched, and so is the text when nothing changes.
      {R"(<filter><feFlood flood-opacity="0" data-dx=".2"/><feOffset result="dx"/></filter><feOffset dx=".2"></feOffset>)",
       1,
       R"(<filter><feFlood flood-opacity="0" data-dx=".2"/><feOffset result="dx"/></filter><feOffset dx=".2"></feOffset>)"},
      // Filters anywhere in the markup, whatever the quotes, with entities kept as text.
      {R"(<g><filter id='a&amp;b'><feOffset result="x &quot;dx=&quot;" dx='0.4'/></filter></g>)", 1,
       R"(<g><filter id="a&amp;b"><feOffset result="x &quot;dx=&quot;" dx="0"/></filter></g>)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(withBrowserFilterSteps(c.markup, c.pixels, c.pixels), c.expected);
  }
}

// A stepped copy's ids and every reference to them, quoted or not, in the markup and in the
// object's filter and mask values; other ids and references stay.
TEST(BrowserFilterSteps, IdSuffixReachesEveryReference) {
  std::string filter = "url('#f') url(#other)";
  std::string mask = "url( \"#m\" )";
  const std::string markup =
      R"svg(<filter id="f"><feImage href="#g"/></filter><mask id="m"><rect filter="url(#f)" fill="url(#x)"/></mask>)svg"
      R"svg(<linearGradient id="g" xlink:href="#g"/>)svg";
  EXPECT_EQ(
      withIdSuffix(markup, "-s1", {&filter, &mask}),
      R"svg(<filter id="f-s1"><feImage href="#g-s1"/></filter><mask id="m-s1"><rect filter="url(#f-s1)" fill="url(#x)"/>)svg"
      R"svg(</mask><linearGradient id="g-s1" xlink:href="#g-s1"/>)svg");
  EXPECT_EQ(filter, "url('#f-s1') url(#other)");
  EXPECT_EQ(mask, "url( \"#m-s1\" )");
}

}  // namespace
}  // namespace lumetra::render
