// The document: format header, layers, then the shared definitions.
#include "app/json/JsonWriter.h"
#include "app/json/WriterParts.h"

namespace lumetra::json {
namespace {

// A layer's or definition's group: its own fields under "group" when it has any, its children under "art".
void writeContainer(const model::Art& group, Json& out) {
  // Children are left out here because readContainer rejects "children" inside "group".
  Json attributes = writeArt(group, false);
  // A group with nothing but its kind says no more than readContainer assumes when the key is
  // absent, so it is dropped.
  if (attributes != Json{{"kind", "group"}}) out["group"] = std::move(attributes);
  Json art = Json::array();
  for (const auto& child : group.children)
    art.push_back(writeArt(*child));
  // Written even when empty, so each layer and definition shows an "art" list.
  out["art"] = std::move(art);
}

template <class T, class Write>
Json listOf(const std::vector<T>& items, Write write) {
  Json list = Json::array();
  for (const T& item : items)
    list.push_back(write(item));
  return list;
}

}  // namespace

// Optional parts are written when they hold something, and the references between lists are plain
// indexes, so each list must keep the model's order.
std::string writeDocument(const model::Document& document) {
  // Both values must match what readHeader expects, or the reader refuses the file.
  Json root{{"format", "lumetra-document"}, {"version", 1}};
  if (document.pageFormat == model::PageFormat::Modern) root["pageFormat"] = "modern";
  if (const auto& board = document.artboard)
    root["artboard"] = Json::array({board->left, board->top, board->right, board->bottom});
  // "layers" is written even when there are none, because readRoot requires the key.
  root["layers"] = listOf(document.layers, [](const model::Layer& layer) {
    Json out{{"title", layer.title}, {"visible", layer.isVisible}};
    writeContainer(*layer.group, out);
    return out;
  });
  if (!document.definitions.empty()) {
    root["definitions"] = listOf(document.definitions, [](const model::Definition& definition) {
      Json out{{"name", definition.name}, {"symbol", definition.isSymbol}};
      writeContainer(*definition.art, out);
      return out;
    });
  }
  if (!document.gradients.empty()) root["gradients"] = listOf(document.gradients, writeGradient);
  if (!document.customColours.empty()) root["customColours"] = listOf(document.customColours, writeCustomColour);
  return layoutJson(root);
}

}  // namespace lumetra::json
