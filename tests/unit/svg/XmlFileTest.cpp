/*
 * Checks how SVG text, plain or compressed, becomes an XML tree, and how failures are reported.
 * XmlFile::parse takes the text with a name used for reporting, and load takes a path; both throw
 * ImportError when the document cannot be used, while lesser findings go into the Diagnostics
 * passed in. Positions count lines and columns from 1, and the limits passed to parse bound depth,
 * element count and size.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "ImportFixture.h"
#include "app/svg/document/ImportError.h"
#include "app/svg/document/XmlFile.h"

namespace lumetra::svg {
namespace {

// Returns the position by value, so it outlives the exception. When nothing is thrown the test is
// marked as failed but goes on with a default position, so later rows still run.
SourceLocation errorLocation(const std::string& text, const XmlLimits& limits = {}) {
  Diagnostics diagnostics;
  try {
    XmlFile::parse(text, "art.svg", diagnostics, limits);
  } catch (const ImportError& error) {
    return error.location();
  }
  ADD_FAILURE() << "no import error";
  return {};
}

TEST(SvgXml, MalformedXmlNamesFileLineAndColumn) {
  struct Case {
    const char* text;
    int line;
    int column;
  };
  // For a mismatched end tag the column is that of the name, not the bracket: in "  </svg>" the
  // bracket is at 3 and the name at 5. A carriage return with its line feed counts as one line
  // break.
  const Case cases[] = {
      {"<svg>\n  <g>\n  </svg>", 3, 5},
      {"<svg>\n<rect x=\"1\" y=2/>\n</svg>", 2, 15},  // the unquoted value
      // The mismatched name; columns count characters, not the bytes of "é".
      {"<svg>\n<!-- é --><g></svg>", 2, 16},
      {"<svg>\r\n<a></b></svg>", 2, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto location = errorLocation(c.text);
    EXPECT_EQ(location.file, "art.svg");
    EXPECT_EQ(location.line, c.line);
    EXPECT_EQ(location.column, c.column);
  }
}

TEST(SvgXml, ElementPositionsPointAtTheirOpeningBracket) {
  Diagnostics diagnostics;
  // The text opens with the three bytes of a UTF-8 byte order mark, which must not shift positions
  // found later. Four blanks stand before the rect, hence column 5.
  const auto file = XmlFile::parse("\xEF\xBB\xBF<svg>\n  <g>\n    <rect/></g></svg>", "a.svg", diagnostics);
  const auto rect = file->root().child("g").child("rect");
  const auto location = file->locate(rect);
  EXPECT_EQ(location.line, 3);
  EXPECT_EQ(location.column, 5);
}

TEST(SvgXml, EntitiesAreNeverExpanded) {
  // A billion-laughs document and an external entity: neither may expand.
  const std::string text =
      "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY file SYSTEM \"file:///etc/passwd\">]>\n"
      "<svg><title>&b;&file;</title></svg>";
  Diagnostics diagnostics;
  const auto file = XmlFile::parse(text, "a.svg", diagnostics);
  // The references stay in the text as written, which shows that neither the nested entity nor the
  // file was read in.
  EXPECT_EQ(std::string(file->root().child("title").text().get()), "&b;&file;");
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_EQ(diagnostics.warnings()[0].location.line, 1);
  EXPECT_NE(diagnostics.warnings()[0].message.find("entity"), std::string::npos);
}

TEST(SvgXml, RejectsDocumentsThatAreNotSvgOrBreakTheLimits) {
  EXPECT_EQ(errorLocation("<html/>").line, 1);
  EXPECT_EQ(errorLocation("").line, 1);
  // Builds 22 nested elements: the svg at depth 1, twenty groups down to depth 21, and a rect at
  // depth 22. Only the rect comes after the line break, so the line reported tells which element
  // broke a limit.
  std::string deep = "<svg>";
  for (int i = 0; i < 20; ++i)
    deep += "<g>";
  deep += "\n<rect/>";
  for (int i = 0; i < 20; ++i)
    deep += "</g>";
  deep += "</svg>";
  XmlLimits limits;
  limits.maxDepth = 21;
  EXPECT_EQ(errorLocation(deep, limits).line, 2);
  limits = {};
  limits.maxElements = 10;
  EXPECT_EQ(errorLocation(deep, limits).line, 1);
  Diagnostics diagnostics;
  limits.maxElements = 30;
  // Exactly the depth of the rect: a document that reaches the limit without passing it is
  // accepted.
  limits.maxDepth = 22;
  EXPECT_NO_THROW(XmlFile::parse(deep, "a.svg", diagnostics, limits));
}

TEST(SvgXml, CompressedDocumentsAreReadAsTheSvgTheyHold) {
  Diagnostics diagnostics;
  const std::string path = testing::fixturePath("green-square.svgz");
  const auto file = XmlFile::load(path, diagnostics);
  EXPECT_STREQ(file->root().child("rect").attribute("id").value(), "zipped-file");

  std::ifstream stream(path, std::ios::binary);
  // The extra brackets round the first argument keep this from being read as a function
  // declaration. The stream is binary so that no compressed byte is altered on reading.
  const std::string whole((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string bytes;
    XmlLimits limits;
  };
  // Both rows end in the same message, since it covers damage, truncation and excess size
  // together. The second row passes the intact file and lowers only the size limit; the other
  // limits keep their defaults.
  const Case cases[] = {
      {"cut short", whole.substr(0, whole.size() / 2), {}},
      {"inflates past the file-size limit", whole, XmlLimits{.maxFileBytes = 64}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      XmlFile::parse(c.bytes, "a.svgz", diagnostics, c.limits);
      ADD_FAILURE() << "no import error";
    } catch (const ImportError& error) {
      EXPECT_EQ(error.location().file, "a.svgz");
      EXPECT_NE(std::string(error.what()).find("compressed file is corrupt, cut short or larger than"),
                std::string::npos);
    }
  }
}

TEST(SvgXml, MissingFileIsAnImportError) {
  Diagnostics diagnostics;
  EXPECT_THROW(XmlFile::load("/nonexistent/dir/a.svg", diagnostics), ImportError);
}

}  // namespace
}  // namespace lumetra::svg
