#pragma once
// Imports the tiny SVG cases of tests/fixtures/svg and finds art in the result by name.

#include <string>
#include <string_view>
#include <vector>

#include "app/model/Document.h"
#include "app/svg/document/Diagnostics.h"

namespace lumetra::svg::testing {

struct Imported {
  model::Document document;
  Diagnostics diagnostics;

  // Every art of that name, depth first through the layers (wrappers before what they wrap).
  std::vector<const model::Art*> all(std::string_view name) const;
  // The first; a test failure when there is none.
  const model::Art& art(std::string_view name) const;
  bool has(std::string_view name) const { return !all(name).empty(); }
  bool warned(std::string_view text) const;
  std::vector<std::string> layerTitles() const;
};

std::string fixturePath(const std::string& name);
Imported importFixture(const std::string& name, model::PageFormat format = model::PageFormat::Specified);

// The anchors of a path art, as (x, y) pairs.
std::vector<model::Point> anchors(const model::Art& path);
// The first art of the kind below (and including) the given one.
const model::Art* firstOfKind(const model::Art& art, model::ArtKind kind);

}  // namespace lumetra::svg::testing
