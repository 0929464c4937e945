#include <gtest/gtest.h>

#include "export/page/LineBreaks.h"

namespace CanvasExport {
namespace {

TEST(LineBreaks, EachLineFeedBecomesCrLfAndNothingElseChanges) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"no break", "no break"},
      {"\n", "\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"<html>\n <head>\n</html>", "<html>\r\n <head>\r\n</html>"},
      {"ends with a break\n", "ends with a break\r\n"},
      // A text-mode stream adds CR before every line feed, also one that has a CR already.
      {"a\r\nb\rc", "a\r\r\nb\rc"},
      {std::string("zero\0byte\n", 10), std::string("zero\0byte\r\n", 11)},
  };
  for (const Case& c : cases) {
    std::string out = "kept:";
    appendWithCrLf(out, c.text.data(), c.text.size());
    EXPECT_EQ(out, "kept:" + c.expected) << c.text;
  }
}

}  // namespace
}  // namespace CanvasExport
