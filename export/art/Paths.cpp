#include "export/art/Paths.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/art/ArtWalker.h"
#include "export/art/Colours.h"
#include "export/art/Gradients.h"
#include "export/art/LineDash.h"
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

void writePoint(Statement& statement, const AIRealPoint& p, int decimals) {
  statement << fixed(p.h, decimals) << ", " << fixed(p.v, decimals);
}

bool samePoint(const AIRealPoint& a, const AIRealPoint& b) {
  return a.h == b.h && a.v == b.v;
}

// From prev to cur, both converted.
void writeSegment(const AIPathSegment& prev, const AIPathSegment& cur, std::string_view lead, int decimals,
                  Statement& statement) {
  statement << lead;
  if (samePoint(prev.p, prev.out) && samePoint(cur.p, cur.in)) {
    statement << ".lineTo(";
    writePoint(statement, cur.p, decimals);
  } else {
    statement << ".bezierCurveTo(";
    writePoint(statement, prev.out, decimals);
    statement << ", ";
    writePoint(statement, cur.in, decimals);
    statement << ", ";
    writePoint(statement, cur.p, decimals);
  }
  statement << ");";
}

bool sameText(double a, double b, int decimals) {
  char x[400];
  char y[400];
  const char* xEnd = formatFixed(x, a, decimals);
  const char* yEnd = formatFixed(y, b, decimals);
  return std::string_view(x, static_cast<size_t>(xEnd - x)) == std::string_view(y, static_cast<size_t>(yEnd - y));
}

bool isWrittenAt(const AIRealPoint& p, const AIRealPoint& start, int decimals) {
  return sameText(p.h, start.h, decimals) && sameText(p.v, start.v, decimals);
}

bool collapsesAt(const std::vector<AIPathSegment>& segments, int decimals) {
  const AIRealPoint& start = segments[0].p;
  return std::all_of(segments.begin(), segments.end(), [&](const AIPathSegment& s) {
    return isWrittenAt(s.p, start, decimals) && isWrittenAt(s.in, start, decimals) &&
           isWrittenAt(s.out, start, decimals);
  });
}

bool isWithinATenth(const std::vector<AIPathSegment>& segments) {
  const AIRealPoint& start = segments[0].p;
  const auto near = [&](const AIRealPoint& p) {
    return std::fabs(p.h - start.h) <= 0.1 && std::fabs(p.v - start.v) <= 0.1;
  };
  return std::all_of(segments.begin(), segments.end(),
                     [&](const AIPathSegment& s) { return near(s.p) && near(s.in) && near(s.out); });
}

constexpr int finestDecimals = 6;
// Far below what a browser draws differently from the thinnest line.
constexpr int finestLineWidthDecimals = 17;
constexpr int noLength = 0;

// The decimals of a subpath without any length, drawn a hundredth long.
int dotDecimals() {
  return std::max(2, pageFormat.coordinateDecimals());
}

// Canvas strokes nothing for a subpath without length, where SVG paints its caps: a subpath that
// the page's decimals would collapse to a point gets the fewest decimals that keep its length,
// and one without any length at all gets noLength. A lone moveTo paints nothing in either.
int lengthKeepingDecimals(const std::vector<AIPathSegment>& converted, bool isClosed) {
  const int base = pageFormat.coordinateDecimals();
  if ((converted.size() < 2 && !isClosed) || !isWithinATenth(converted) || !collapsesAt(converted, base)) return base;
  for (int decimals = base + 1; decimals <= finestDecimals; ++decimals)
    if (!collapsesAt(converted, decimals)) return decimals;
  return noLength;
}

// Canvas ignores a width of 0 and keeps the one before: a hairline that would be written 0.0 gets
// the fewest decimals that keep it non-zero.
int lineWidthDecimals(double width) {
  int decimals = pageFormat.coordinateDecimals();
  while (width > 0 && decimals < finestLineWidthDecimals && sameText(width, 0.0, decimals))
    ++decimals;
  return decimals;
}

bool paintsCaps(const AIPathStyle& style) {
  return style.strokePaint && !style.clip && style.stroke.cap != kAIButtCap;
}

// Bit for bit, so that 0 and -0 differ as their text does.
template <typename T>
bool isSameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool isSameOutline(const Canvas::Outline& last, const std::vector<AIPathSegment>& segments, bool isClosed,
                   const AIRealMatrix& transform, int depth, bool keepsDots) {
  if (last.depth != depth || last.keepsDots != keepsDots || last.isClosed != isClosed ||
      last.segments.size() != segments.size())
    return false;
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

// The canvas rectangle of a closed path of four straight segments from its top left corner along
// the top first, as a rect element is read; none for any other outline or a stroke strokeRect
// cannot draw as the path's (dashed, or a paint whose transform the stroke is drawn under).
std::optional<AIRealRect> strokedRectangle(const Canvas& canvas, AIArtHandle art, const AIPathStyle& style) {
  if (!pageFormat.strokesRectangles() || !style.strokePaint || style.clip || style.stroke.dash.length != 0 ||
      !isPlainColour(style.stroke.color))
    return {};
  AIBoolean isClosed = false;
  check(sAIPath->GetPathClosed(art, &isClosed));
  std::vector<AIPathSegment> segments = segmentsOf(art);
  if (!isClosed || segments.size() != 4) return {};
  for (AIPathSegment& segment : segments) {
    convertSegment(canvas, segment);
    if (!samePoint(segment.p, segment.in) || !samePoint(segment.p, segment.out)) return {};
  }
  const AIRealPoint &a = segments[0].p, &b = segments[1].p, &c = segments[2].p, &d = segments[3].p;
  const bool isRectangle = a.v == b.v && b.h == c.h && c.v == d.v && d.h == a.h && a.h < b.h && a.v < d.v;
  if (!isRectangle) return {};
  return AIRealRect{a.h, a.v, c.h, c.v};
}

}  // namespace

bool isInvisibleOutline(const Canvas& canvas, AIArtHandle art, short kind) {
  if (kind != kPathArt && kind != kCompoundPathArt) return false;
  int32_t memberBit = 0;
  check(sAIArt->GetArtUserAttr(art, kArtPartOfCompound, &memberBit));
  if ((memberBit & kArtPartOfCompound) != 0 || canvas.hasPendingPathStyle) return false;
  const AIPathStyle style = styleOf(art);
  return !style.fillPaint && !style.strokePaint && !style.clip;
}

void drawPath(Canvas& canvas, AIArtHandle art, int depth) {
  AIBoolean isGuide = false;
  check(sAIPath->GetPathIsGuide(art, &isGuide));
  if (isGuide) return;
  int32_t memberBit = 0;
  check(sAIArt->GetArtUserAttr(art, kArtPartOfCompound, &memberBit));
  const bool isMember = (memberBit & kArtPartOfCompound) != 0;
  if (debugMode) pageStream << "\n\n" << indent(depth) << "// Art is compound = " << (isMember ? 1 : 0);
  const AIPathStyle style = styleOf(art);
  if (!isMember) {
    canvas.keepsDots = paintsCaps(canvas.hasPendingPathStyle ? canvas.pendingPathStyle : style);
    writeCall(canvas, depth, ".beginPath();");
  }
  writeSegments(canvas, art, depth);
  if (isMember) return;
  const AIPathStyle paint = canvas.hasPendingPathStyle ? canvas.pendingPathStyle : style;
  canvas.hasPendingPathStyle = false;
  const std::optional<AIRealRect> rectangle = strokedRectangle(canvas, art, paint);
  paintPath(canvas, paint, depth, rectangle ? &*rectangle : nullptr);
}

void drawCompoundPath(Canvas& canvas, AIArtHandle art, int depth) {
  writeCall(canvas, depth, ".beginPath();");
  AIArtHandle first = nullptr;
  check(sAIArt->GetArtFirstChild(art, &first));
  const AIPathStyle style = styleOf(art);
  canvas.keepsDots = paintsCaps(style);
  drawArtList(canvas, first, depth);
  canvas.keepsDots = false;
  paintPath(canvas, style, depth);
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
  if (isComparable && isSameOutline(last, segments, isClosed != 0, state.internalTransform, depth, canvas.keepsDots)) {
    Statement copy;
    copy << last.text;
    pageStream.precision(pageFormat.coordinateDecimals());
    return;
  }
  // Kept as read, before conversion; marked unusable until its text is complete.
  last.depth = -1;
  if (isComparable) last.segments.assign(segments.begin(), segments.end());
  for (AIPathSegment& segment : segments)
    convertSegment(canvas, segment);
  const int decimals =
      canvas.keepsDots ? lengthKeepingDecimals(segments, isClosed != 0) : pageFormat.coordinateDecimals();
  // Outlines are most of a page: the whole outline is built in memory and written in one piece.
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  Statement statement;
  statement << lead << ".moveTo(";
  writePoint(statement, segments[0].p, decimals == noLength ? dotDecimals() : decimals);
  statement << ");";
  if (decimals == noLength) {
    // SVG lays the caps of a subpath without length along the x axis, as a hundredth of a line.
    AIRealPoint end = segments[0].p;
    end.h += 0.01;
    statement << lead << ".lineTo(";
    writePoint(statement, end, dotDecimals());
    statement << ");";
  } else {
    for (size_t i = 1; i < segments.size(); ++i)
      writeSegment(segments[i - 1], segments[i], lead, decimals, statement);
    if (isClosed) {
      writeSegment(segments.back(), segments[0], lead, decimals, statement);
      statement << lead << ".closePath();";
    }
  }
  if (!isComparable) return;
  last.isClosed = isClosed != 0;
  last.keepsDots = canvas.keepsDots;
  last.transform = state.internalTransform;
  last.depth = depth;
  last.text.assign(statement.text());
}

void paintPath(Canvas& canvas, const AIPathStyle& style, int depth, const AIRealRect* strokedRectangle) {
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
    if (style.stroke.color.kind == kGradient && pageFormat.strokesWithGradients()) {
      // Written every time, as a gradient fill is; a gradient whose matrix the canvas must apply
      // raises the depth, and the stroke is drawn under that transform.
      writeGradient(canvas, style.stroke.color.c.b, depth);
      canvas.currentState().strokeStyle = "gradient";
      writeCall(canvas, depth, ".strokeStyle = gradient;");
    }
    if (!strokedRectangle) {
      writeCall(canvas, depth, ".stroke();");
      return;
    }
    const AIRealRect& r = *strokedRectangle;
    const int decimals = pageFormat.coordinateDecimals();
    Statement statement;
    statement << "\n"
              << indent(depth) << canvas.contextName << ".strokeRect(" << fixed(r.left, decimals) << ", "
              << fixed(r.top, decimals) << ", " << fixed(r.right - r.left, decimals) << ", "
              << fixed(r.bottom - r.top, decimals) << ");";
  }
}

void writeStrokeStyle(Canvas& canvas, const AIStrokeStyle& stroke, int depth) {
  State& state = canvas.currentState();
  const std::string lead = "\n" + indent(depth) + canvas.contextName;
  writeLineDash(canvas, stroke.dash, depth);
  if (stroke.width != state.lineWidth) {
    state.lineWidth = stroke.width;
    Statement statement;
    statement << lead << ".lineWidth = " << fixed(stroke.width, lineWidthDecimals(stroke.width)) << ";";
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
    pageStream << lead << ".miterLimit = " << coordinate(stroke.miterLimit) << ";";
  }
}

}  // namespace CanvasExport
