// Outlines, compound paths, fill rules and the stroke properties through the state mirror.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What the walker writes for the object named name, up to the next object or the restore that
// closes the function.
std::string objectText(const std::string& body, const std::string& name) {
  // The text stops at the first blank line, which separates one object from the next. A compound
  // path's members are objects too, so tests that need a whole compound cut the body with between
  // instead.
  std::string text = between(body, "// art/" + name, "\n\n");
  // The object drawn last has no blank line after it and runs straight into the function's closing
  // restore. Dropping that line lets the exact and EndsWith comparisons hold wherever the object
  // stands in the drawing order.
  const std::string closing = line("ctx.restore();");
  if (text.ends_with(closing)) text.erase(text.size() - closing.size());
  return text;
}

TEST(Paths, ClosedRectangleWritesEveryCornerAndTheClosingSegment) {
  // Artwork y grows upwards and the test page is 100 high, so canvas y is 100 minus artwork y: the
  // top edge 90 is written as 10.0 and the bottom edge 60 as 40.0.
  const std::string body = bodyOf(artList(named(rectanglePath(10, 90, 40, 60), "R")));
  // The whole text is compared, so an extra statement fails as well. The outline returns to its
  // first corner with a lineTo of its own before closePath.
  EXPECT_EQ(objectText(body, "R"),
            "// art/R" + line("ctx.beginPath();") + line("ctx.moveTo(10.0, 10.0);") + line("ctx.lineTo(40.0, 10.0);") +
                line("ctx.lineTo(40.0, 40.0);") + line("ctx.lineTo(10.0, 40.0);") + line("ctx.lineTo(10.0, 10.0);") +
                line("ctx.closePath();") + line("ctx.fillStyle = \"rgb(255, 0, 0)\";") + line("ctx.fill();"));
}

TEST(Paths, CurvedHandleOfThePreviousAnchorMakesABezierWithTheAnchorRepeated) {
  auto path = named(polyline({{10, 50}, {50, 50}}), "C");
  // One handle off its anchor is enough to turn the segment into a curve. The next anchor's
  // incoming handle still lies on that anchor, so (50, 50) appears both as second control point
  // and as end point; the moved handle (20, 70) becomes (20, 30) on the canvas.
  path->segments[0].out = {20, 70};
  path->style.isStroked = true;
  const std::string text = objectText(bodyOf(artList(std::move(path))), "C");
  EXPECT_THAT(text, HasSubstr(line("ctx.moveTo(10.0, 50.0);") +
                              line("ctx.bezierCurveTo(20.0, 30.0, 50.0, 50.0, 50.0, 50.0);")));
  // An open path must not gain a closing edge, which would show once it is stroked.
  EXPECT_THAT(text, Not(HasSubstr("closePath")));
}

TEST(Paths, ClosedCurveDrawsItsClosingSegmentCurved) {
  auto path = named(polyline({{10, 50}, {50, 50}}, true), "C");
  // The closing segment leaves the last anchor by its out handle and reaches the first anchor by
  // its in handle. With both at artwork y 20, the controls are written at canvas y 80, and the
  // curve ends on the first anchor (10, 50).
  path->segments[1].out = {50, 20};
  path->segments[0].in = {10, 20};
  path->style.isFilled = true;
  path->style.fill = model::Colour::rgb(0, 0, 0);
  const std::string text = objectText(bodyOf(artList(std::move(path))), "C");
  EXPECT_THAT(
      text, HasSubstr(line("ctx.lineTo(50.0, 50.0);") + line("ctx.bezierCurveTo(50.0, 80.0, 10.0, 80.0, 10.0, 50.0);") +
                      line("ctx.closePath();")));
}

TEST(Paths, GuideWritesNothing) {
  auto guide = named(rectanglePath(10, 90, 40, 60), "Guide");
  guide->isGuide = true;
  // The name comment stays in the body for a guide, but not even a beginPath follows it, although
  // the rectangle has a fill.
  EXPECT_EQ(objectText(bodyOf(artList(std::move(guide))), "Guide"), "// art/Guide");
}

TEST(Paths, CompoundPathIsOneCanvasPathFilledOnceWithItsOwnRule) {
  // Lists of art run front to back while drawing runs back to front, so Outer, listed second, is
  // written before Hole.
  auto compound =
      group(artList(named(rectanglePath(30, 70, 50, 50), "Hole"), named(rectanglePath(10, 90, 70, 30), "Outer")),
            "Ring", model::ArtKind::CompoundPath);
  compound->style.isFilled = true;
  compound->style.isEvenOdd = true;
  compound->style.fill = model::Colour::rgb(0, 0, 1);
  const std::string body = bodyOf(artList(std::move(compound)));
  // Cut at the function's closing brace, because the compound's paint statements come after both
  // members.
  const std::string ring = between(body, "// art/Ring", "\n    }");
  // Both subpaths must share one canvas path: the even-odd rule leaves the hole empty only when
  // the two outlines are filled together. A second beginPath would discard the first outline.
  EXPECT_EQ(occurrences(ring, "beginPath"), 1u);
  EXPECT_EQ(occurrences(ring, "moveTo"), 2u);
  EXPECT_LT(ring.find("// art/Ring/Outer"), ring.find("// art/Ring/Hole"));
  EXPECT_THAT(ring, HasSubstr(line("ctx.closePath();") + line("ctx.fillStyle = \"rgb(0, 0, 255)\";") +
                              line("ctx.fill(\"evenodd\");")));
  // The two matches are fillStyle and the fill call itself, so neither member was filled
  // separately.
  EXPECT_EQ(occurrences(ring, "fill"), 2u);
}

TEST(Paths, MembersOfACompoundPathWriteNoPaintOfTheirOwn) {
  // The member gets a red fill and a stroke, both of which must be ignored in favour of the
  // compound's blue fill.
  auto member = rectanglePath(10, 90, 70, 30, model::Colour::rgb(1, 0, 0));
  member->style.isStroked = true;
  auto compound = group(artList(named(std::move(member), "M")), "Cp", model::ArtKind::CompoundPath);
  compound->style.isFilled = true;
  compound->style.fill = model::Colour::rgb(0, 0, 1);
  // Debug mode is on because the "Art is compound" note checked below is debug output. The cut
  // ends where the compound's own paint begins, so what remains is the member's part.
  const std::string text = between(bodyOf(artList(std::move(compound)), true), "// art/Cp/M", "ctx.fillStyle");
  EXPECT_THAT(text, HasSubstr("// Art is compound = 1"));
  EXPECT_THAT(text, Not(HasSubstr("beginPath")));
  EXPECT_THAT(text, Not(HasSubstr("fill")));
  EXPECT_THAT(text, Not(HasSubstr("stroke")));
}

// An invisible outline (the usual motion track) writes nothing, whole or compound; a clipping
// one still clips.
TEST(Paths, OutlineThatNeitherFillsStrokesNorClipsWritesNothing) {
  auto compound = group(artList(named(rectanglePath(10, 90, 70, 30), "M")), "Cp", model::ArtKind::CompoundPath);
  // rectanglePath returns a filled path, so the member's style is cleared to leave neither member
  // nor compound with anything to paint.
  compound->children.front()->style = model::Style{};
  auto clip = named(polyline({{0, 0}, {80, 0}, {80, 80}}, true), "Clip");
  clip->style.isClip = true;
  const std::string body = bodyOf(artList(named(polyline({{10, 10}, {90, 90}}), "Track"), std::move(compound)));
  EXPECT_THAT(body, Not(HasSubstr("Track")));
  EXPECT_THAT(body, Not(HasSubstr("Cp")));
  EXPECT_EQ(occurrences(body, "beginPath"), 1u) << "only the frame's";
  // The clip path has no fill or stroke either, yet its outline must be written, since ctx.clip()
  // acts on the current path.
  EXPECT_THAT(objectText(bodyOf(artList(std::move(clip), named(polyline({{5, 5}, {6, 6}}), "Under")), false), "Clip"),
              HasSubstr(line("ctx.clip();")));
}

TEST(Paths, EvenOddFillWithoutStroke) {
  auto path = named(rectanglePath(10, 90, 40, 60), "E");
  path->style.isEvenOdd = true;
  // rectanglePath already supplies the fill, so the rule is the one thing changed here. It has to
  // reach the fill call as an argument, because canvas keeps no fill rule in its state.
  const std::string text = objectText(bodyOf(artList(std::move(path))), "E");
  EXPECT_THAT(text, ::testing::EndsWith(line("ctx.fill(\"evenodd\");")));
  EXPECT_THAT(text, Not(HasSubstr("stroke")));
}

TEST(Paths, FirstStrokeMatchingTheInitialStateWritesOnlyTheStroke) {
  // Black, width 1 and miter limit 10 are the values a fresh canvas context starts with, as are
  // butt caps and miter joins. The state mirror must start from the same values, or it would write
  // needless statements here or leave out needed ones elsewhere.
  model::Stroke stroke;
  stroke.colour = model::Colour::rgb(0, 0, 0);
  stroke.width = 1;
  stroke.miterLimit = 10;
  auto document = documentOf(artList(named(strokedLine(stroke), "L")));
  // The frame is the rearmost art and so the last child. With it gone the page shrinks to what the
  // line covers, and as butt caps add nothing at the ends, x starts at exactly 0.0.
  document.layers.front().group->children.pop_back();  // no frame: this is the first path of the canvas
  TestHost host(document);
  // What the butt-capped stroke covers sets the page's edges: half its width above and below.
  EXPECT_THAT(
      objectText(drawBody(host.exportPage()), "L"),
      ::testing::EndsWith(line("ctx.moveTo(0.0, 0.5);") + line("ctx.lineTo(60.0, 0.5);") + line("ctx.stroke();")));
}

// One pair of strokes drawn in a row. The first has miter limit 10 and the given join; the second
// changes join, limit or both. Joins are 0 for miter, 1 for round and 2 for bevel.
struct StrokeCase {
  const char* what;
  int join;
  double secondLimit;
  int secondJoin;
  std::string secondStatements;  // what the second stroke writes before ctx.stroke()
};

TEST(Paths, MiterLimitIsTrackedOnlyWithAMiterJoin) {
  // Join and limit are written as a pair whenever the new join is a miter and either differs:
  // going from limit 10 to 4 repeats lineJoin, and going from round to miter writes the limit even
  // at 10. With round or bevel joins the limit has no effect, so its change is not written.
  const StrokeCase cases[] = {
      {"miter, limit changed", 0, 4, 0, line("ctx.lineJoin = \"miter\";") + line("ctx.miterLimit = 4.0;")},
      {"miter, same limit", 0, 10, 0, ""},
      {"bevel, limit changed", 2, 4, 2, ""},
      {"round to miter", 1, 10, 0, line("ctx.lineJoin = \"miter\";") + line("ctx.miterLimit = 10.0;")},
      {"miter to round", 0, 3, 1, line("ctx.lineJoin = \"round\";")},
  };
  for (const StrokeCase& c : cases) {
    SCOPED_TRACE(c.what);
    model::Stroke first;
    first.colour = model::Colour::rgb(0, 0, 0);
    first.join = c.join;
    first.miterLimit = 10;
    // Copying the first stroke keeps colour, width and cap equal, so whatever is written before
    // the second stroke call comes from join and limit.
    model::Stroke second = first;
    second.join = c.secondJoin;
    second.miterLimit = c.secondLimit;
    const std::string body = bodyOf(artList(named(strokedLine(second), "Second"), named(strokedLine(first), "First")));
    EXPECT_THAT(objectText(body, "Second"),
                ::testing::EndsWith(line("ctx.lineTo(80.0, 80.0);") + c.secondStatements + line("ctx.stroke();")));
  }
}

TEST(Paths, StrokePropertiesAreWrittenInOrderOnlyWhenTheyChange) {
  model::Stroke stroke;
  // A colour component is scaled by 255 and cut, not rounded: 0.5 gives 127.5, written as 127.
  stroke.colour = model::Colour::rgb(0, 0.5, 0);
  stroke.width = 2.5;
  stroke.cap = 1;
  stroke.join = 2;
  // Once is listed last and therefore drawn first; Again then finds each property already in
  // force.
  const std::string body = bodyOf(artList(named(strokedLine(stroke), "Again"), named(strokedLine(stroke), "Once")));
  EXPECT_THAT(objectText(body, "Once"),
              ::testing::EndsWith(line("ctx.lineWidth = 2.5;") + line("ctx.strokeStyle = \"rgb(0, 127, 0)\";") +
                                  line("ctx.lineCap = \"round\";") + line("ctx.lineJoin = \"bevel\";") +
                                  line("ctx.stroke();")));
  EXPECT_THAT(objectText(body, "Again"), ::testing::EndsWith(line("ctx.lineTo(80.0, 80.0);") + line("ctx.stroke();")));
}

// Canvas ignores a width of 0.0 and keeps the width before it, so a hairline would be drawn as wide
// as the previous stroke.
TEST(Paths, HairlineWidthKeepsTheDecimalsThatMakeItNonZero) {
  // Widths get one decimal unless that would print a nonzero width as zero; then decimals are
  // added until a digit shows. So 0.016 goes from 0.0 to 0.02, and 0.004 passes 0.0 and 0.00
  // before 0.004. At 0.05 one decimal already rounds up to 0.1, and a true zero stays 0.0.
  const struct {
    double width;
    const char* written;
  } cases[] = {{0.016, "0.02"}, {0.004, "0.004"}, {0.05, "0.1"}, {0.049, "0.05"},
               {0.26, "0.3"},   {12.34, "12.3"},  {0.0, "0.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    // The wide stroke is drawn first and puts width 3 in force, the width a hairline written as
    // 0.0 would wrongly inherit.
    model::Stroke wide;
    wide.colour = model::Colour::rgb(0, 0, 0);
    wide.width = 3;
    model::Stroke hairline = wide;
    hairline.width = c.width;
    const std::string body =
        bodyOf(artList(named(strokedLine(hairline), "Hairline"), named(strokedLine(wide), "Wide")));
    EXPECT_THAT(objectText(body, "Hairline"), HasSubstr(line(std::string("ctx.lineWidth = ") + c.written + ";")));
  }
}

// A subpath that one decimal collapses to a point is stroked by canvas as nothing, where SVG paints
// its caps: a dot of the pen's width.
TEST(Paths, SubpathCollapsedToAPointKeepsTheLengthItsCapsNeed) {
  // With round or square caps, decimals are added until the two ends differ: 5 and 5.01 need two,
  // 84 and 83.999 need three. Ends that coincide exactly are set 0.01 apart along x. Butt caps
  // paint nothing on a point, so the collapse is left alone, and a lone open point has no segment
  // to lengthen.
  const struct {
    const char* what;
    std::vector<model::Point> points;
    bool isClosed;
    int cap;
    std::string outline;  // from moveTo on
  } cases[] = {
      {"a hundredth, round caps",
       {{5, 16}, {5.01, 16}},
       false,
       1,
       line("ctx.moveTo(5.00, 84.00);") + line("ctx.lineTo(5.01, 84.00);")},
      {"a thousandth upwards, square caps",
       {{5, 16}, {5, 16.001}},
       false,
       2,
       line("ctx.moveTo(5.000, 84.000);") + line("ctx.lineTo(5.000, 83.999);")},
      {"no length at all lies along x",
       {{5, 16}, {5, 16}},
       false,
       1,
       line("ctx.moveTo(5.00, 84.00);") + line("ctx.lineTo(5.01, 84.00);")},
      {"closed without length",
       {{5, 16}},
       true,
       2,
       line("ctx.moveTo(5.00, 84.00);") + line("ctx.lineTo(5.01, 84.00);")},
      {"butt caps paint nothing there",
       {{5, 16}, {5.01, 16}},
       false,
       0,
       line("ctx.moveTo(5.0, 84.0);") + line("ctx.lineTo(5.0, 84.0);")},
      {"a lone point paints nothing", {{5, 16}}, false, 1, line("ctx.moveTo(5.0, 84.0);")},
      {"long enough at one decimal",
       {{5, 16}, {5.1, 16}},
       false,
       1,
       line("ctx.moveTo(5.0, 84.0);") + line("ctx.lineTo(5.1, 84.0);")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dot = named(polyline(c.points, c.isClosed), "Dot");
    dot->style.isFilled = false;
    dot->style.isStroked = true;
    dot->style.stroke.colour = model::Colour::rgb(0, 0, 0);
    dot->style.stroke.cap = c.cap;
    const std::string text = objectText(bodyOf(artList(std::move(dot))), "Dot");
    // The comparison starts at moveTo, since the name comment and beginPath before it do not
    // matter here.
    const size_t start = text.find(line("ctx.moveTo("));
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(text.substr(start, c.outline.size()), c.outline);
    // This matches moveTo, lineTo and bezierCurveTo alike, so no further segment may follow the
    // expected outline; closePath and the paint statements may.
    EXPECT_THAT(text.substr(start + c.outline.size()), Not(HasSubstr("To(")));
  }
}

// The members carry no stroke, so the decision to add decimals has to use the compound's round
// caps. It is made for each subpath: the dot gets two decimals while the line beside it keeps one.
TEST(Paths, DotInACompoundPathFollowsTheCompoundsCaps) {
  auto compound =
      group(artList(named(polyline({{5, 16}, {5.01, 16}}), "Dot"), named(polyline({{10, 50}, {50, 50}}), "Line")),
            "Icon", model::ArtKind::CompoundPath);
  compound->style.isFilled = false;
  compound->style.isStroked = true;
  compound->style.stroke.colour = model::Colour::rgb(0, 0, 0);
  compound->style.stroke.cap = 1;
  const std::string body = bodyOf(artList(std::move(compound)));
  EXPECT_THAT(body, HasSubstr(line("ctx.lineTo(5.01, 84.00);")));
  EXPECT_THAT(body, HasSubstr(line("ctx.moveTo(10.0, 50.0);") + line("ctx.lineTo(50.0, 50.0);")));
}

TEST(Paths, DashedStrokeIsNamedAndDrawnSolid) {
  model::Stroke stroke;
  stroke.colour = model::Colour::rgb(0, 0, 0);
  // In the original page format the dashes become a comment in the page and the line is still
  // stroked; the modern format sets them with setLineDash instead.
  stroke.dashes = {4, 2};
  const std::string text = objectText(bodyOf(artList(named(strokedLine(stroke), "D"))), "D");
  EXPECT_THAT(text, HasSubstr(line("// This artwork uses an unsupported dash style")));
  EXPECT_THAT(text, Not(HasSubstr("setLineDash")));
  EXPECT_THAT(text, ::testing::EndsWith(line("ctx.stroke();")));
}

TEST(Paths, GradientOrPatternStrokeColourKeepsTheStrokeStyleInForce) {
  model::Stroke stroke;
  stroke.colour.kind = model::Colour::Kind::Gradient;
  // The colour refers to a gradient by its index in the document's list, so the document must hold
  // one before the page is exported.
  stroke.colour.gradient = 0;
  stroke.miterLimit = 10;
  auto document = documentOf(artList(named(strokedLine(stroke), "G")));
  model::Gradient gradient;
  gradient.stops = {{0, 50, model::Colour::rgb(1, 0, 0), 1}, {100, 50, model::Colour::rgb(0, 0, 1), 1}};
  document.gradients.push_back(gradient);
  TestHost host(document);
  // No strokeStyle is written for such a colour, so the line is painted with whatever style the
  // previous stroke left.
  EXPECT_THAT(objectText(drawBody(host.exportPage()), "G"), Not(HasSubstr("strokeStyle")));
}

TEST(Paths, CoordinatesHaveOneDecimalHoweverLarge) {
  // Large numbers must be written out in full rather than in exponent form. The last point also
  // shows rounding after the flip: y 0.04 becomes 99.96, written as 100.0.
  auto path = named(polyline({{12.34, 87.66}, {1e15, 50}, {0.06, 0.04}}), "Far");
  path->style.isFilled = true;
  const std::string text = objectText(bodyOf(artList(std::move(path))), "Far");
  EXPECT_THAT(text, HasSubstr(line("ctx.moveTo(12.3, 12.3);") + line("ctx.lineTo(1000000000000000.0, 50.0);") +
                              line("ctx.lineTo(0.1, 100.0);")));
  EXPECT_THAT(text, Not(HasSubstr("e+")));
  EXPECT_THAT(text, Not(HasSubstr("e-")));
}

TEST(Paths, PathWithoutSegmentsWritesNoOutline) {
  auto empty = named(model::Art::make(model::ArtKind::Path), "Nothing");
  empty->style.isFilled = true;
  empty->style.fill = model::Colour::rgb(0, 0, 1);
  auto single = named(polyline({{10, 10}}, true), "Point");
  single->style.isFilled = true;
  const std::string body = bodyOf(artList(std::move(single), std::move(empty)));
  // A filled path without anchors still runs through beginPath and fill, unlike an unpainted
  // outline, which writes nothing. The beginPath matters: without it the fill would paint the
  // previous object's outline again.
  EXPECT_EQ(objectText(body, "Nothing"), "// art/Nothing" + line("ctx.beginPath();") +
                                             line("ctx.fillStyle = \"rgb(0, 0, 255)\";") + line("ctx.fill();"));
  // Closing a single anchor adds a segment from the point to itself, hence the lineTo to the same
  // place.
  EXPECT_THAT(objectText(body, "Point"),
              HasSubstr(line("ctx.moveTo(10.0, 90.0);") + line("ctx.lineTo(10.0, 90.0);") + line("ctx.closePath();")));
}

// A shape split into its fill and its stroke draws one outline twice in a row, and the second is
// copied from the first: whatever follows another outline must still read as it would alone.
TEST(Paths, OutlineRightAfterAnotherReadsAsItWouldAlone) {
  const std::vector<model::Point> points{{10, 50}, {50, 50}, {50, 10}};
  // The outlines are given as builders because each comparison needs a fresh copy of the second
  // one: art is moved into its document. They are plain function pointers, so the lambdas in the
  // table cannot capture anything.
  struct Case {
    const char* what;
    ArtPtr (*first)(const std::vector<model::Point>&);
    ArtPtr (*second)(const std::vector<model::Point>&);
    bool isNested;  // the second one group deeper, so indented further in debug mode
  };
  const Case cases[] = {
      {"the same outline", [](const auto& p) { return polyline(p); }, [](const auto& p) { return polyline(p); }, false},
      {"closed after open", [](const auto& p) { return polyline(p); }, [](const auto& p) { return polyline(p, true); },
       false},
      {"one anchor moved", [](const auto& p) { return polyline(p); },
       [](const auto& p) {
         auto moved = polyline(p);
         // The shift of 0.5 is large enough to show at one decimal. Both handles move along with
         // the anchor; left behind, they would bend the neighbouring segments and make this a test
         // of handles too.
         moved->segments[1].anchor.x += 0.5;
         moved->segments[1].in = moved->segments[1].out = moved->segments[1].anchor;
         return moved;
       },
       false},
      {"a handle moved", [](const auto& p) { return polyline(p); },
       [](const auto& p) {
         auto curved = polyline(p);
         // The anchors stay equal, so a check for repeated outlines that compared anchors alone
         // would copy the straight line here.
         curved->segments[0].out = {20, 70};
         return curved;
       },
       false},
      {"one level deeper", [](const auto& p) { return polyline(p); }, [](const auto& p) { return polyline(p); }, true},
  };
  for (const Case& c : cases) {
    for (const bool debug : {false, true}) {
      // The fill is needed for the outline to be written at all. Naming the art B, in a group G or
      // not, keeps it easy to find in both pages.
      auto wrap = [&](ArtPtr art) {
        art->style.isFilled = true;
        return c.isNested ? group(artList(named(std::move(art), "B")), "G") : named(std::move(art), "B");
      };
      const std::string name = c.isNested ? "G/B" : "B";
      // From the object's beginPath to the end of its statements.
      auto outline = [&](const std::string& body) {
        // The search for beginPath starts at the object's name, which skips the outline drawn
        // before it. If the name is missing, both searches fail and the result is empty. Without a
        // blank line after it, the text runs to the end of the body.
        const size_t start = body.find(".beginPath();", body.find("// art/" + name));
        return start == std::string::npos ? std::string() : body.substr(start, body.find("\n\n", start) - start);
      };
      // The reference page holds the second outline without A before it, so there is no
      // neighbouring outline to copy from.
      const std::string alone = outline(bodyOf(artList(wrap(c.second(points))), debug));
      auto first = named(c.first(points), "A");
      first->style.isFilled = true;
      // A is listed last and so drawn immediately before B, the order in which copying can happen.
      const std::string after = outline(bodyOf(artList(wrap(c.second(points)), std::move(first)), debug));
      // Two empty results would compare equal, so this makes sure an outline was found before the
      // comparison counts for anything.
      EXPECT_THAT(alone, HasSubstr("moveTo")) << c.what;
      EXPECT_EQ(after, alone) << c.what << (debug ? " in debug mode" : "");
    }
  }
}

}  // namespace
}  // namespace lumetra::testing::art
