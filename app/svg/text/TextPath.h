#pragma once
// The path a <textPath> sets its characters on, measured along its length.

#include <optional>

#include "app/geometry/Cubic.h"
#include "app/svg/document/ImportContext.h"
#include "app/svg/geometry/PathGeometry.h"

namespace lumetra::svg {

struct PathPoint {
  Point point;
  double angle = 0;  // of the direction of travel, radians
};

class PathSampler {
 public:
  explicit PathSampler(const PathGeometry& geometry);
  double length() const { return length_; }
  // Nothing before the start or past the end: characters there are not drawn.
  std::optional<PathPoint> at(double distance) const;

 private:
  struct Curve {
    geometry::Cubic cubic;
    bool isLine = false;  // handles on its ends: the parameter runs evenly along it
  };
  // A straight piece of a curve, between two of its parameters.
  struct Chord {
    std::size_t curve = 0;
    double t0 = 0, t1 = 1;
    double from = 0, length = 0;
  };
  void addChords(const geometry::Cubic& part, std::size_t curve, double t0, double t1, int depth);

  std::vector<Curve> curves_;
  std::vector<Chord> chords_;
  double length_ = 0;
};

// The path of the textPath's href (or path attribute), in the text's user space; nothing, with a
// warning, when there is none.
std::optional<PathSampler> textPathOf(ImportContext& context, pugi::xml_node textPath, const Scope& scope);
// The startOffset attribute: a length, or a percentage of the path's length.
double startOffsetOf(pugi::xml_node textPath, const PathSampler& path, double fontSize);

}  // namespace lumetra::svg
