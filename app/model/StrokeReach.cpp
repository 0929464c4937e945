// What a stroke covers: the sides of its outline (curves followed closely), its joins as drawn
// (a miter's tip within the limit, else the bevel; a round join's arc) and its caps at open ends.
#include "app/model/StrokeReach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/model/CubicSpan.h"

namespace lumetra::model {
namespace {

// Pieces per curved segment: the sides of the pieces stay within a thousandth of the width of
// the true offset for turns up to a right angle.
constexpr int curvePieces = 16;

struct Direction {
  double x = 0, y = 0;
};

Direction towards(Point from, Point to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  // sqrt of the squares rather than hypot: outline coordinates are far from overflow, and this
  // runs for every piece of every stroked outline.
  const double length = std::sqrt(dx * dx + dy * dy);
  return length > 0 ? Direction{dx / length, dy / length} : Direction{};
}

Point offset(Point p, Direction d, double by) {
  return {p.x + d.x * by, p.y + d.y * by};
}

Direction leftOf(Direction d) {
  return {-d.y, d.x};
}

double cross(Direction a, Direction b) {
  return a.x * b.y - a.y * b.x;
}

// A point of the outline as the stroke follows it, marked when it is an anchor (where the
// stroke's own join is drawn).
struct OutlinePoint {
  Point at;
  bool isAnchor = false;
};

// What the stroke reaches is added to bounds that may already hold some of it: a span of the outline
// whose every possible contribution lies within them is passed over, which leaves the same bounds.
class Reach {
 public:
  Reach(const Stroke& stroke, Rect& bounds) : stroke_(stroke), half_(stroke.width / 2), bounds_(bounds) {
    // Beyond the outline a side and a round join reach half the width, a square cap's corner
    // sqrt(2) times that, a miter's tip at most the limit times that (a longer one is bevelled).
    // Measured per axis, which is what the bounds compare.
    double anchorReach = std::max(1.0, stroke.cap == 2 ? std::sqrt(2.0) : 1.0);
    if (stroke.join == 0) anchorReach = std::max(anchorReach, stroke.miterLimit);
    anchorReach_ = half_ * anchorReach;
  }

  void addOutline(const std::vector<Segment>& segments, bool isClosed) {
    const size_t n = segments.size();
    if (n == 0) return;
    const size_t spans = isClosed ? n : n - 1;
    std::vector<char>& isDrawn = drawnAnchors();
    isDrawn.assign(n, 0);
    if (spans > 1) {
      for (size_t i = 0; i < n; ++i)
        isDrawn[i] = addJoinNearEdge(segments, i, isClosed);
    }
    const auto isWithin = [&](size_t i) {
      const size_t j = (i + 1) % n;
      return isWithinBounds(segments[i], segments[j], isDrawn[i] != 0, isDrawn[j] != 0);
    };
    size_t firstInside = spans;
    for (size_t i = 0; i < spans && firstInside == spans; ++i) {
      if (isWithin(i)) firstInside = i;
    }
    if (firstInside == spans) {
      addChain(segments, 0, spans, isClosed ? Ends::Joined : Ends::Capped);
      return;
    }
    // The spans in between, in runs; a closed outline from just after a span that is passed
    // over, so that no run goes round its start. The joins and caps where a run meets a span
    // passed over are at that span's anchors: within the bounds too, or drawn already.
    const size_t first = isClosed ? firstInside + 1 : 0;
    size_t runStart = 0, runLength = 0;
    const auto addRun = [&] {
      if (runLength == 0) return;
      const bool isFirst = !isClosed && runStart == 0, isLast = !isClosed && runStart + runLength == spans;
      addChain(segments, runStart, runLength,
               isFirst ? (isLast ? Ends::Capped : Ends::CappedStart) : (isLast ? Ends::CappedEnd : Ends::Open));
      runLength = 0;
    };
    for (size_t k = 0; k < spans; ++k) {
      const size_t i = (first + k) % n;
      if (i == firstInside || isWithin(i)) {
        addRun();
      } else if (runLength++ == 0) {
        runStart = i;
      }
    }
    addRun();
  }

 private:
  enum class Ends { Joined, Capped, CappedStart, CappedEnd, Open };

  // Everything the span adds lies within the bounds: the points of its curve are inside the box
  // of its anchors and extrema, each within half the width of its sides and round sliver joins;
  // its anchors within the reach of a join or a cap. With a margin for rounding, and for the
  // extrema's own (coefficients below 1e-12 count as none).
  bool isWithinBounds(const Segment& from, const Segment& to, bool isFromDrawn, bool isToDrawn) const {
    Rect box;
    for (Point p : {from.anchor, from.out, to.in, to.anchor})
      box.include(p);
    const double scale = std::max({std::abs(box.left), std::abs(box.right), std::abs(box.top), std::abs(box.bottom)});
    const double margin = 1e-9 * (scale + anchorReach_) + 1e-10;
    const auto isInside = [this](const Rect& r, double by) {
      return r.left - by >= bounds_.left && r.right + by <= bounds_.right && r.top + by <= bounds_.top &&
             r.bottom - by >= bounds_.bottom;
    };
    const auto around = [](Point p) { return Rect{p.x, p.y, p.x, p.y}; };
    // An anchor whose join or cap is drawn already needs no room for it.
    if (!isFromDrawn && !isInside(around(from.anchor), anchorReach_ + margin)) return false;
    if (!isToDrawn && !isInside(around(to.anchor), anchorReach_ + margin)) return false;
    // The control points' box holds the curve; where it reaches too far, the curve's own may not.
    if (isInside(box, half_ + margin)) return true;
    Rect curve = around(from.anchor);
    curve.include(to.anchor);
    includeSpanExtrema(curve, from, to);
    return isInside(curve, half_ + margin);
  }

  // The join at anchor i (a cap at an open end), as addChain draws it, where the anchor lies closer
  // to the bounds than a join may reach and the pieces on both sides of it have length. Then the
  // spans on either side may be passed over whatever that join reaches. Whether it was drawn.
  bool addJoinNearEdge(const std::vector<Segment>& segments, size_t i, bool isClosed) {
    const size_t n = segments.size();
    const Point anchor = segments[i].anchor;
    const double margin = 1e-9 * (std::max(std::abs(anchor.x), std::abs(anchor.y)) + anchorReach_) + 1e-10;
    if (anchor.x - anchorReach_ - margin >= bounds_.left && anchor.x + anchorReach_ + margin <= bounds_.right &&
        anchor.y + anchorReach_ + margin <= bounds_.top && anchor.y - anchorReach_ - margin >= bounds_.bottom)
      return false;
    // The first point after the anchor along the span from it, and the last one before it.
    const auto after = [&](size_t from) {
      const Segment& a = segments[from];
      const Segment& b = segments[(from + 1) % n];
      if (a.out == a.anchor && b.in == b.anchor) return b.anchor;
      return cubicAt(a.anchor, a.out, b.in, b.anchor, 1.0 / curvePieces);
    };
    const auto before = [&](size_t to) {
      const Segment& a = segments[(to + n - 1) % n];
      const Segment& b = segments[to];
      if (a.out == a.anchor && b.in == b.anchor) return a.anchor;
      return cubicAt(a.anchor, a.out, b.in, b.anchor, static_cast<double>(curvePieces - 1) / curvePieces);
    };
    const bool hasBefore = isClosed || i > 0, hasAfter = isClosed || i + 1 < n;
    const Point in = hasBefore ? before(i) : anchor, out = hasAfter ? after(i) : anchor;
    if ((hasBefore && in == anchor) || (hasAfter && out == anchor)) return false;
    if (!hasBefore) {
      const Direction way = towards(anchor, out);
      addCap(anchor, Direction{-way.x, -way.y});
    } else if (!hasAfter) {
      addCap(anchor, towards(in, anchor));
    } else {
      addJoin(anchor, towards(in, anchor), towards(anchor, out), true);
    }
    return true;
  }

  // The spans [first, first + count) as the stroke follows them: their sides, the joins between
  // their pieces, and at the ends what ends says.
  void addChain(const std::vector<Segment>& segments, size_t first, size_t count, Ends ends) {
    const size_t n = segments.size();
    // Pieces of no length turn nowhere: they are left out, so a join sees the pieces around it.
    std::vector<OutlinePoint>& kept = keptPoints();
    kept.clear();
    const auto keep = [&kept](Point p, bool isAnchor) {
      if (!kept.empty() && p == kept.back().at) {
        kept.back().isAnchor = kept.back().isAnchor || isAnchor;
      } else {
        kept.push_back({p, isAnchor});
      }
    };
    keep(segments[first].anchor, true);
    for (size_t k = 0; k < count; ++k) {
      const Segment& from = segments[(first + k) % n];
      const Segment& to = segments[(first + k + 1) % n];
      const bool isStraight = from.out == from.anchor && to.in == to.anchor;
      for (int piece = 1; !isStraight && piece < curvePieces; ++piece)
        keep(cubicAt(from.anchor, from.out, to.in, to.anchor, static_cast<double>(piece) / curvePieces), false);
      keep(to.anchor, true);
    }
    if (kept.size() == 1) {
      // A whole outline of one point paints a dot; a run of one point within an outline paints
      // nothing beyond the joins of the spans around it.
      if (ends == Ends::Joined || ends == Ends::Capped) addDot(kept[0].at);
      return;
    }
    // Each piece's direction once: its sides and the joins at both of its ends use it.
    const size_t last = kept.size() - 1;
    std::vector<Direction>& ways = pieceWays();
    ways.resize(last);
    for (size_t i = 0; i < last; ++i) {
      ways[i] = towards(kept[i].at, kept[i + 1].at);
      addSides(kept[i].at, kept[i + 1].at, ways[i]);
    }
    for (size_t i = 1; i < last; ++i)
      addJoin(kept[i].at, ways[i - 1], ways[i], kept[i].isAnchor);
    if (ends == Ends::Joined) {
      // The closing span ends where the outline began: the join there links the last piece to the first.
      addJoin(kept[0].at, ways[last - 1], ways[0], true);
      return;
    }
    if (ends == Ends::Capped || ends == Ends::CappedStart) addCap(kept[0].at, Direction{-ways[0].x, -ways[0].y});
    if (ends == Ends::Capped || ends == Ends::CappedEnd) addCap(kept[last].at, ways[last - 1]);
  }

  // Scratch space of the thread, reused from outline to outline.
  static std::vector<OutlinePoint>& keptPoints() {
    thread_local std::vector<OutlinePoint> points;
    return points;
  }
  static std::vector<char>& drawnAnchors() {
    thread_local std::vector<char> anchors;
    return anchors;
  }
  static std::vector<Direction>& pieceWays() {
    thread_local std::vector<Direction> ways;
    return ways;
  }

  void addSides(Point a, Point b, Direction way) {
    const Direction side = leftOf(way);
    for (Point p : {a, b}) {
      bounds_.include(offset(p, side, half_));
      bounds_.include(offset(p, side, -half_));
    }
  }

  // The points of the circle of radius half around the centre where the arc between two
  // directions, turning the short way from one to the other, meets an axis. Its ends are where
  // the sides of the pieces around the centre end, already in the bounds.
  void addArcAxes(Point centre, Direction from, Direction to) {
    // Both ends strictly within one quadrant (and not so close to an axis that a product below
    // vanishes): the short arc between them meets no axis.
    const auto isClear = [](double a, double b) { return a * b > 0 && std::abs(a) > 1e-150 && std::abs(b) > 1e-150; };
    if (isClear(from.x, to.x) && isClear(from.y, to.y)) return;
    const double turn = cross(from, to);
    for (Direction axis : {Direction{1, 0}, Direction{-1, 0}, Direction{0, 1}, Direction{0, -1}}) {
      if (cross(from, axis) * turn >= 0 && cross(axis, to) * turn >= 0 &&
          axis.x * (from.x + to.x) + axis.y * (from.y + to.y) >= 0) {
        bounds_.include(offset(centre, axis, half_));
      }
    }
  }

  void addJoin(Point vertex, Direction in, Direction out, bool isAnchor) {
    const double turn = cross(in, out);
    const double along = in.x * out.x + in.y * out.y;
    if (std::abs(turn) < 1e-12 && along > 0) return;
    // The outer side: right of the way for a turn to the left, left of it for one to the right.
    const double side = turn > 0 ? -1 : 1;
    const Direction outerIn{leftOf(in).x * side, leftOf(in).y * side};
    const Direction outerOut{leftOf(out).x * side, leftOf(out).y * side};
    // Between the pieces of one curve the join is a sliver of round.
    const int join = isAnchor ? stroke_.join : 1;
    if (join == 1) {
      addArcAxes(vertex, outerIn, outerOut);
    } else if (join == 0) {
      // The miter's length over the width is 1 / sin(θ / 2), θ the angle between the pieces.
      const double ratio = 1 / std::sqrt(std::max(0.0, (1 + along) / 2));
      if (ratio <= stroke_.miterLimit) {
        const Direction tip = towards(Point{0, 0}, Point{in.x - out.x, in.y - out.y});
        bounds_.include(offset(vertex, tip, half_ * ratio));
      }
    }
  }

  void addCap(Point end, Direction away) {
    const Direction side = leftOf(away);
    if (stroke_.cap == 2) {
      const Point beyond = offset(end, away, half_);
      bounds_.include(offset(beyond, side, half_));
      bounds_.include(offset(beyond, side, -half_));
    } else if (stroke_.cap == 1) {
      bounds_.include(offset(end, away, half_));
      addArcAxes(end, side, away);
      addArcAxes(end, away, Direction{-side.x, -side.y});
    }
  }

  // An outline of one point: a round cap paints a disc, a square one a square along x.
  void addDot(Point p) {
    if (stroke_.cap == 0) return;
    bounds_.include(Point{p.x - half_, p.y - half_});
    bounds_.include(Point{p.x + half_, p.y + half_});
  }

  const Stroke& stroke_;
  double half_;
  double anchorReach_;
  Rect& bounds_;
};

}  // namespace

void includeStrokeReach(Rect& bounds, const Stroke& stroke, const std::vector<Segment>& segments, bool isClosed) {
  if (!(stroke.width > 0)) return;
  Reach(stroke, bounds).addOutline(segments, isClosed);
}

}  // namespace lumetra::model
