// The one output stream of an export, and the process-wide debug flag every writer reads.
#pragma once
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace CanvasExport {

extern std::ostream pageStream;
extern bool debugMode;

// What the page is written for: the page format of the original exporter, or current browsers
// (`lumetra export --modern`). Writers ask it rather than testing the mode themselves.
struct PageFormat {
  bool isModern = false;

  // Decimals of coordinates, sizes, line widths and bounds.
  int coordinateDecimals() const { return isModern ? 3 : 1; }
  // Decimals of the a, b, c and d of a matrix: a pattern's tiles drift by the error times the
  // distance from its origin.
  int matrixDecimals() const { return isModern ? 6 : 3; }
  // Dashed strokes are drawn dashed rather than named in a comment and drawn solid.
  bool drawsDashes() const { return isModern; }
  // Blending modes are the context's composite operation rather than named in a comment.
  bool drawsBlendModes() const { return isModern; }
  // Pattern fills are placed by the pattern's own transform (CanvasPattern.setTransform) instead
  // of a transform of the canvas at a level of their own.
  bool placesPatternTiles() const { return isModern; }
  // Gradient strokes are the context's stroke style rather than the area of the stroke filled.
  bool strokesWithGradients() const { return isModern; }
  // Pixels per unit of pattern tiles: twice as many keep them sharp on high-density screens.
  double tileScale() const { return isModern ? 2 : 1; }
  // The main canvas's backing store follows the screen's pixel density, and each picture (PNG
  // file) has a twin of twice the pixels, drawn instead on a screen of more than one pixel per unit.
  bool fitsScreenDensity() const { return isModern; }
  // A stroked rectangle of four corners is stroked by strokeRect, which the browser draws as it
  // draws an SVG rect's outline; the stroke of the same path differs at thin or odd widths.
  bool strokesRectangles() const { return isModern; }
};
extern PageFormat pageFormat;

// Opens pageStream on a new page for path; throws FileError when it cannot be created.
void openPageStream(const std::string& path);
// The page is complete and on disk under its temporary name; throws FileError when any part of
// it could not be written.
void finishPageStream();
// The finished page takes its name, replacing an earlier one; throws FileError when it cannot,
// and the earlier page stays as it was.
void commitPageStream();
// Closes pageStream; a page not committed is dropped.
void closePageStream();

// A real in fixed notation with a given number of decimals, locale-free: pageStream << fixed(x, 1).
struct Fixed {
  double value;
  int decimals;
};
inline Fixed fixed(double value, int decimals) {
  return {value, decimals};
}
std::ostream& operator<<(std::ostream& out, Fixed number);
std::string fixedText(double value, int decimals);

// A coordinate, size, line width or bound with the decimals of the page format.
inline Fixed coordinate(double value) {
  return fixed(value, pageFormat.coordinateDecimals());
}

// Fixed notation into a character buffer (at least 400 bytes from out); returns the end.
char* formatFixed(char* out, double value, int decimals);

// Statements built in memory and written to pageStream in one piece: writers of long runs of
// numbers (path outlines, samples) use it instead of many small stream insertions. Text is copied
// straight into a buffer that only grows, so a warm statement costs no allocation and no string
// bookkeeping per piece. One statement at a time: they share the buffer.
class Statement {
 public:
  Statement();
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator<<(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  std::string_view text() const { return {text_.data(), used_}; }
  Statement& operator<<(Fixed number) {
    char* start = room(longestFixed);
    used_ += static_cast<size_t>(formatFixed(start, number.value, number.decimals) - start);
    decimals_ = number.decimals;
    return *this;
  }

 private:
  static constexpr size_t longestFixed = 400;
  char* room(size_t count) {
    if (used_ + count > text_.size()) grow(used_ + count);
    return text_.data() + used_;
  }
  void grow(size_t size);

  std::string& text_;
  size_t used_ = 0;
  int decimals_ = -1;  // of the last number, for the stream's remembered setting
};

// Redirects pageStream into a string for as long as it lives (tests, and texts built in memory).
class PageCapture {
 public:
  PageCapture();
  ~PageCapture();
  PageCapture(const PageCapture&) = delete;
  PageCapture& operator=(const PageCapture&) = delete;
  std::string text() const { return buffer_.str(); }

 private:
  std::stringbuf buffer_;
  std::streambuf* previous_;
};

}  // namespace CanvasExport
