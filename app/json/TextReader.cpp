// Text frames: lines of glyph runs.
#include "app/json/ReaderParts.h"

namespace lumetra::json {
namespace {

model::GlyphRun readRun(const Value& value) {
  const Object object =
      value.object({"characters", "fontFamily", "fontStyle", "fontSize", "horizontalScale", "verticalScale", "filled",
                    "fill", "stroked", "stroke", "strokeWidth", "lineCap", "lineJoin", "origin", "matrix", "glyphBox"});
  model::GlyphRun run;
  object.read("characters", run.characters);
  object.read("fontFamily", run.fontFamily);
  object.read("fontStyle", run.fontStyle);
  object.read("fontSize", run.fontSize, 0);
  object.read("horizontalScale", run.horizontalScale, 0);
  object.read("verticalScale", run.verticalScale, 0);
  object.read("filled", run.isFilled);
  // The colour is read whether or not the run is filled, as the two are separate keys; the stroke
  // below works the same way.
  if (auto fill = object.find("fill")) run.fill = readColour(*fill);
  object.read("stroked", run.isStroked);
  if (auto stroke = object.find("stroke")) run.stroke = readColour(*stroke);
  object.read("strokeWidth", run.strokeWidth, 0);
  // A name missing from the table fails with the list of the expected ones; without the key the
  // run keeps its default.
  if (auto cap = object.find("lineCap")) run.lineCap = readNamed(*cap, lineCapNames, "line cap");
  if (auto join = object.find("lineJoin")) run.lineJoin = readNamed(*join, lineJoinNames, "line join");
  object.read("origin", run.origin);
  object.read("matrix", run.matrix);
  // Without this key the box stays as it was, and bounds that find it empty estimate the ink from
  // character count and font size.
  if (auto ink = object.find("glyphBox")) {
    const std::vector<double> box = ink->numbers(4);
    // Two opposite corners in either order, as include only widens the box: 10, 20, 0, -5 gives
    // left 0, right 10, top 20, bottom -5.
    run.glyphBox.include(model::Point{box[0], box[1]});
    run.glyphBox.include(model::Point{box[2], box[3]});
  }
  return run;
}

}  // namespace

model::TextFrame readText(const Value& value) {
  const Object object = value.object({"matrix", "lines"});
  model::TextFrame frame;
  object.read("matrix", frame.matrix);
  if (auto lines = object.find("lines")) {
    for (const Value& lineValue : lines->elements()) {
      model::TextLine line;
      const Object lineObject = lineValue.object({"runs"});
      if (auto runs = lineObject.find("runs")) {
        for (const Value& run : runs->elements())
          line.runs.push_back(readRun(run));
      }
      // A line without runs is added too, so an empty line keeps its place among the others.
      frame.lines.push_back(std::move(line));
    }
  }
  return frame;
}

}  // namespace lumetra::json
