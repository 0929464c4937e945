// Visual bounds of paths, where one outline follows another with the same points.
#include <gtest/gtest.h>
#include <memory>

#include "app/model/Document.h"

namespace lumetra::model {
namespace {

// A curve from (0, 0) to (100, 0) whose handles rise to 40: its top lies at 30 (3/4 of 40).
std::unique_ptr<Art> arch() {
  auto path = Art::make(ArtKind::Path);
  path->segments = {{{0, 0}, {0, 0}, {0, 40}}, {{100, 0}, {100, 40}, {100, 0}}};
  return path;
}

Rect boundsAfter(std::unique_ptr<Art> first, std::unique_ptr<Art> second) {
  Document document;
  Layer layer;
  layer.group = Art::make(ArtKind::Group);
  layer.group->children.push_back(std::move(first));
  layer.group->children.push_back(std::move(second));
  document.layers.push_back(std::move(layer));
  computeBounds(document);
  return document.layers[0].group->children[1]->bounds;
}

// A shape split into its fill and its stroke has one outline twice in a row; the second path's
// bounds must still be its own whenever anything about its outline differs.
TEST(Bounds, PathAfterAnotherHasItsOwnOutlineBounds) {
  struct Case {
    const char* what;
    void (*change)(Art&);
    double top, bottom;  // of the second path
  };
  const Case cases[] = {
      {"the same outline", [](Art&) {}, 30, 0},
      {"closed: the closing curve dips below",
       [](Art& a) {
         a.isClosed = true;
         a.segments[0].in = {0, -40};
         a.segments[1].out = {100, -40};
       },
       30, -30},
      {"a handle raised",
       [](Art& a) {
         a.segments[0].out = {0, 80};
       },
       46.188, 0},
      {"an anchor moved",
       [](Art& a) {
         a.segments[1].anchor = {100, -10};
       },
       28.854, -10},
  };
  for (const Case& c : cases) {
    auto second = arch();
    c.change(*second);
    const Rect bounds = boundsAfter(arch(), std::move(second));
    EXPECT_NEAR(bounds.top, c.top, 1e-3) << c.what;
    EXPECT_NEAR(bounds.bottom, c.bottom, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(bounds.left, 0) << c.what;
  }
}

}  // namespace
}  // namespace lumetra::model
