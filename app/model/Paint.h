// Colours and paint as the model stores them. Shared definitions (gradients, patterns, custom
// colours) are referred to by their index in the Document's lists.
#pragma once
#include <string>
#include <vector>

#include "app/model/Geometry.h"
#include "app/model/Lazy.h"

namespace lumetra::model {

// Where gradient paint lies on the art.
struct GradientPlacement {
  Point origin;
  double angle = 0;   // degrees
  double length = 0;  // artwork units
  Matrix matrix;
  double highlightAngle = 0;   // degrees
  double highlightLength = 0;  // fraction of the length
};

struct Colour {
  enum class Kind { Gray, Process, Pattern, Custom, Gradient, Rgb, None };
  // The kind and the indices first, then the wide fields: every object holds two colours, so
  // they are packed without gaps.
  Kind kind = Kind::None;
  // Custom colour: index into Document::customColours, with the tint below.
  int customColour = -1;
  // Gradient paint: index into Document::gradients, with its placement below.
  int gradient = -1;
  // Pattern paint: index into Document::definitions, with its transform below.
  int pattern = -1;

  // Gray: [0] (0 white .. 1 black); Process: cyan, magenta, yellow, black; Rgb: red, green, blue; all 0..1.
  double values[4] = {0, 0, 0, 0};
  double tint = 1;
  // Lazy, as few objects are painted with a gradient or a pattern.
  Lazy<GradientPlacement> placement;
  Lazy<Matrix> patternTransform;

  static Colour rgb(double r, double g, double b) {
    Colour c;
    c.kind = Kind::Rgb;
    c.values[0] = r;
    c.values[1] = g;
    c.values[2] = b;
    return c;
  }
  static Colour none() { return {}; }
};

struct CustomColour {
  enum class Kind { Process, Rgb };
  std::string name;
  Kind kind = Kind::Rgb;
  double values[4] = {0, 0, 0, 0};
};

struct GradientStop {
  double rampPoint = 0;  // percent 0..100
  double midPoint = 50;  // percent, 50 is the middle
  Colour colour;
  double opacity = 1;
};

struct Gradient {
  enum Type { Linear = 0, Radial = 1 };
  std::string name;
  int type = Linear;
  std::vector<GradientStop> stops;
};

struct Stroke {
  Colour colour;
  double width = 1;
  std::vector<double> dashes;
  double dashOffset = 0;
  int cap = 0;   // 0 butt, 1 round, 2 square
  int join = 0;  // 0 miter, 1 round, 2 bevel
  double miterLimit = 4;
};

struct Style {
  bool isFilled = false;
  bool isStroked = false;
  bool isClip = false;
  bool isEvenOdd = false;
  Colour fill;
  Stroke stroke;
};

}  // namespace lumetra::model
