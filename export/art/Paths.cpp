#include "export/art/Paths.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "export/art/ArtWalker.h"
#include "export/art/Colours.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DocumentSuites.h"
#include "host/suites/PathSuite.h"

namespace CanvasExport {
namespace {

std::vector<AIPathSegment> segmentsOf(AIArtHandle art) {
  int32_t count = 0;
  check(sAIPath->GetPathSegmentCount(art, &count));
  std::vector<AIPathSegment> segments(count > 0 ? static_cast<size_t>(count) : 0);
  if (!segments.empty()) check(sAIPath->GetPathSegments(art, 0, count, segments.data()));
  return segments;
}

void convertSegment(const Canvas& canvas, AIPathSegment& segment) {
  canvas.transformPoint(segment.p);
  canvas.transformPoint(segment.in);
  canvas.transformPoint(segment.out);
}

void writePoint(Statement& statement, const AIRealPoint& p) {
  statement << fixed(p.h, 1) << ", " << fixed(p.v, 1);
}

bool samePoint(const AIRealPoint& a, const AIRealPoint& b) {
  return a.h == b.h && a.v == b.v;
}

// cur arrives unconverted and leaves converted; prev is already converted.
void writeSegment(const Canvas& canvas, const AIPathSegment& prev, AIPathSegment& cur, std::string_view lead,
                  Statement& statement) {
  convertSegment(canvas, cur);
  statement << lead;
  if (samePoint(prev.p, prev.out) && samePoint(cur.p, cur.in)) {
    statement << ".lineTo(";
    writePoint(statement, cur.p);
  } else {
    statement << ".bezierCurveTo(";
    writePoint(statement, prev.out);
    statement << ", ";
    writePoint(statement, cur.in);
    statement << ", ";
    writePoint(statement, cur.p);
  }
  statement << ");";
}

// Bit for bit, so that 0 and -0 differ as their text does.
template <typename T>
bool isSameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool isSameOutline(const Canvas::Outline& last, const std::vector<AIPathSegment>& segments, bool isClosed,
                   const AIRealMatrix& transform, int depth) {
  if (last.depth != depth || last.isClosed != isClosed || last.segments.size() != segments.size()) return false;
  if (!isSameBits(last.transform, transform)) return false;
  return std::equal(segments.begin(), segments.end(), last.segments.begin(),
                    [](const AIPathSegment& a, const AIPathSegment& b) {
                      return isSameBits(a.p, b.p) && isSameBits(a.in, b.in) && isSameBits(a.out, b.out);
                    });
}

// A call on the context alone on its line, such as ".fill();": several per path, so in one piece.
void writeCall(const Canvas& canvas, int depth, std::string_view call) {
  Statement statement;
  statement << "\n" << indent(depth) << canvas.contextName << call;
}

AIPathStyle styleOf(AIArtHandle art) {
  AIPathStyle style;
  AIBoolean hasAdvancedFill = false;
  check(sAIPathStyle->GetPathStyle(art, &style, &hasAdvancedFill));
  return style;
}

const char* capName(int cap) {
  switch (cap) {
    case 1: return "round";
    case 2: return "square";
    default: return "butt";
  }
}

const char* joinName(int join) {
  switch (join) {
    case 1: return "round";
    case 2: return "bevel";
    default: return "miter";
  }
}

}  // namespace

void drawPath(Canvas& canvas, AIArtHandle art, int depth) {
  AIBoolean isGuide = false;
  check(sAIPath->GetPathIsGuide(art, &isGuide));
  if (isGuide) return;
  int32_t memberBit = 0;
  check(sAIArt->GetArtUserAttr(art, kArtPartOfCompound, &memberBit));
  const bool isMember = (memberBit & kArtPartOfCompound) != 0;
  if (debugMode) pageStream << "\n\n" << indent(depth) << "// Art is compound = " << (isMember ? 1 : 0);
  const AIPathStyle style = styleOf(art);
  if (!isMember) writeCall(canvas, depth, ".beginPath();");
  writeSegments(canvas, art, depth);
  if (isMember) return;
  if (canvas.hasPendingPathStyle) {
    canvas.hasPendingPathStyle = false;
    paintPath(canvas, canvas.pendingPathStyle, depth);
  } else {
    paintPath(canvas, style, depth);
  }
}

void drawCompoundPath(Canvas& canvas, AIArtHandle art, int depth) {
  writeCall(canvas, depth, ".beginPath();");
  AIArtHandle first = nullptr;
  check(sAIArt->GetArtFirstChild(art, &first));
  drawArtList(canvas, first, depth);
  paintPath(canvas, styleOf(art), depth);
}

void writeSegments(Canvas& canvas, AIArtHandle art, int depth) {
  std::vector<AIPathSegment> segments = segmentsOf(art);
  if (segments.empty()) return;
  AIBoolean isClosed = false;
  check(sAIPath->GetPathClosed(art, &isClosed));
  const State& state = canvas.currentState();
  // Symbol art is placed by the host's own conversion, so only plain transforms are compared.
  const bool isComparable = !state.isProcessingSymbol;
  Canvas::Outline& last = canvas.lastOutline;
  if (isComparable && isSameOutline(last, segments, isClosed != 0, state.internalTransform, depth)) {
    Statement copy;
    copy << last.text;
    pageStream.precision(1);
    return;
  }
  // Kept as read, before conversion; marked unusable until its text is complete.
  last.depth = -1;
  if (isComparable) last.segments.assign(segments.begin(), segments.end());
  const AIPathSegment firstUnconverted = segments[0];
  convertSegment(canvas, segments[0]);
  // Outlines are most of a page: the whole outline is built in memory and written in one piece.
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  Statement statement;
  statement << lead << ".moveTo(";
  writePoint(statement, segments[0].p);
  statement << ");";
  for (size_t i = 1; i < segments.size(); ++i)
    writeSegment(canvas, segments[i - 1], segments[i], lead, statement);
  if (isClosed) {
    AIPathSegment closing = firstUnconverted;
    writeSegment(canvas, segments.back(), closing, lead, statement);
    statement << lead << ".closePath();";
  }
  if (!isComparable) return;
  last.isClosed = isClosed != 0;
  last.transform = state.internalTransform;
  last.depth = depth;
  last.text.assign(statement.text());
}

void paintPath(Canvas& canvas, const AIPathStyle& style, int depth) {
  if (style.clip) {
    writeCall(canvas, depth, ".clip();");
    return;
  }
  if (style.fillPaint) {
    writeFillStyle(canvas, style.fill.color, depth);
    writeCall(canvas, depth, style.evenodd ? ".fill(\"evenodd\");" : ".fill();");
  }
  if (style.strokePaint) {
    writeStrokeStyle(canvas, style.stroke, depth);
    writeCall(canvas, depth, ".stroke();");
  }
}

void writeStrokeStyle(Canvas& canvas, const AIStrokeStyle& stroke, int depth) {
  State& state = canvas.currentState();
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  if (stroke.dash.length != 0) pageStream << "\n" << indent(depth) << "// This artwork uses an unsupported dash style";
  if (stroke.width != state.lineWidth) {
    state.lineWidth = stroke.width;
    Statement statement;
    statement << lead << ".lineWidth = " << fixed(stroke.width, 1) << ";";
  }
  if (isPlainColour(stroke.color)) {
    std::string text = colourText(stroke.color, 1.0);
    if (text != state.strokeStyle) {
      {
        Statement statement;
        statement << lead << ".strokeStyle = " << text << ";";
      }
      state.strokeStyle = std::move(text);
    }
  }
  if (stroke.cap != state.lineCap) {
    state.lineCap = stroke.cap;
    pageStream << lead << ".lineCap = \"" << capName(stroke.cap) << "\";";
  }
  const bool isMiter = stroke.join == kAIMiterJoin;
  if (stroke.join == state.lineJoin && (!isMiter || stroke.miterLimit == state.miterLimit)) return;
  state.lineJoin = stroke.join;
  pageStream << lead << ".lineJoin = \"" << joinName(stroke.join) << "\";";
  if (isMiter) {
    state.miterLimit = stroke.miterLimit;
    pageStream << lead << ".miterLimit = " << fixed(stroke.miterLimit, 1) << ";";
  }
}

}  // namespace CanvasExport
