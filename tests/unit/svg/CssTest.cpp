/*
 * Exercises the CSS reader from its smallest piece upwards: declarations, the quick check for a
 * property, single selectors and whole sheets. Sheets combine the other parts, giving one rule per
 * usable selector and a list of the texts passed over.
 */
#include <gtest/gtest.h>

#include "app/svg/style/Css.h"

namespace lumetra::svg {
namespace {

// Semicolons inside quotes or comments do not end a declaration. The empty piece and the one
// without a colon are dropped, which leaves four; names become lower case, and the importance mark
// is taken off the value whatever its case.
TEST(SvgCss, DeclarationsWithCommentsQuotesAndImportance) {
  const auto declarations = parseDeclarations(
      " Fill : red ; stroke:url(\"#a;b\")/* note; */;opacity:0.5 !IMPORTANT;;broken;font-family:'A;B'");
  ASSERT_EQ(declarations.size(), 4u);
  EXPECT_EQ(declarations[0].name, "fill");
  EXPECT_EQ(declarations[0].value, "red");
  EXPECT_EQ(declarations[1].value, "url(\"#a;b\")");
  EXPECT_EQ(declarations[2].name, "opacity");
  EXPECT_EQ(declarations[2].value, "0.5");
  EXPECT_TRUE(declarations[2].isImportant);
  EXPECT_FALSE(declarations[0].isImportant);
  EXPECT_EQ(declarations[3].value, "'A;B'");
}

// A style is passed over for a property only where parsing it finds no declaration of that
// property: names in any case count, and so does whatever a comment may hide.
TEST(SvgCss, AStyleThatCannotDeclareAPropertyIsPassedOver) {
  struct Case {
    const char* text;
    bool mayDeclare;
  };
  const Case cases[] = {
      {"fill:red;stroke-width:2", false}, {"transform:rotate(5)", true},       {" TransForm : scale(2)", true},
      {"fill:url(#transform)", true},     {"trans/* a */form:scale(2)", true}, {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(mayDeclare(c.text, "transform"), c.mayDeclare);
    // A true answer may be a false alarm, as for fill:url(#transform), so only false answers are
    // held against the parser.
    if (mayDeclare(c.text, "transform")) continue;
    for (const Declaration& declaration : parseDeclarations(c.text))
      EXPECT_NE(declaration.name, "transform");
  }
}

TEST(SvgCss, SupportedSelectorsAndTheirSpecificity) {
  struct Case {
    const char* text;
    const char* type;
    const char* id;
    std::size_t classes;
    int specificity;
  };
  // An id weighs 10000, a class 100 and a type 1, so g#x.y comes to 10000 + 100 + 1 = 10101.
  const Case cases[] = {
      {"path", "path", "", 0, 1},       {"*", "", "", 0, 0},
      {".st0", "", "", 1, 100},         {"#logo", "", "logo", 0, 10000},
      {"rect.a.b", "rect", "", 2, 201}, {"g#x.y", "g", "x", 1, 10101},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Selector selector;
    ASSERT_TRUE(parseSelector(c.text, selector));
    EXPECT_EQ(selector.type, c.type);
    EXPECT_EQ(selector.id, c.id);
    EXPECT_EQ(selector.classes.size(), c.classes);
    EXPECT_EQ(selector.specificity(), c.specificity);
  }
  // Combinators, pseudo-classes, attributes and a second id fail the whole selector; matching just
  // the part that is understood would style the wrong elements.
  for (const char* text : {"g path", "g > path", "a:hover", "[fill]", "a + b", "#a#b", ".", ""}) {
    SCOPED_TRACE(text);
    Selector selector;
    EXPECT_FALSE(parseSelector(text, selector));
  }
}

TEST(SvgCss, SheetSplitsSelectorListsAndSkipsWhatItCannotMatch) {
  StyleSheet sheet;
  parseStyleSheet(
      "<!-- @import url(evil.css); .st0, .st1{fill:#FFF} /* c */ g path { fill: red }\n"
      "@media print { .st0 { fill: blue } } rect,circle:hover{stroke:none}-->",
      sheet);
  // The first list gives two rules with the same declarations, and the last keeps rect although
  // its neighbour is refused. The .st0 inside @media gives none, since the block is skipped as a
  // whole.
  ASSERT_EQ(sheet.rules.size(), 3u);
  EXPECT_EQ(sheet.rules[0].selector.classes[0], "st0");
  EXPECT_EQ(sheet.rules[1].selector.classes[0], "st1");
  EXPECT_EQ(sheet.rules[1].declarations[0].value, "#FFF");
  EXPECT_EQ(sheet.rules[2].selector.type, "rect");
  // Order counts kept rules from 0, so skipped selectors use up no numbers.
  EXPECT_EQ(sheet.rules[2].order, 2);
  ASSERT_EQ(sheet.skipped.size(), 4u);
  EXPECT_EQ(sheet.skipped[0], "@import url(evil.css)");
  EXPECT_EQ(sheet.skipped[1], "g path");
  EXPECT_EQ(sheet.skipped[2], "@media print");
  EXPECT_EQ(sheet.skipped[3], "circle:hover");
}

TEST(SvgCss, UnterminatedSheetKeepsTheRulesBeforeIt) {
  StyleSheet sheet;
  // The end of the text closes the second rule, which is kept along with the finished one before
  // it.
  parseStyleSheet(".a{fill:red} .b{fill:blue", sheet);
  ASSERT_EQ(sheet.rules.size(), 2u);
  EXPECT_EQ(sheet.rules[1].declarations[0].value, "blue");
}

}  // namespace
}  // namespace lumetra::svg
