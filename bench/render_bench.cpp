// The image export service: writing the SVG of an art subtree, and rendering it to PNG.
#include <benchmark/benchmark.h>
#include <cmath>

#include "app/render/ArtToSvg.h"
#include "app/render/PngRenderer.h"

namespace {

using namespace lumetra;

// count closed curved paths with gradient fills and strokes, spread over a 500 by 500 area.
model::Document curvedArt(int count) {
  model::Document document;
  model::Gradient gradient;
  gradient.stops.push_back({0, 30, model::Colour::rgb(1, 0.8, 0), 1});
  gradient.stops.push_back({100, 50, model::Colour::rgb(0, 0.3, 1), 0.5});
  document.gradients.push_back(gradient);
  document.layers.emplace_back();
  auto& children = document.layers.front().group->children;
  for (int i = 0; i < count; ++i) {
    auto path = model::Art::make(model::ArtKind::Path);
    // 37 and 91 share no factor with 500, so the centres repeat only after 500 paths; the radii
    // run from 10 to 49 and repeat every 40.
    const double cx = std::fmod(i * 37.0, 500), cy = std::fmod(i * 91.0, 500), r = 10 + i % 40;
    for (int k = 0; k < 8; ++k) {
      const double a = k * 3.14159265358979 / 4;
      const model::Point p{cx + r * std::cos(a), cy + r * std::sin(a)};
      // The handles lie along the circle's tangent on both sides of the point. At 0.3 of the
      // radius they are slightly longer than the 0.265 that would follow a circle in eight curves.
      const model::Point tangent{-std::sin(a) * r * 0.3, std::cos(a) * r * 0.3};
      path->segments.push_back({p, {p.x - tangent.x, p.y - tangent.y}, {p.x + tangent.x, p.y + tangent.y}, false});
    }
    path->isClosed = true;
    path->style.isFilled = true;
    path->style.fill.kind = model::Colour::Kind::Gradient;
    // An index into document.gradients, where the gradient pushed above is the only entry.
    path->style.fill.gradient = 0;
    // The gradient starts at the ring's leftmost point and runs its whole width: for a radius of
    // 10, from cx - 10 over 20 units.
    path->style.fill.placement->origin = {cx - r, cy};
    path->style.fill.placement->length = 2 * r;
    path->style.isStroked = true;
    path->style.stroke.colour = model::Colour::rgb(0, 0, 0);
    children.push_back(std::move(path));
  }
  // Bounds depend on the paths' geometry, so this comes after the last path is added.
  model::computeBounds(document);
  return document;
}

void writeSvg(benchmark::State& state) {
  const model::Document document = curvedArt(static_cast<int>(state.range(0)));
  // Borrowed from document, which has to outlive the loop. Building it before the loop keeps that
  // cost out of the timing.
  const model::Art& art = *document.layers.front().group;
  for (auto _ : state)
    benchmark::DoNotOptimize(render::artToSvg(document, art));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(writeSvg)->Arg(100)->Arg(1000)->Arg(10000);

void renderPng(benchmark::State& state) {
  const model::Document document = curvedArt(static_cast<int>(state.range(0)));
  const model::Art& art = *document.layers.front().group;
  for (auto _ : state)
    benchmark::DoNotOptimize(render::renderArt(document, art, 1));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A single path shows mostly the fixed cost of an image; the larger counts show what each further
// path adds.
BENCHMARK(renderPng)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
