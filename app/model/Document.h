// The in-memory document that importers fill and the host suites answer from.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/Art.h"

namespace lumetra::model {

struct Layer {
  std::string title;
  bool isVisible = true;
  // The layer's own art group.
  std::unique_ptr<Art> group = Art::make(ArtKind::Group);
};

// A pattern or symbol definition; its art is a group.
struct Definition {
  std::string name;
  bool isSymbol = false;
  std::unique_ptr<Art> art = Art::make(ArtKind::Group);
};

// The page a document is exported to: the original exporter's page, or one for current browsers.
// Importers shape art for it (a modern page blends and places pattern tiles itself).
enum class PageFormat { Specified, Modern };

struct Document {
  PageFormat pageFormat = PageFormat::Specified;
  // Top layer first, as the host lists them.
  std::vector<Layer> layers;
  std::vector<Definition> definitions;
  std::vector<Gradient> gradients;
  std::vector<CustomColour> customColours;
  // The page, artwork coordinates (y up): an SVG's viewport. Without one the page is the extent
  // of the art.
  std::optional<Rect> artboard;
  // The folder relative file names of placed images resolve against.
  std::string sourceFolder;
  // Files besides the document that its art comes from (linked images, SVG images), absolute, in
  // order of first use: what a change of must export the page again.
  std::vector<std::string> linkedFiles;
};

// Visual bounds of every art object and definition, children before parents, and each object's
// parent and position among its siblings.
void computeBounds(Document& document);

}  // namespace lumetra::model
