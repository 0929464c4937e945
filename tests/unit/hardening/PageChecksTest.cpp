// The fuzzers' and hostile tests' page check must see every way document text could add markup or
// script to a page, and pass the page's own.
#include <gtest/gtest.h>

#include "fuzz/harness/PageChecks.h"

namespace lumetra::fuzz {
namespace {

// Stops with the head element still open, so a case can add text right after the title or close
// the page with tail. The title's &lt;b&gt; is escaped text and must not count as a <b> element.
const std::string head =
    "<!DOCTYPE html>\n<!-- header -->\n<html lang=\"en\">\n <head>\n  <meta charset=\"UTF-8\" />"
    "\n  <title>a &lt;b&gt;</title>";
// Carries the attributes the page itself uses, among them an event handler, onload="init()", which
// must pass in exactly this form: the same handler with ";alert(1)" added is refused below.
const std::string tail =
    "\n </head>\n <body onload=\"init()\">\n   <canvas id=\"canvas\" width=\"4\" height=\"4\"></canvas>"
    "\n   <img alt=\"x\" id=\"image1\" style=\"display: none\" src=\"image1.png\" />\n </body>\n</html>";

// Puts the text into the inline script unescaped, so a case can end that element itself. The page
// already has two script elements, one by source and one inline, so a third goes beyond its own.
std::string pageWithScript(const std::string& script) {
  return head + "\n  <script src=\"LumetraAnimation.js\"></script>\n  <script>" + script + "\n  </script>" + tail;
}

// An empty result means nothing foreign was found. Tag-like text inside a script or a comment,
// such as <b> or <img>, is not markup and must not be reported.
TEST(PageChecks, ThePagesOwnMarkupPasses) {
  EXPECT_EQ(foreignMarkupIn(pageWithScript("\n    function init() { // Layer <b> -- > \"x\"\n    }")), "");
  EXPECT_EQ(foreignMarkupIn(head +
                            "\n\n<!--\n// art tree <img>\n-->\n  <script>\n  </script>\n  <style type=\"text/css\">"
                            "\n    body { }\n  </style>" +
                            tail),
            "");
}

TEST(PageChecks, EveryBreakOutIsSeen) {
  const struct {
    std::string page;
    // A part of the expected report. U+2028 and U+2029 have one because JavaScript ends a line at
    // them, so text after them would leave a // comment and run.
    std::string problem;
  } cases[] = {
      {pageWithScript("// x</script><script>window.__pwned = 1</script>"), "more script elements than the page's own"},
      {pageWithScript("// x</SCRIPT ><b onclick=alert(1)>"), "foreign element <b>"},
      {pageWithScript("var a = \"<!--<script>\";"), "\"<!--\" inside a script"},
      {pageWithScript("// name \xE2\x80\xA8window.__pwned = 1"), "U+2028 or U+2029 inside a script"},
      {pageWithScript("// name \xE2\x80\xA9window.__pwned = 1"), "U+2028 or U+2029 inside a script"},
      {head + "\n<!-- art --><b>x</b> -->" + tail, "foreign element <b>"},
      {head + tail + "<svg onload=alert(1)>", "foreign element <svg>"},
      {head + "\n <body onload=\"init();alert(1)\">", "foreign event handler"},
      {head + "\n   <img alt=\"x\" onerror=\"alert(1)\" />", "foreign attribute onerror on <img>"},
      {head + "\n   <img alt=\"x\" id=\"a\"\" onerror=\"alert(1)\" />", "foreign attribute \" on <img>"},
      {head + "\n   <img alt=x />", "unquoted attribute value"},
      {head + "\n  <script src=\"evil.js\"></script>", "foreign script source"},
      {"<title>a</title><b>", "foreign element <b>"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(foreignMarkupIn(c.page).find(c.problem), std::string::npos)
        << "expected \"" << c.problem << "\", got \"" << foreignMarkupIn(c.page) << "\" for\n"
        << c.page;
  }
}

}  // namespace
}  // namespace lumetra::fuzz
