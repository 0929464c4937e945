#pragma once
// marker-start, marker-mid and marker-end expanded into art at the path's vertices.

#include <memory>
#include <vector>

#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

// The marker art of one shape, front to back.
std::vector<std::unique_ptr<model::Art>> markerArts(ImportContext& context, pugi::xml_node element,
                                                    const ComputedStyle& style, const PathGeometry& geometry,
                                                    const Scope& inner);

struct MarkerVertex {
  Point position;
  double angle = 0;  // degrees, the direction "auto" turns the marker to
  enum class Role { Start, Mid, End } role = Role::Mid;
};

// The vertices of path geometry with their bisected directions, as markers see them.
std::vector<MarkerVertex> markerVertices(const PathGeometry& geometry);

}  // namespace lumetra::svg
