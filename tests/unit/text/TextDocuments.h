// Model text frames for the text tests, and the statements the page writes for them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/model/Document.h"

namespace lumetra::testing::text {

// A regular 20-point run in Liberation Sans, filled black.
model::GlyphRun glyphRun(std::string characters, model::Point origin);
model::GlyphRun withFill(model::GlyphRun run, model::Colour fill);
model::GlyphRun withFont(model::GlyphRun run, std::string family, std::string style, double size);
// A text frame art object named "Words", one entry of runs per line.
std::unique_ptr<model::Art> textFrame(std::vector<std::vector<model::GlyphRun>> lines, model::Matrix matrix = {});

// The page for a document of one layer "Art" whose art (front first) lies over an unpainted frame
// that fixes the page to left 0, top 100, so artwork (x, y) is drawn at (x, 100 - y).
std::string exportPage(std::vector<std::unique_ptr<model::Art>> frontToBack, bool debug = false);
// What the page writes for the text frame: after its path comment up to the layer's closing restore.
std::string textStatements(std::unique_ptr<model::Art> frame, bool debug = false);
// One statement line as normal mode writes it.
inline std::string line(const std::string& statement) {
  return "\n      " + statement;
}

}  // namespace lumetra::testing::text
