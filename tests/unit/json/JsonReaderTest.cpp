// What reading does besides checking: warnings for what it skips, limits, the meaning of
// fill and stroke, segment forms, parameter order, file names and computed bounds.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "app/json/JsonReader.h"
#include "app/json/Limits.h"

namespace lumetra::json {
namespace {

// The text goes between the brackets of the art array as it is, so it must be a complete JSON
// object, or several with commas between them.
std::string documentWithArt(const std::string& art) {
  return R"({"format": "lumetra-document", "version": 1, "layers": [{"title": "L", "art": [)" + art + "]}]}";
}

// The reference points into the result, so the caller must keep that result in a variable while
// using it. With no layer or no art, at() throws and the test fails instead of reading past the
// end.
const model::Art& firstArt(const ReadResult& result) {
  return *result.document.layers.at(0).group->children.at(0);
}

// Warnings are compared in order. An object's own unknown keys come before those inside its
// fields, so "a~b/c" is reported before fill although it stands last in the text. In a pointer "~"
// is written ~0 and "/" is written ~1, which gives a~0b~1c.
TEST(JsonReader, UnknownKeysBecomeWarningsWithTheirPointer) {
  const ReadResult result = parseDocument(R"({"format": "lumetra-document", "version": 1, "comment": "hi",
      "layers": [{"title": "L", "colour": 1, "art": [
        {"kind": "path", "fill": {"rgb": [0, 0, 0], "alpha": 1}, "effects": [{"name": "e", "params": {}}],
         "text": {"lines": [{"runs": [{"font": "x"}]}]}, "image": {"dpi": 72}, "a~b/c": 0}]}]})",
                                          "doc.json");
  const std::vector<std::string> expected = {
      "doc.json: /comment: unknown key, ignored",
      "doc.json: /layers/0/colour: unknown key, ignored",
      "doc.json: /layers/0/art/0/a~0b~1c: unknown key, ignored",
      "doc.json: /layers/0/art/0/fill/alpha: unknown key, ignored",
      "doc.json: /layers/0/art/0/effects/0/params: unknown key, ignored",
      "doc.json: /layers/0/art/0/image/dpi: unknown key, ignored",
      "doc.json: /layers/0/art/0/text/lines/0/runs/0/font: unknown key, ignored",
  };
  EXPECT_EQ(result.warnings, expected);
  // What was understood is still read.
  EXPECT_TRUE(firstArt(result).style.isFilled);
}

TEST(JsonReader, AFloodOfWarningsIsCutShortAndCounted) {
  // The object stays open so that the loop can append keys; the closing brace is added in the call
  // that parses it.
  std::string art = R"({"kind": "path")";
  for (int i = 0; i < 250; ++i)
    art += ", \"x" + std::to_string(i) + "\": 0";
  const ReadResult result = parseDocument(documentWithArt(art + "}"), "doc.json");
  // Of 250 warnings the first 200 are kept, and one closing line counts the other 50, which makes
  // 201 entries.
  ASSERT_EQ(result.warnings.size(), 201u);
  EXPECT_EQ(result.warnings.back(), "doc.json: 50 more warnings not shown");
}

// Art nested levels deep, through children or through opacity masks.
std::string nestedArt(int levels, const char* key) {
  // The innermost path counts as a level, so both loops run levels - 1 times. The first letter of
  // the key tells the two forms apart: "children" takes an array and needs brackets, "mask" takes
  // a single object.
  std::string text;
  for (int i = 1; i < levels; ++i)
    text += std::string(R"({"kind": "group", ")") + key + (key[0] == 'c' ? "\": [" : "\": ");
  text += R"({"kind": "path"})";
  for (int i = 1; i < levels; ++i)
    text += key[0] == 'c' ? "]}" : "}";
  return text;
}

TEST(JsonReader, ArtNestingIsLimited) {
  for (const char* key : {"children", "mask"}) {
    SCOPED_TRACE(key);
    // Exactly maxArtDepth levels must still be read; the case below goes one level further.
    // Together they pin the limit to the level.
    EXPECT_NO_THROW(parseDocument(documentWithArt(nestedArt(maxArtDepth, key)), "deep.json"));
    try {
      parseDocument(documentWithArt(nestedArt(maxArtDepth + 1, key)), "deep.json");
      ADD_FAILURE() << "no error";
    } catch (const ImportError& error) {
      // The number is written out here, so this text has to change along with maxArtDepth.
      EXPECT_EQ(error.message(), "art is nested deeper than 256 levels");
      // The pointer leads to the innermost object, one level too deep.
      const std::string step = key[0] == 'c' ? "/children/0" : "/mask";
      std::string expected = "/layers/0/art/0";
      // The first level is /layers/0/art/0 itself, so the object at level maxArtDepth + 1 lies
      // maxArtDepth steps below it.
      for (int i = 0; i < maxArtDepth; ++i)
        expected += step;
      EXPECT_EQ(error.location().pointer, expected);
    }
  }
}

// There are no flags for painting in the JSON: isFilled and isStroked follow from the colour. A
// missing colour, "none" and {"none": true} all mean unpainted, while a black such as gray 0 is a
// paint.
TEST(JsonReader, FillAndStrokeArePaintedUnlessNone) {
  struct Case {
    const char* art;
    bool isFilled;
    bool isStroked;
  };
  const Case cases[] = {
      {R"({"kind": "path"})", false, false},
      {R"({"kind": "path", "fill": "none", "stroke": {"colour": "none"}})", false, false},
      {R"({"kind": "path", "fill": {"none": true}})", false, false},
      {R"({"kind": "path", "fill": {"gray": 0}, "stroke": {"colour": {"rgb": [1, 0, 0]}}})", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.art);
    const ReadResult result = parseDocument(documentWithArt(c.art), "doc.json");
    const model::Style& style = firstArt(result).style;
    EXPECT_EQ(style.isFilled, c.isFilled);
    EXPECT_EQ(style.isStroked, c.isStroked);
  }
  // An unpainted stroke keeps its settings.
  const ReadResult result =
      parseDocument(documentWithArt(R"({"kind": "path", "stroke": {"colour": "none", "width": 3}})"), "doc.json");
  EXPECT_EQ(firstArt(result).style.stroke.width, 3);
}

// The numbers are anchor, in handle and out handle. Two numbers give a corner with both handles on
// the anchor, six give a smooth point, and a seventh value, true, makes that point a corner.
TEST(JsonReader, SegmentFormsGiveHandlesAndCornerFlags) {
  const ReadResult result = parseDocument(
      documentWithArt(R"({"kind": "path", "segments": [[1, 2], [3, 4, 5, 6, 7, 8], [3, 4, 5, 6, 7, 8, true]]})"),
      "doc.json");
  const auto& segments = firstArt(result).segments;
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(segments[0].in, (model::Point{1, 2}));
  EXPECT_EQ(segments[0].out, (model::Point{1, 2}));
  EXPECT_TRUE(segments[0].isCorner);
  EXPECT_EQ(segments[1].anchor, (model::Point{3, 4}));
  EXPECT_EQ(segments[1].in, (model::Point{5, 6}));
  EXPECT_EQ(segments[1].out, (model::Point{7, 8}));
  EXPECT_FALSE(segments[1].isCorner);
  EXPECT_TRUE(segments[2].isCorner);
}

// The names are out of alphabetical order on purpose, since a reader that sorts keys would put
// "alpha" first. std::get throws if the value has another type, so each call checks the type as
// well as the value.
TEST(JsonReader, EffectParametersKeepTheirOrderAndTypes) {
  const ReadResult result = parseDocument(documentWithArt(R"({"kind": "path", "effects": [{"name": "Drop Shadow",
      "parameters": {"zeta": 1.5, "alpha": "text", "mid": {"gray": 0.5}, "none": {"none": true}, "last": "none"}}]})"),
                                          "doc.json");
  const auto& parameters = firstArt(result).effects.at(0).parameters;
  ASSERT_EQ(parameters.size(), 5u);
  EXPECT_EQ(parameters[0].first, "zeta");
  EXPECT_EQ(std::get<double>(parameters[0].second), 1.5);
  EXPECT_EQ(parameters[1].first, "alpha");
  EXPECT_EQ(std::get<std::string>(parameters[1].second), "text");
  EXPECT_EQ(parameters[2].first, "mid");
  EXPECT_EQ(std::get<model::Colour>(parameters[2].second).kind, model::Colour::Kind::Gray);
  EXPECT_EQ(std::get<model::Colour>(parameters[3].second).kind, model::Colour::Kind::None);
  // Bare "none" is text here: parameters hold strings too.
  EXPECT_EQ(std::get<std::string>(parameters[4].second), "none");
}

// Relative names are joined to the folder of the document, not to the working directory, and then
// normalised. The second file lies in a folder beside the fixtures, so its path climbs one level.
TEST(JsonReader, RelativeImageFilesResolveAgainstTheDocumentFolder) {
  const std::filesystem::path fixtures = std::filesystem::path(LUMETRA_SOURCE_DIR) / "tests/fixtures/json";
  const ReadResult result = readDocument(fixtures / "linked-images.json");
  EXPECT_EQ(std::filesystem::path(result.document.sourceFolder), fixtures.lexically_normal());
  const auto& art = result.document.layers.at(0).group->children;
  ASSERT_EQ(art.size(), 3u);
  EXPECT_EQ(art[0]->image->file, (fixtures / "images/photo.png").lexically_normal().string());
  EXPECT_EQ(art[1]->image->file, (fixtures.parent_path() / "shared/logo.jpg").lexically_normal().string());
  EXPECT_EQ(art[2]->image->file, "/absolute/kept.png");
}

// A Rect is left, top, right, bottom with y pointing up. The stroke of width 2 adds 1 on each
// side, so the path from (0, 0) to (10, -20) gets {-1, 1, 11, -21}. The 4 by 2 image, flipped and
// moved by 100, covers x from 100 to 104 and y from 0 to -2. The group takes in both, hence 104 on
// the right.
TEST(JsonReader, BoundsAndParentsAreComputed) {
  const ReadResult result = parseDocument(documentWithArt(R"({"kind": "group", "children": [
      {"kind": "path", "segments": [[0, 0], [10, -20]], "stroke": {"colour": {"gray": 1}, "width": 2, "cap": "round", "join": "round"}},
      {"kind": "placed", "image": {"width": 4, "height": 2, "matrix": [1, 0, 0, -1, 100, 0]}}]})"),
                                          "doc.json");
  const model::Art& group = firstArt(result);
  ASSERT_EQ(group.children.size(), 2u);
  EXPECT_EQ(group.children[0]->bounds, (model::Rect{-1, 1, 11, -21}));
  // Compares addresses, so the parent link must lead to the very object held in the result, not to
  // an equal copy.
  EXPECT_EQ(group.children[1]->parent, &group);
  EXPECT_EQ(group.children[1]->indexInParent, 1u);
  EXPECT_EQ(group.bounds, (model::Rect{-1, 1, 104, -21}));
}

TEST(JsonReader, UnreadableOrHugeFileNamesTheFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::filesystem::path missing = folder / "lumetra-no-such-document.json";
  // Sparse: the size is there without the disk space, and nothing of it may be read.
  const std::filesystem::path huge = folder / ("lumetra-huge-" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary and closes at the end of this statement, so the brace is on disk
  // before the file is resized.
  std::ofstream(huge).put('{');
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(huge, maxFileBytes + 1);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {missing, missing.string() + ": cannot open the file"},
      {huge, huge.string() + ": the file is larger than 512 MB"},
  };
  for (const auto& [file, message] : cases) {
    try {
      readDocument(file);
      ADD_FAILURE() << "no error for " << file;
    } catch (const ImportError& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
  std::filesystem::remove(huge);
}

}  // namespace
}  // namespace lumetra::json
