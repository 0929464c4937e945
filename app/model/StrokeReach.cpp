// What a stroke covers: the sides of its outline (curves followed closely), its joins as drawn
// (a miter's tip within the limit, else the bevel; a round join's arc) and its caps at open ends.
#include "app/model/StrokeReach.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumetra::model {
namespace {

// Pieces per curved segment: the sides of the pieces stay within a thousandth of the width of
// the true offset for turns up to a right angle.
constexpr int curvePieces = 16;

Point at(Point p0, Point p1, Point p2, Point p3, double t) {
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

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

class Reach {
 public:
  explicit Reach(const Stroke& stroke) : stroke_(stroke), half_(stroke.width / 2) {}

  void addOutline(const std::vector<Segment>& segments, bool isClosed) {
    // The outline as points, each marked when it is an anchor (where a join is drawn).
    std::vector<Point> points;
    std::vector<bool> isAnchor;
    const size_t n = segments.size();
    if (n == 0) return;
    const size_t spans = isClosed ? n : n - 1;
    points.push_back(segments[0].anchor);
    isAnchor.push_back(true);
    for (size_t i = 0; i < spans; ++i) {
      const Segment& from = segments[i];
      const Segment& to = segments[(i + 1) % n];
      const bool isStraight = from.out == from.anchor && to.in == to.anchor;
      for (int k = 1; !isStraight && k < curvePieces; ++k) {
        points.push_back(at(from.anchor, from.out, to.in, to.anchor, static_cast<double>(k) / curvePieces));
        isAnchor.push_back(false);
      }
      points.push_back(to.anchor);
      isAnchor.push_back(true);
    }
    // Pieces of no length turn nowhere: they are left out, so a join sees the pieces around it.
    std::vector<Point> kept{points[0]};
    std::vector<bool> keptAnchor{isAnchor[0]};
    for (size_t i = 1; i < points.size(); ++i) {
      if (points[i] == kept.back()) {
        keptAnchor.back() = keptAnchor.back() || isAnchor[i];
        continue;
      }
      kept.push_back(points[i]);
      keptAnchor.push_back(isAnchor[i]);
    }
    if (kept.size() == 1) {
      addDot(kept[0]);
      return;
    }
    // Each piece's direction once: its sides and the joins at both of its ends use it.
    const size_t last = kept.size() - 1;
    std::vector<Direction> ways(last);
    for (size_t i = 0; i < last; ++i) {
      ways[i] = towards(kept[i], kept[i + 1]);
      addSides(kept[i], kept[i + 1], ways[i]);
    }
    for (size_t i = 1; i < last; ++i)
      addJoin(kept[i], ways[i - 1], ways[i], keptAnchor[i]);
    if (isClosed) {
      // The closing span ends where the outline began: the join there links the last piece to the first.
      addJoin(kept[0], ways[last - 1], ways[0], true);
    } else {
      addCap(kept[0], Direction{-ways[0].x, -ways[0].y});
      addCap(kept[last], ways[last - 1]);
    }
  }

  const Rect& bounds() const { return bounds_; }

 private:
  void addSides(Point a, Point b, Direction way) {
    const Direction side = leftOf(way);
    for (Point p : {a, b}) {
      bounds_.include(offset(p, side, half_));
      bounds_.include(offset(p, side, -half_));
    }
  }

  // The part of the circle of radius half around the centre between two directions, turning
  // the short way from one to the other.
  void addArc(Point centre, Direction from, Direction to) {
    bounds_.include(offset(centre, from, half_));
    bounds_.include(offset(centre, to, half_));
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
      addArc(vertex, outerIn, outerOut);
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
      addArc(end, side, away);
      addArc(end, away, Direction{-side.x, -side.y});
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
  Rect bounds_;
};

}  // namespace

Rect strokeReach(const Stroke& stroke, const std::vector<Segment>& segments, bool isClosed) {
  if (!(stroke.width > 0)) return {};
  Reach reach(stroke);
  reach.addOutline(segments, isClosed);
  return reach.bounds();
}

}  // namespace lumetra::model
