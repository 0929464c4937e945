/*
 * Imports a fixture into one object that holds both the document and its warnings, then lets tests
 * search it. Lookups by name walk each layer's tree with visit, parent before children. Found art
 * is handed out as pointers and references into that document, so the Imported must outlive them.
 */
#include "ImportFixture.h"

#include <functional>
#include <gtest/gtest.h>

#include "app/svg/document/SvgImporter.h"

namespace lumetra::svg::testing {

namespace {

void visit(const model::Art& art, const std::function<void(const model::Art&)>& f) {
  f(art);
  for (const auto& child : art.children)
    visit(*child, f);
}

}  // namespace

std::string fixturePath(const std::string& name) {
  return std::string(LUMETRA_SOURCE_DIR) + "/tests/fixtures/svg/" + name;
}

Imported importFixture(const std::string& name, model::PageFormat format) {
  Imported imported;
  imported.document = importSvg(fixturePath(name), imported.diagnostics, {}, format);
  return imported;
}

std::vector<const model::Art*> Imported::all(std::string_view name) const {
  std::vector<const model::Art*> found;
  for (const auto& layer : document.layers)
    visit(*layer.group, [&](const model::Art& art) {
      if (art.name == name) found.push_back(&art);
    });
  return found;
}

const model::Art& Imported::art(std::string_view name) const {
  const auto found = all(name);
  if (found.empty()) {
    // ADD_FAILURE marks the test failed but lets it run on, so the caller still needs a valid
    // reference: the static empty art, on which indexing segments or children would be out of
    // range.
    ADD_FAILURE() << "no art named " << name;
    static const model::Art none;
    return none;
  }
  return *found.front();
}

bool Imported::warned(std::string_view text) const {
  for (const auto& warning : diagnostics.warnings())
    if (warning.message.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> Imported::layerTitles() const {
  std::vector<std::string> titles;
  for (const auto& layer : document.layers)
    titles.push_back(layer.title);
  return titles;
}

std::vector<model::Point> anchors(const model::Art& path) {
  std::vector<model::Point> points;
  for (const auto& segment : path.segments)
    points.push_back(segment.anchor);
  return points;
}

const model::Art* firstOfKind(const model::Art& art, model::ArtKind kind) {
  // The art itself is tried before its children, so asking a path for a path returns that path;
  // null means none was found.
  if (art.kind == kind) return &art;
  for (const auto& child : art.children)
    if (const auto* found = firstOfKind(*child, kind)) return found;
  return nullptr;
}

}  // namespace lumetra::svg::testing
