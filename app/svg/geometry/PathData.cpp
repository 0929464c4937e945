#include "app/svg/geometry/PathData.h"

#include <cctype>

#include "app/svg/document/Scanner.h"
#include "app/svg/geometry/Arc.h"

namespace lumetra::svg {

namespace {

class PathParser {
 public:
  explicit PathParser(std::string_view text) : scanner_(text) {}

  PathData run();

 private:
  bool command(char letter);
  bool moveTo(bool isRelative);
  bool closePath();
  std::optional<Point> point(bool isRelative);
  std::optional<double> coordinate();
  Subpath& current();
  void startSubpath(Point start);
  void finishSubpath();

  Scanner scanner_;
  PathData result_;
  Subpath subpath_;
  bool hasSubpath_ = false;
  Point position_;
  Point lastControl_;    // the second control point of the previous C/S or Q/T
  char previous_ = ' ';  // the previous command letter, upper case
};

std::optional<double> PathParser::coordinate() {
  scanner_.skipCommaSpaces();
  return scanner_.number();
}

std::optional<Point> PathParser::point(bool isRelative) {
  const auto x = coordinate();
  if (!x) return std::nullopt;
  const auto y = coordinate();
  if (!y) return std::nullopt;
  return isRelative ? Point{position_.x + *x, position_.y + *y} : Point{*x, *y};
}

Subpath& PathParser::current() {
  // A drawing command after Z starts a new subpath at the closed one's start.
  if (!hasSubpath_) startSubpath(position_);
  return subpath_;
}

void PathParser::startSubpath(Point start) {
  subpath_ = Subpath{start, {}, false};
  // Room for a typical drawn shape at once instead of four regrowths; the geometry is copied
  // to its exact size when it is placed, so the slack does not last.
  subpath_.segments.reserve(8);
  hasSubpath_ = true;
}

void PathParser::finishSubpath() {
  // "M x y z" is a closed subpath of no length, whose caps are drawn; a lone "M x y" draws nothing.
  if (hasSubpath_ && (!subpath_.segments.empty() || subpath_.isClosed)) result_.geometry.push_back(std::move(subpath_));
  subpath_ = Subpath{};
  hasSubpath_ = false;
}

bool PathParser::moveTo(bool isRelative) {
  const auto p = point(isRelative);  // a leading "m" is relative to (0, 0): absolute
  if (!p) return false;
  finishSubpath();
  position_ = *p;
  startSubpath(*p);
  return true;
}

bool PathParser::closePath() {
  if (hasSubpath_) {
    position_ = subpath_.start;
    subpath_.isClosed = true;
    finishSubpath();
  }
  return true;
}

bool PathParser::command(char letter) {
  const bool isRelative = std::islower(static_cast<unsigned char>(letter)) != 0;
  const char kind = char(std::toupper(static_cast<unsigned char>(letter)));
  const Point reflected{2 * position_.x - lastControl_.x, 2 * position_.y - lastControl_.y};
  switch (kind) {
    case 'L': {
      const auto p = point(isRelative);
      if (!p) return false;
      current().lineTo(*p);
      position_ = *p;
      break;
    }
    case 'H':
    case 'V': {
      const auto v = coordinate();
      if (!v) return false;
      Point p = position_;
      (kind == 'H' ? p.x : p.y) = *v + (isRelative ? (kind == 'H' ? p.x : p.y) : 0.0);
      current().lineTo(p);
      position_ = p;
      break;
    }
    case 'C':
    case 'S': {
      std::optional<Point> c1 = (previous_ == 'C' || previous_ == 'S') ? reflected : position_;
      if (kind == 'C') c1 = point(isRelative);
      const auto c2 = c1 ? point(isRelative) : std::nullopt;
      const auto p = c2 ? point(isRelative) : std::nullopt;
      if (!p) return false;
      current().curveTo(*c1, *c2, *p);
      lastControl_ = *c2;
      position_ = *p;
      break;
    }
    case 'Q':
    case 'T': {
      std::optional<Point> q = (previous_ == 'Q' || previous_ == 'T') ? reflected : position_;
      if (kind == 'Q') q = point(isRelative);
      const auto p = q ? point(isRelative) : std::nullopt;
      if (!p) return false;
      // The exact cubic of a quadratic: handles two thirds of the way to its control.
      const Point from = position_;
      current().curveTo({from.x + 2.0 / 3.0 * (q->x - from.x), from.y + 2.0 / 3.0 * (q->y - from.y)},
                        {p->x + 2.0 / 3.0 * (q->x - p->x), p->y + 2.0 / 3.0 * (q->y - p->y)}, *p);
      lastControl_ = *q;
      position_ = *p;
      break;
    }
    case 'A': {
      ArcParameters arc;
      const auto rx = coordinate();
      const auto ry = rx ? coordinate() : std::nullopt;
      const auto rotation = ry ? coordinate() : std::nullopt;
      if (!rotation) return false;
      scanner_.skipCommaSpaces();
      const auto large = scanner_.flag();
      if (!large) return false;
      scanner_.skipCommaSpaces();
      const auto sweep = scanner_.flag();
      if (!sweep) return false;
      const auto p = point(isRelative);
      if (!p) return false;
      arc = {*rx, *ry, *rotation, *large, *sweep};
      appendArc(current(), arc, *p);
      position_ = *p;
      break;
    }
    default: return false;
  }
  previous_ = kind;
  return true;
}

PathData PathParser::run() {
  scanner_.skipSpaces();
  char letter = ' ';
  bool isFirst = true;
  while (true) {
    scanner_.skipSpaces();
    if (scanner_.atEnd()) break;
    const std::size_t start = scanner_.position();
    const char c = scanner_.peek();
    const bool isLetter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (isLetter) {
      scanner_.advance();
      letter = c;
    } else if (letter == ' ' || letter == 'z' || letter == 'Z') {
      result_.errorOffset = start;  // numbers without a command
      break;
    } else {
      scanner_.skipCommaSpaces();
      if (scanner_.atEnd()) break;
    }
    if (isFirst && letter != 'M' && letter != 'm') {
      result_.errorOffset = start;
      break;
    }
    bool isOk = true;
    if (letter == 'M' || letter == 'm') {
      isOk = moveTo(letter == 'm');
      previous_ = 'M';
      letter = letter == 'M' ? 'L' : 'l';  // further pairs are line-tos
    } else if (letter == 'Z' || letter == 'z') {
      isOk = closePath();
      previous_ = 'Z';
    } else {
      isOk = command(letter);
    }
    if (!isOk) {
      result_.errorOffset = start;
      break;
    }
    isFirst = false;
  }
  finishSubpath();
  return std::move(result_);
}

}  // namespace

PathData parsePathData(std::string_view text) {
  return PathParser(text).run();
}

}  // namespace lumetra::svg
