// The forms of a page the command makes from the plug-in's page: only the plug-in's own lines change.
#include <gtest/gtest.h>

#include "app/cli/PageText.h"
#include "app/cli/ServedPage.h"

namespace lumetra::cli {
namespace {

// The frame of a page as the plug-in writes it, with a debug comment that imitates its lines.
const std::string page =
    "<!DOCTYPE html>\n<html lang=\"en\">\n <head>\n  <title>t</title>\n\n<!--\n"
    "   <img alt=\"x\" id=\"image9\" style=\"display: none\" src=\"comment.png\" />\n"
    "  <script src=\"LumetraAnimation.js\"></script>\n-->\n"
    "  <script src=\"LumetraAnimation.js\"></script>\n  <script>\n    function init() {}\n  </script>\n"
    " </head>\n <body onload=\"init()\">\n   <canvas id=\"canvas\" width=\"4\" height=\"4\"></canvas>\n"
    "   <img alt=\"Photo 1\" id=\"image1\" style=\"display: none\" src=\"image1.png\" />\n"
    "   <img alt=\"linked\" id=\"image2\" style=\"display: none\" src=\"file:///x/a%20b.jpg\" />\n"
    "   <img alt=\"odd\" id=\"image3\" class=\"c\" style=\"display: none\" src=\"other.png\" />\n"
    "<p>   <img alt=\"x\" id=\"image4\" style=\"display: none\" src=\"report.png\" /></p>\n </body>\n</html>";

// Five elements look alike, but only image1 and image2 reach the callback. The one in the comment,
// image3 with its extra class attribute and image4 behind a paragraph tag must come through
// unchanged.
TEST(PageText, ReplacesTheSourcesOfTheBodysBitmapElementsOnly) {
  std::vector<std::string> seen;
  const std::string out = replaceImageSources(page, [&](std::string_view source) {
    seen.emplace_back(source);
    return "data:" + std::to_string(seen.size());
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"image1.png", "file:///x/a%20b.jpg"}));
  std::string expected = page;
  // The needle runs past the file name, but only its 10 characters are replaced, so the closing
  // quote stays. The linked source is 19 characters long and reaches the callback with its percent
  // escape undecoded.
  expected.replace(expected.find("image1.png\" />"), 10, "data:1");
  expected.replace(expected.find("file:///x/a%20b.jpg"), 19, "data:2");
  EXPECT_EQ(out, expected);
}

TEST(PageText, PutsTheSupportScriptInPlaceOfItsReference) {
  const auto out = inlineSupportScript(page, "var clock = 1;");
  ASSERT_TRUE(out);
  // The imitation in the debug comment stands before the real reference, so replacing the first
  // match in the page would change the wrong one.
  EXPECT_NE(out->find("<!--\n   <img alt=\"x\" id=\"image9\" style=\"display: none\" src=\"comment.png\" />\n"
                      "  <script src=\"LumetraAnimation.js\"></script>\n-->"),
            std::string::npos);
  EXPECT_NE(out->find("-->\n  <script>\nvar clock = 1;\n  </script>\n  <script>\n    function init() {}"),
            std::string::npos);
  const std::string staticPage = "<html>\n  <script>\n  </script>\n</html>";
  EXPECT_FALSE(inlineSupportScript(staticPage, "var a;"));
  // An end tag inside the script would close its element early. HTML ignores the case of tag
  // names, hence the capitals.
  EXPECT_THROW(inlineSupportScript(page, "var a = '</SCRIPT>';"), std::runtime_error);
}

TEST(PageText, InsertsMarkupBeforeTheBodysEndOrAtTheEnd) {
  // The markup goes in before the line break and indent that lead up to the body's end tag.
  EXPECT_TRUE(insertBeforeBodyEnd(page, "<hook>").ends_with("</p><hook>\n </body>\n</html>"));
  EXPECT_EQ(insertBeforeBodyEnd("<p>cut short", "<hook>"), "<p>cut short<hook>");
}

TEST(ServedPage, StateCannotEndTheScriptItIsWrittenInto) {
  // The message ends in a byte that is not valid UTF-8, and the call must still return JSON.
  const std::string json = stateJson({7, "lumetra: error: a.svg:1:2: </script><b>\xff"});
  EXPECT_EQ(json.find('<'), std::string::npos);
  EXPECT_NE(json.find("\"generation\":7"), std::string::npos);
  EXPECT_NE(json.find("\\u003c/script>\\u003cb>"), std::string::npos);
}

TEST(ServedPage, LinkedImagesAreServedByNumberAndTheHookComesLast) {
  LinkedFiles linked;
  // Number 0 is taken beforehand, so the page's linked image has to get 1.
  EXPECT_EQ(linked.add("/earlier.png"), 0u);
  const std::string served = servedPage(page, "t", {3, ""}, linked);
  EXPECT_NE(served.find("src=\"/__lumetra/linked/1\""), std::string::npos);
  // The file is kept under its decoded path, with %20 turned into a space. Adding that path again
  // gives back number 1, so number 2 stays without a file.
  EXPECT_EQ(linked.file(1), "/x/a b.jpg");
  EXPECT_EQ(linked.add("/x/a b.jpg"), 1u);
  EXPECT_FALSE(linked.file(2));
  EXPECT_NE(served.find("src=\"image1.png\""), std::string::npos);
  EXPECT_TRUE(served.ends_with("</script>\n </body>\n</html>"));
  EXPECT_NE(served.find("\"generation\":3"), std::string::npos);

  const std::string blank = servedPage("", "a<b&c", {0, "lumetra: error: broken"}, linked);
  EXPECT_NE(blank.find("<title>a&lt;b&amp;c</title>"), std::string::npos);
  EXPECT_NE(blank.find("lumetra: error: broken"), std::string::npos);
}

}  // namespace
}  // namespace lumetra::cli
