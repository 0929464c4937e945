// Text frames as the text engine exposes them: lines of glyph runs with their character features.
#pragma once
#include <string>
#include <vector>

#include "app/model/Geometry.h"
#include "app/model/Paint.h"

namespace lumetra::model {

struct GlyphRun {
  std::string characters;  // UTF-8
  std::string fontFamily;
  std::string fontStyle = "Regular";
  double fontSize = 12;
  double horizontalScale = 1;
  double verticalScale = 1;
  bool isFilled = true;
  Colour fill = Colour::rgb(0, 0, 0);
  bool isStroked = false;
  Colour stroke;
  double strokeWidth = 1;
  int lineCap = 0;
  int lineJoin = 0;
  Point origin;  // first glyph origin, in the frame's coordinates
  Matrix matrix;
  // Where the glyphs lie around the origin before the run's matrix and scales (y up): their cells
  // (advance by ascent and descent) and any ink beyond them, as an importer measured them; empty
  // when not known.
  Rect glyphBox;
};

struct TextLine {
  std::vector<GlyphRun> runs;
};

struct TextFrame {
  Matrix matrix;
  std::vector<TextLine> lines;
};

}  // namespace lumetra::model
