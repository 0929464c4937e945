// The art tree: one node type for every kind of art object, holding resolved, absolute data.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/model/Geometry.h"
#include "app/model/Lazy.h"
#include "app/model/Paint.h"
#include "app/model/Text.h"

namespace lumetra::model {

enum class ArtKind {
  Unknown = 0,
  Group = 1,
  Path = 2,
  CompoundPath = 3,
  Placed = 7,
  Raster = 9,
  Plugin = 10,
  Mesh = 11,
  TextFrame = 12,
  Symbol = 13,
  Foreign = 14,
  LegacyText = 15,
};

struct Segment {
  Point anchor;
  Point in;   // control point before the anchor
  Point out;  // control point after the anchor
  bool isCorner = false;
};

using EffectValue = std::variant<double, std::string, Colour>;

struct LiveEffect {
  std::string name;
  std::vector<std::pair<std::string, EffectValue>> parameters;
};

// Definitions the source document attached to an object that the render service must reproduce
// when it renders the object to a PNG (filters, masks), as standalone SVG markup.
struct RenderMarkup {
  std::string defs;    // elements for <defs>
  std::string filter;  // value of the filter attribute, e.g. "url(#f1)"
  std::string mask;    // value of the mask attribute
  // Maps the user space the markup works in (the source element's, y down) to artwork coordinates.
  Matrix space{1, 0, 0, -1, 0, 0};
  bool operator==(const RenderMarkup&) const = default;
};

struct Image {
  // Encoded image file bytes (PNG, JPEG, GIF or WebP) of raster art; empty for placed art.
  std::vector<std::uint8_t> encoded;
  std::string mimeType;  // "image/png", "image/jpeg", "image/gif" or "image/webp"
  // Placed art: the linked file (absolute path); raster art: the file it was made from, if any.
  std::string file;
  int pixelWidth = 0;
  int pixelHeight = 0;
  // Maps image pixel space (x right, y down, origin at the top-left) to artwork coordinates.
  Matrix matrix;
};

// The narrow fields first, each with its part below: a large drawing has tens of thousands of
// objects, so they are packed without gaps.
struct Art {
  ArtKind kind = ArtKind::Group;
  int blendMode = 0;  // 0 normal
  bool isHidden = false;
  bool isLocked = false;
  bool isClosed = false;
  bool isGuide = false;
  bool isPluginClipping = false;
  int symbol = -1;

  std::string name;  // empty: the host reports its default name for the kind
  // Front to back, as the host lists siblings.
  std::vector<std::unique_ptr<Art>> children;

  // Path art; closed or not, a guide or not (above).
  std::vector<Segment> segments;

  Style style;
  double opacity = 1;
  std::unique_ptr<Art> opacityMask;
  std::vector<LiveEffect> effects;  // applied after the object's paint
  Lazy<RenderMarkup> render;

  // Symbol instance: definition-to-document transform (lazy, as few objects are instances); the
  // index into Document::definitions is symbol (above).
  Lazy<Matrix> symbolTransform;

  // Plug-in art: its result art is children; whether it clips is isPluginClipping (above).
  std::string pluginName;

  // Placed and raster art.
  Lazy<Image> image;

  // Text frames.
  Lazy<TextFrame> text;

  // Filled in by computeBounds: visual bounds (strokes included) and the place in the tree.
  Rect bounds;
  Art* parent = nullptr;
  size_t indexInParent = 0;

  static std::unique_ptr<Art> make(ArtKind kind) {
    auto art = std::make_unique<Art>();
    art->kind = kind;
    return art;
  }
};

}  // namespace lumetra::model
