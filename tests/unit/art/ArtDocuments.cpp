/*
 * Builds small artwork documents in memory, exports them through TestHost and cuts the written
 * page into pieces that tests can compare. Art made by the path helpers goes into documentOf,
 * which adds the layer and the page frame. bodyOf runs the whole way from art to the text of the
 * draw function, while tests that need the page or its folder create the TestHost themselves and
 * use drawBody and between.
 */
#include "tests/unit/art/ArtDocuments.h"

namespace lumetra::testing::art {

// Puts both handles of each segment on its anchor point, which makes the edges straight. Closing
// is only a flag, so the first point must not be repeated at the end.
ArtPtr polyline(std::vector<model::Point> points, bool isClosed) {
  auto path = model::Art::make(model::ArtKind::Path);
  for (model::Point p : points)
    path->segments.push_back({p, p, p, true});
  path->isClosed = isClosed;
  return path;
}

// A horizontal line of length 60. Inside documentOf it is drawn from (20, 80) to (80, 80), as y is
// counted from the top of the page.
ArtPtr strokedLine(const model::Stroke& stroke) {
  auto path = polyline({{20, 20}, {80, 20}});
  path->style.isStroked = true;
  path->style.stroke = stroke;
  return path;
}

// Takes over the art. The white frame is appended last and so lies behind everything, since
// children are listed front first; it is therefore drawn first. The first child stays the first
// art passed in, which lets a test replace it afterwards.
model::Document documentOf(std::vector<ArtPtr> art) {
  model::Document document = documentWithLayers({"Art"});
  model::Art& layerGroup = *document.layers.front().group;
  layerGroup.name = "Art";
  layerGroup.children = std::move(art);
  auto frame = rectanglePath(0, 100, 100, 0, model::Colour::rgb(1, 1, 1));
  frame->name = "Frame";
  layerGroup.children.push_back(std::move(frame));
  return document;
}

model::LiveEffect effect(std::string name, std::vector<std::pair<std::string, model::EffectValue>> parameters) {
  return model::LiveEffect{std::move(name), std::move(parameters)};
}

// The shadow is always black. The page shows blur doubled: 5 here is written as shadowBlur 10.0,
// while the offsets keep their values.
model::LiveEffect dropShadow(double horz, double vert, double blur, double opacity) {
  return effect(
      "Adobe Drop Shadow",
      {{"horz", horz}, {"vert", vert}, {"blur", blur}, {"sclr", model::Colour::rgb(0, 0, 0)}, {"opac", opacity}});
}

// The result includes from but not to: between("a[b]c", "[", "]") is "[b". It is empty if from is
// missing, and runs to the end of the text if to is missing.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const size_t end = text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string bodyOf(std::vector<ArtPtr> art, bool debug) {
  auto document = documentOf(std::move(art));
  TestHost host(document);
  return drawBody(host.exportPage(debug));
}

// Looks for a brace indented by exactly four spaces, so braces of more deeply indented blocks do
// not end the body. The closing brace itself is left out.
std::string drawBody(const std::string& page) {
  return between(page, "function draw(ctx) {", "\n    }");
}

// Counts matches that do not overlap, so "aa" occurs once in "aaa". The needle must not be empty,
// as the search would then stay at the same place forever.
size_t occurrences(const std::string& text, const std::string& needle) {
  size_t count = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
    ++count;
  return count;
}

}  // namespace lumetra::testing::art
