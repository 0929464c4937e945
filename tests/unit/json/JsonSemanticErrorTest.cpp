// Well-formed JSON the model cannot hold is refused with the JSON pointer of the offending
// value and what is wrong with it.
#include <gtest/gtest.h>
#include <string>

#include "app/json/JsonReader.h"

namespace lumetra::json {
namespace {

// One of each shared list, so index 0 is valid and index 1 is not.
std::string documentWith(const std::string& layers, const std::string& definitions = R"([{"name": "d", "art": []}])",
                         const std::string& gradients = R"([{"name": "g", "stops": []}])") {
  // The three parameters are inserted as raw JSON, so each must be a complete array. The custom
  // colours are fixed at one entry. A case that needs an empty list passes "[]", which also
  // changes the expected message to "the document has none".
  return R"({"format": "lumetra-document", "version": 1, "layers": )" + layers + R"(, "definitions": )" + definitions +
         R"(, "gradients": )" + gradients +
         R"(, "customColours": [{"name": "c", "kind": "rgb", "values": [0, 0, 0]}]})";
}

// The art lands in the only layer, so the pointers of cases built with this begin with
// /layers/0/art/0. The shared lists keep their defaults of one entry each.
std::string documentWithArt(const std::string& art) {
  return documentWith(R"([{"title": "L", "art": [)" + art + "]}]");
}

// One row of the table: a document that parses as JSON but must be refused, with the place and the
// reason to be reported. A new check in the reader needs only a new row.
struct Case {
  const char* what;
  std::string document;
  // Compared whole, so it must lead to the exact value at fault, down to an array element. For a
  // missing field it names the object that lacks it, as there is no value to point to. Empty means
  // the root. Keys are escaped as in any JSON pointer, so "a/b" becomes a~1b.
  const char* pointer;
  // Searched for as a substring, so a row can leave out long lists of allowed names or limits and
  // stay valid when these grow.
  const char* message;  // a part of the message
};

// The rows are grouped by the sort of mistake: wrong types, unknown names, indexes, ranges,
// missing fields, the header, and values that are well formed but mean nothing in the model.
// Values are not converted to fit: a corner flag of 1 is not taken for true, and 1.5 is not
// rounded to an integer.
TEST(JsonSemanticError, NamesThePointerAndTheProblem) {
  // Some rows sit right at an edge. The artboard [0, 0, 10, 0] has a width but no height, since
  // its top equals its bottom. The index 18446744073709551615 is the largest unsigned 64-bit
  // number and would become -1 if narrowed to a signed type, so it must be refused before any such
  // conversion. "iVB" has three characters where Base64 needs groups of four, while "iVBO" is
  // valid, which leaves the missing mime type as the fault in its row. In the file name, a C
  // string would end at the NUL and name a.png instead.
  const Case cases[] = {
      // Wrong types.
      {"string expected", documentWithArt(R"({"kind": "path", "name": 5})"), "/layers/0/art/0/name",
       "expected a string, found number"},
      {"boolean expected", documentWithArt(R"({"kind": "path", "hidden": "yes"})"), "/layers/0/art/0/hidden",
       "expected true or false, found string"},
      {"array expected", documentWithArt(R"({"kind": "group", "children": {}})"), "/layers/0/art/0/children",
       "expected an array, found object"},
      {"object expected", documentWith(R"([[]])"), "/layers/0", "expected an object, found array"},
      {"root object", "[1]", "", "expected an object, found array"},
      {"artboard without size",
       R"({"format": "lumetra-document", "version": 1, "artboard": [0, 0, 10, 0], "layers": []})", "/artboard",
       "an artboard needs right beyond left and top above bottom"},
      {"artboard of three edges",
       R"({"format": "lumetra-document", "version": 1, "artboard": [0, 0, 10], "layers": []})", "/artboard",
       "expected 4 numbers, found 3"},
      {"integer expected", documentWithArt(R"({"kind": "path", "blendMode": 1.5})"), "/layers/0/art/0/blendMode",
       "expected an integer, found 1.5"},
      {"segment shape", documentWithArt(R"({"kind": "path", "segments": [[0, 0], [1, 2, 3]]})"),
       "/layers/0/art/0/segments/1", "a segment is [x, y]"},
      {"corner flag", documentWithArt(R"({"kind": "path", "segments": [[0, 0, 0, 0, 0, 0, 1]]})"),
       "/layers/0/art/0/segments/0/6", "expected true or false"},
      {"matrix size", documentWithArt(R"({"kind": "symbol", "symbolMatrix": [1, 0, 0, 1]})"),
       "/layers/0/art/0/symbolMatrix", "expected 6 numbers, found 4"},
      {"effect parameter",
       documentWithArt(R"({"kind": "path", "effects": [{"name": "e", "parameters": {"a/b": [1]}}]})"),
       "/layers/0/art/0/effects/0/parameters/a~1b", "a number, a string or a colour object, found array"},
      // Unknown names.
      {"art kind", documentWithArt(R"({"kind": "circle"})"), "/layers/0/art/0/kind",
       "unknown art kind 'circle' (expected group, path, compound"},
      {"line cap", documentWithArt(R"({"kind": "path", "stroke": {"colour": "none", "cap": "flat"}})"),
       "/layers/0/art/0/stroke/cap", "unknown line cap 'flat'"},
      {"gradient type", documentWith("[]", "[]", R"([{"name": "g", "type": "conic", "stops": []}])"),
       "/gradients/0/type", "unknown gradient type 'conic'"},
      {"page format", R"({"format": "lumetra-document", "version": 1, "pageFormat": "retro", "layers": []})",
       "/pageFormat", "expected \"specified\" or \"modern\""},
      {"colour text", documentWithArt(R"({"kind": "path", "fill": "red"})"), "/layers/0/art/0/fill",
       "can only be \"none\""},
      {"colour kind", documentWithArt(R"({"kind": "path", "fill": {"hsl": [0, 0, 0]}})"), "/layers/0/art/0/fill",
       "a colour needs one of gray, cmyk"},
      {"two colour kinds", documentWithArt(R"({"kind": "path", "fill": {"gray": 0, "rgb": [0, 0, 0]}})"),
       "/layers/0/art/0/fill", "not several"},
      {"image type", documentWithArt(R"({"kind": "raster", "image": {"mime": "image/bmp"}})"),
       "/layers/0/art/0/image/mime", "\"image/gif\" or \"image/webp\""},
      // Indexes out of range.
      {"gradient index", documentWithArt(R"({"kind": "path", "fill": {"gradient": 1}})"),
       "/layers/0/art/0/fill/gradient", "gradient 1 does not exist (valid: 0 to 0)"},
      {"custom colour index", documentWithArt(R"({"kind": "path", "fill": {"custom": -1}})"),
       "/layers/0/art/0/fill/custom", "custom colour -1 does not exist"},
      {"symbol index", documentWithArt(R"({"kind": "symbol", "symbol": 1})"), "/layers/0/art/0/symbol",
       "definition 1 does not exist"},
      {"pattern index", documentWithArt(R"({"kind": "path", "stroke": {"colour": {"pattern": 4}}})"),
       "/layers/0/art/0/stroke/colour/pattern", "definition 4 does not exist"},
      {"index into an empty list", documentWith(R"([{"art": [{"kind": "symbol", "symbol": 0}]}])", "[]"),
       "/layers/0/art/0/symbol", "definition 0 does not exist (the document has none)"},
      {"huge index", documentWithArt(R"({"kind": "symbol", "symbol": 18446744073709551615})"), "/layers/0/art/0/symbol",
       "does not exist"},
      {"index in a text run",
       documentWithArt(R"({"kind": "text", "text": {"lines": [{"runs": [{"fill": {"gradient": 2}}]}]}})"),
       "/layers/0/art/0/text/lines/0/runs/0/fill/gradient", "gradient 2 does not exist"},
      // Numbers out of range; JSON has no NaN or infinity, but values beyond any canvas are refused alike.
      {"huge coordinate", documentWithArt(R"({"kind": "path", "segments": [[1e300, 0]]})"),
       "/layers/0/art/0/segments/0/0", "must be between -1000000000.0 and 1000000000.0, found 1e+300"},
      {"colour component", documentWithArt(R"({"kind": "path", "fill": {"rgb": [0, 1.5, 0]}})"),
       "/layers/0/art/0/fill/rgb/1", "must be between 0.0 and 1.0"},
      {"opacity", documentWithArt(R"({"kind": "path", "opacity": -0.1})"), "/layers/0/art/0/opacity",
       "must be between 0.0 and 1.0"},
      {"blend mode", documentWithArt(R"({"kind": "path", "blendMode": 16})"), "/layers/0/art/0/blendMode",
       "must be an integer from 0 to 15, found 16"},
      {"ramp point", documentWith("[]", "[]", R"([{"stops": [{"ramp": 101, "colour": "none"}]}])"),
       "/gradients/0/stops/0/ramp", "must be between 0.0 and 100.0"},
      // Negative sizes.
      {"stroke width", documentWithArt(R"({"kind": "path", "stroke": {"colour": "none", "width": -1}})"),
       "/layers/0/art/0/stroke/width", "must be between 0.0 and"},
      {"dash", documentWithArt(R"({"kind": "path", "stroke": {"colour": "none", "dashes": [2, -1]}})"),
       "/layers/0/art/0/stroke/dashes/1", "must be between 0.0 and"},
      {"font size", documentWithArt(R"({"kind": "text", "text": {"lines": [{"runs": [{"fontSize": -3}]}]}})"),
       "/layers/0/art/0/text/lines/0/runs/0/fontSize", "must be between 0.0 and"},
      {"image width", documentWithArt(R"({"kind": "placed", "image": {"width": -1}})"), "/layers/0/art/0/image/width",
       "must be an integer from 0 to"},
      {"gradient length", documentWithArt(R"({"kind": "path", "fill": {"gradient": 0, "length": -5}})"),
       "/layers/0/art/0/fill/length", "must be between 0.0 and"},
      // Missing fields.
      {"art kind missing", documentWithArt(R"({"name": "x"})"), "/layers/0/art/0", "missing required field 'kind'"},
      {"layers missing", R"({"format": "lumetra-document", "version": 1})", "", "missing required field 'layers'"},
      {"stroke colour missing", documentWithArt(R"({"kind": "path", "stroke": {"width": 2}})"),
       "/layers/0/art/0/stroke", "missing required field 'colour'"},
      {"stop colour missing", documentWith("[]", "[]", R"([{"stops": [{"ramp": 0}]}])"), "/gradients/0/stops/0",
       "missing required field 'colour'"},
      {"image type missing", documentWithArt(R"({"kind": "raster", "image": {"data": "iVBO"}})"),
       "/layers/0/art/0/image", "missing required field 'mime'"},
      {"effect name missing", documentWithArt(R"({"kind": "path", "effects": [{}]})"), "/layers/0/art/0/effects/0",
       "missing required field 'name'"},
      // Header.
      {"format", R"({"format": "svg", "version": 1, "layers": []})", "/format", "expected \"lumetra-document\""},
      {"version", R"({"format": "lumetra-document", "version": 2, "layers": []})", "/version",
       "version 2 is not supported; this build reads version 1"},
      // Values that mean nothing in the model.
      {"custom colour values", R"({"format": "lumetra-document", "version": 1, "layers": [],
          "customColours": [{"name": "c", "kind": "cmyk", "values": [0, 0, 0]}]})",
       "/customColours/0/values", "expected 4 numbers, found 3"},
      {"stop painted with a gradient", documentWith("[]", "[]", R"([{"stops": [{"colour": {"gradient": 0}}]}])"),
       "/gradients/0/stops/0/colour", "a gradient stop takes a gray, cmyk, rgb or custom colour"},
      {"base64", documentWithArt(R"({"kind": "raster", "image": {"data": "iVB", "mime": "image/png"}})"),
       "/layers/0/art/0/image/data", "not valid base64"},
      {"NUL in a file name", documentWithArt(R"({"kind": "placed", "image": {"file": "a.png\u0000.txt"}})"),
       "/layers/0/art/0/image/file", "cannot contain a NUL character"},
      {"layer group of another kind", documentWith(R"([{"group": {"kind": "path"}}])"), "/layers/0/group/kind",
       "must be \"group\""},
      {"layer group with children", documentWith(R"([{"group": {"kind": "group", "children": []}}])"),
       "/layers/0/group/children", "belongs in /layers/0/art"},
      // Definitions that would contain themselves.
      {"symbol of itself",
       documentWith("[]", R"([{"art": [{"kind": "group", "children": [{"kind": "symbol", "symbol": 0}]}]}])"),
       "/definitions/0/art/0/children/0/symbol", "definition 0 would contain itself"},
      {"cycle through a pattern", documentWith("[]", R"([{"art": [{"kind": "symbol", "symbol": 1}]},
                               {"art": [{"kind": "path", "mask": {"kind": "path", "fill": {"pattern": 0}}}]}])"),
       "/definitions/1/art/0/mask/fill/pattern", "definition 0 would contain itself"},
  };
  // In the cycle rows the layers are empty, so a cycle must be found even when nothing on the page
  // uses the definitions. The error names the reference that closes the circle: definition 0 holds
  // symbol 1, and the mask in definition 1 is filled with pattern 0, so the pointer leads to that
  // fill and the message speaks of definition 0. A mask and a pattern fill therefore count as
  // containing, just as children and symbols do.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      // Only an ImportError is caught below; another exception type leaves the loop and fails the
      // whole test.
      parseDocument(c.document, "doc.json");
      ADD_FAILURE() << "no error";
    } catch (const ImportError& error) {
      EXPECT_EQ(error.location().file, "doc.json");
      // Errors of meaning are placed by pointer alone. A line above 0 belongs to syntax errors,
      // where the text could not be parsed and there is no value to point to.
      EXPECT_EQ(error.location().line, 0);
      EXPECT_EQ(error.location().pointer, c.pointer);
      EXPECT_NE(error.message().find(c.message), std::string::npos) << error.message();
      // what() is the file, the pointer and the message, joined by colons. For an error at the
      // root the pointer is empty and its part is left out, so the text begins "doc.json: " and
      // goes straight on to the message, without a stray colon.
      const std::string expectedStart =
          std::string("doc.json: ") + (*c.pointer != '\0' ? c.pointer + std::string(": ") : "");
      // rfind with position 0 can match only at the very start, so this tests that what() begins
      // with the expected text.
      EXPECT_EQ(std::string(error.what()).rfind(expectedStart, 0), 0u) << error.what();
    }
  }
}

// Guards against a cycle check that merely marks definitions as seen: it would refuse the second
// use of 1, or 2 when it is reached both from 0 and through 1. Only a definition still being
// followed when it is met again makes a cycle. Definition 0 also refers to later entries, so an
// index has to be judged against the whole list and not against the definitions read so far.
TEST(JsonSemanticError, ReferencesBetweenDefinitionsWithoutACycleAreAccepted) {
  // 0 uses 1 twice and 2 once, 1 uses 2: shared, not circular.
  const std::string document = documentWith("[]", R"([
      {"art": [{"kind": "symbol", "symbol": 1}, {"kind": "path", "fill": {"pattern": 2}}, {"kind": "symbol", "symbol": 1}]},
      {"art": [{"kind": "symbol", "symbol": 2}]},
      {"art": []}])");
  // An ImportError thrown here would fail the test, so reaching the count already shows that the
  // document was accepted; the count shows that shared definitions are neither dropped nor copied
  // into extra entries.
  EXPECT_EQ(parseDocument(document, "doc.json").document.definitions.size(), 3u);
}

}  // namespace
}  // namespace lumetra::json
