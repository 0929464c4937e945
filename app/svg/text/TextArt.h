#pragma once
// Laid-out text as host text frames: one frame per opacity (the host draws a frame with one),
// each line a row of characters the page can draw in one go, each run one span's characters.

#include <memory>

#include "app/svg/paint/PaintServer.h"
#include "app/svg/text/TextLayout.h"

namespace lumetra::svg {

// How one span's characters look.
struct SpanLook {
  text::ResolvedFont font;
  ResolvedPaint fill, stroke;
  double strokeWidth = 0;  // user units
  bool isDrawn = false;
};

struct TextPlacement {
  Matrix ctm;  // the text's user space to the root's
  bool isStrokeFirst = false;
  double opacity = 1;  // pushed down from the groups around the text
};

// A text frame, a group of frames, or nothing when nothing is drawn.
std::unique_ptr<model::Art> makeTextArt(const TextContent& content, const std::vector<PlacedCharacter>& placed,
                                        const std::vector<SpanLook>& looks, const TextPlacement& placement);

}  // namespace lumetra::svg
