/*
 * Builds text runs and frames, puts them in a one-layer document and exports it through a TestHost
 * to get the page as a string. textStatements hands its frame to exportPage and cuts out what was
 * written for it, searching for the name that textFrame gives every frame. A frame under another
 * name is therefore not found.
 */
#include "tests/unit/text/TextDocuments.h"

#include "tests/unit/support/TestHost.h"

namespace lumetra::testing::text {

model::GlyphRun glyphRun(std::string characters, model::Point origin) {
  model::GlyphRun run;
  run.characters = std::move(characters);
  run.fontFamily = "Liberation Sans";
  run.fontStyle = "Regular";
  run.fontSize = 20;
  run.origin = origin;
  return run;
}

model::GlyphRun withFill(model::GlyphRun run, model::Colour fill) {
  run.fill = fill;
  return run;
}

model::GlyphRun withFont(model::GlyphRun run, std::string family, std::string style, double size) {
  run.fontFamily = std::move(family);
  run.fontStyle = std::move(style);
  run.fontSize = size;
  return run;
}

std::unique_ptr<model::Art> textFrame(std::vector<std::vector<model::GlyphRun>> lines, model::Matrix matrix) {
  auto art = model::Art::make(model::ArtKind::TextFrame);
  art->name = "Words";
  art->text->matrix = matrix;
  for (auto& runs : lines)
    art->text->lines.push_back({std::move(runs)});
  return art;
}

std::string exportPage(std::vector<std::unique_ptr<model::Art>> frontToBack, bool debug) {
  model::Document document = documentWithLayers({"Art"});
  model::Art& layer = *document.layers.front().group;
  layer.name = "Art";
  layer.children = std::move(frontToBack);
  document.artboard = model::Rect{0, 100, 200, 0};
  TestHost host(document);
  return host.exportPage(debug);
}

std::string textStatements(std::unique_ptr<model::Art> frame, bool debug) {
  std::vector<std::unique_ptr<model::Art>> art;
  art.push_back(std::move(frame));
  const std::string page = exportPage(std::move(art), debug);
  const std::string from = "// art/Words";
  // Both forms match a restore directly followed by the closing brace, so a restore inside the
  // frame with more statements after it does not end the cut. Only the indentation differs between
  // the modes.
  const std::string to = debug ? "\n    ctx.restore();\n    }" : "\n      ctx.restore();\n    }";
  const size_t start = page.find(from);
  const size_t end = page.find(to, start);
  // Returning the whole page makes a failed comparison show what was exported.
  if (start == std::string::npos || end == std::string::npos) return "no text frame in:\n" + page;
  std::string statements = page.substr(start + from.size(), end - start - from.size());
  // The frame is the layer's first art drawn, so the layer's own state opens with it.
  const std::string layerSave = "\n      ctx.save();";
  // Only a save at the very start is dropped; later ones belong to the text and stay.
  if (statements.starts_with(layerSave)) statements.erase(0, layerSave.size());
  return statements;
}

}  // namespace lumetra::testing::text
