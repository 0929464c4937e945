/*
 * Parses the viewBox and preserveAspectRatio texts and combines the results into the matrix that
 * fits a box into a viewport. The parsers accept a value only when the whole text is used up.
 * viewBoxTransform divides by the box size, so it relies on parseViewBox having refused zero and
 * negative sizes.
 */
#include "app/svg/geometry/ViewBox.h"

#include <algorithm>

#include "app/svg/document/Scanner.h"

namespace lumetra::svg {

namespace {

struct AlignName {
  std::string_view name;
  Align x, y;
};

constexpr AlignName alignNames[] = {
    {"xMinYMin", Align::Min, Align::Min}, {"xMidYMin", Align::Mid, Align::Min}, {"xMaxYMin", Align::Max, Align::Min},
    {"xMinYMid", Align::Min, Align::Mid}, {"xMidYMid", Align::Mid, Align::Mid}, {"xMaxYMid", Align::Max, Align::Mid},
    {"xMinYMax", Align::Min, Align::Max}, {"xMidYMax", Align::Mid, Align::Max}, {"xMaxYMax", Align::Max, Align::Max},
};

// The room is negative when a sliced box overflows the viewport; halving it then still centres the
// box, with equal parts cut off on both sides.
double alignOffset(Align align, double room) {
  switch (align) {
    case Align::Mid: return room / 2;
    case Align::Max: return room;
    default: return 0;
  }
}

}  // namespace

std::optional<ViewBox> parseViewBox(std::string_view text) {
  Scanner scanner(text);
  double values[4];
  for (double& value : values) {
    scanner.skipCommaSpaces();
    const auto number = scanner.number();
    if (!number) return std::nullopt;
    value = *number;
  }
  scanner.skipSpaces();
  if (!scanner.atEnd() || values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return ViewBox{values[0], values[1], values[2], values[3]};
}

std::optional<AspectRatio> parseAspectRatio(std::string_view text) {
  Scanner scanner(text);
  scanner.skipSpaces();
  scanner.consumeWord("defer");  // only meaningful on images of SVG files
  scanner.skipSpaces();
  AspectRatio ratio;
  const std::string_view align = scanner.identifier();
  if (align == "none") {
    // Both axes are set together, so viewBoxTransform needs to test only x.
    ratio.x = ratio.y = Align::None;
  } else {
    const auto found = std::find_if(std::begin(alignNames), std::end(alignNames),
                                    [&](const AlignName& entry) { return entry.name == align; });
    // An empty text ends here too, as no entry has an empty name.
    if (found == std::end(alignNames)) return std::nullopt;
    ratio.x = found->x;
    ratio.y = found->y;
  }
  scanner.skipSpaces();
  const std::string_view mode = scanner.identifier();
  if (mode == "slice")
    ratio.isSlice = true;
  else if (!mode.empty() && mode != "meet")
    return std::nullopt;
  scanner.skipSpaces();
  if (!scanner.atEnd()) return std::nullopt;
  return ratio;
}

Matrix viewBoxTransform(const ViewBox& box, const AspectRatio& ratio, double width, double height) {
  double sx = width / box.width, sy = height / box.height;
  // Each axis stretches on its own and fills the viewport exactly, so there is no room to align
  // and isSlice has no effect.
  if (ratio.x == Align::None) return Matrix{sx, 0, 0, sy, -box.x * sx, -box.y * sy};
  const double s = ratio.isSlice ? std::max(sx, sy) : std::min(sx, sy);
  // For a 100 by 50 box at the origin in a 200 by 200 viewport, meet gives s = 2 and centres it
  // with ty = 50; slice gives s = 4 and tx = -100.
  const double tx = alignOffset(ratio.x, width - box.width * s) - box.x * s;
  const double ty = alignOffset(ratio.y, height - box.height * s) - box.y * s;
  return Matrix{s, 0, 0, s, tx, ty};
}

}  // namespace lumetra::svg
