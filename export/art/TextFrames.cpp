/*
 * Turns a text frame into pieces of text, line by line. Neighbouring runs whose styles compare
 * equal are collected, and the piece is handed to drawTextPiece once a different style or the end
 * of the line shows that it is complete. No piece spans two lines.
 */
#include "export/art/TextFrames.h"

#include <algorithm>
#include <vector>

#include "host/Error.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/TextSuites.h"

namespace CanvasExport {
namespace {

AIRealMatrix widened(const ASRealMatrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// The run's text, read into a buffer sized from its character count.
std::string runText(const ATE::IGlyphRun& run, ASInt32 count) {
  // One byte beyond the count leaves room for a terminating zero.
  std::vector<char> buffer(static_cast<size_t>(count) + 1, '\0');
  const ASInt32 written = run.GetContents(buffer.data(), count + 1);
  // The returned length is not relied on: with a count of 10, -1 gives an empty string and 12
  // gives 10 bytes.
  return std::string(buffer.data(), static_cast<size_t>(std::clamp(written, 0, count)));
}

// Runs of one style are joined into a piece that starts at its first run's origin and takes
// everything else from its last run.
void drawLine(Canvas& canvas, const ATE::ITextLine& line, const AIRealMatrix& frameMatrix, const AIRealRect& bounds,
              int depth) {
  std::string piece;
  TextRunStyle previous;
  bool isNewPiece = true;
  for (ATE::IGlyphRunsIterator runs = line.GetGlyphRunsIterator(); runs.IsNotDone(); runs.Next()) {
    const ATE::IGlyphRun run = runs.Item();
    const ASInt32 count = run.GetCharacterCount();
    // An empty run leaves the open piece alone, so equal runs on either side of it still join. It
    // also has no first glyph whose origin readRunStyle could take.
    if (count <= 0) continue;
    const std::string text = runText(run, count);
    TextRunStyle style = readRunStyle(canvas, run, frameMatrix, depth);
    if (!isNewPiece && !(style == previous)) {
      drawTextPiece(canvas, piece, previous, bounds, depth);
      piece.clear();
      isNewPiece = true;
    }
    piece += text;
    if (!isNewPiece) {
      // `previous` is replaced at every run, so the start has to be carried along: equal runs at x
      // 10, 40 and 70 all end up with 10.
      style.matrix.tx = previous.matrix.tx;
      style.matrix.ty = previous.matrix.ty;
    }
    previous = std::move(style);
    isNewPiece = false;
  }
  // The last piece has no following run to trigger its drawing.
  if (!piece.empty()) drawTextPiece(canvas, piece, previous, bounds, depth);
}

}  // namespace

void drawTextFrame(Canvas& canvas, AIArtHandle art, int depth) {
  TextFrameRef frameRef = nullptr;
  check(sAITextFrame->GetATETextFrame(art, &frameRef));
  const ATE::ITextFrame frame(frameRef);
  const AIRealMatrix frameMatrix = widened(frame.GetMatrix());
  AIRealRect bounds;
  check(sAIArt->GetArtBounds(art, &bounds));
  for (ATE::ITextLinesIterator lines = frame.GetTextLinesIterator(); lines.IsNotDone(); lines.Next()) {
    drawLine(canvas, lines.Item(), frameMatrix, bounds, depth);
  }
}

}  // namespace CanvasExport
