// Small model documents for the art rendering tests, and the pieces of the page they are read from.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/model/Document.h"
#include "tests/unit/support/TestHost.h"

namespace lumetra::testing::art {

using ArtPtr = std::unique_ptr<model::Art>;

inline ArtPtr named(ArtPtr art, std::string name) {
  art->name = std::move(name);
  return art;
}

template <class... Children>
std::vector<ArtPtr> artList(Children&&... children) {
  std::vector<ArtPtr> list;
  (list.push_back(std::forward<Children>(children)), ...);
  return list;
}

// Children front first, as the host lists them.
inline ArtPtr group(std::vector<ArtPtr> children, std::string name = "", model::ArtKind kind = model::ArtKind::Group) {
  auto art = model::Art::make(kind);
  art->name = std::move(name);
  art->children = std::move(children);
  return art;
}

// An open or closed path of corner points.
ArtPtr polyline(std::vector<model::Point> points, bool isClosed = false);
ArtPtr strokedLine(const model::Stroke& stroke);
// One layer named "Art" holding the art, front first, above a frame that fixes the page to
// left 0, top 100, right 100, bottom 0, so an artwork point (x, y) is drawn at (x, 100 - y).
model::Document documentOf(std::vector<ArtPtr> art);
// A live effect with real and colour parameters.
model::LiveEffect effect(std::string name, std::vector<std::pair<std::string, model::EffectValue>> parameters = {});
model::LiveEffect dropShadow(double horz, double vert, double blur, double opacity);

// The draw function body of the page that documentOf(art) exports to.
std::string bodyOf(std::vector<ArtPtr> art, bool debug = false);
// The body of the page's draw function, from its opening brace to its closing one.
std::string drawBody(const std::string& page);
// The text between the first occurrence of from and the next occurrence of to after it.
std::string between(const std::string& text, const std::string& from, const std::string& to);
// How often needle occurs in text.
size_t occurrences(const std::string& text, const std::string& needle);
// One statement line as the page writes it in normal mode.
inline std::string line(const std::string& statement) {
  return "\n      " + statement;
}

}  // namespace lumetra::testing::art
