#include "app/svg/StrokeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumetra::svg {

namespace {

// How far, in device pixels, the flattened outline may stray from the true one.
constexpr double deviceTolerance = 0.03;

struct Vertex {
    Point at;
    bool isCorner; // where two segments of the path meet (not a point of a flattened curve)
};

Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point operator*(Point p, double k) { return {p.x * k, p.y * k}; }
double dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }
double cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }
double length(Point p) { return std::hypot(p.x, p.y); }

void singularValues(const Matrix& m, double& largest, double& smallest) {
    const double energy = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const double det = m.determinant();
    const double root = std::sqrt(std::max(0.0, energy * energy - 4 * det * det));
    largest = std::sqrt((energy + root) / 2);
    smallest = std::sqrt(std::max(0.0, (energy - root) / 2));
}

// Enough straight pieces that the chords stay within `tolerance` of the cubic.
int pieceCount(Point p0, const CubicSegment& s, double tolerance) {
    if (s.c1 == p0 && s.c2 == s.end) return 1;
    const double bend = std::max(length(p0 - s.c1 * 2 + s.c2), length(s.c1 - s.c2 * 2 + s.end));
    const double count = std::ceil(std::sqrt(0.75 * bend / tolerance));
    return std::isfinite(count) ? std::clamp(static_cast<int>(count), 1, 256) : 1;
}

// The subpath as a polyline without repeated points; a closed one does not repeat its start.
std::vector<Vertex> flatten(const Subpath& subpath, double tolerance) {
    std::vector<Vertex> vertices{{subpath.start, true}};
    auto add = [&](Point p, bool isCorner) {
        if (p == vertices.back().at) {
            vertices.back().isCorner = vertices.back().isCorner || isCorner;
            return;
        }
        vertices.push_back({p, isCorner});
    };
    Point from = subpath.start;
    for (const CubicSegment& s : subpath.segments) {
        const int pieces = pieceCount(from, s, tolerance);
        for (int i = 1; i < pieces; ++i) add(cubicAt(from, s, double(i) / pieces), false);
        add(s.end, true);
        from = s.end;
    }
    if (subpath.isClosed && vertices.size() > 1 && vertices.back().at == vertices.front().at) vertices.pop_back();
    return vertices;
}

class OutlineBuilder {
 public:
    OutlineBuilder(const Pen& pen, double tolerance) : pen_(pen), half_(pen.width / 2), tolerance_(tolerance) {}

    void subpath(const std::vector<Vertex>& v, bool isClosed) {
        const size_t n = v.size();
        if (n == 1) return zeroLengthCaps(v[0].at);
        const size_t edges = isClosed ? n : n - 1;
        for (size_t i = 0; i < edges; ++i) edge(v[i].at, v[(i + 1) % n].at);
        const size_t first = isClosed ? 0 : 1, last = isClosed ? n : n - 1;
        for (size_t i = first; i < last; ++i) {
            const Point p = v[i].at;
            join(v[(i + n - 1) % n].at, p, v[(i + 1) % n].at, v[i].isCorner);
        }
        if (!isClosed) {
            cap(v[0].at, v[1].at);
            cap(v[n - 1].at, v[n - 2].at);
        }
    }

    PathGeometry take() { return std::move(outline_); }

 private:
    static Point normalOf(Point from, Point to) {
        const Point d = to - from;
        const double l = length(d);
        return {-d.y / l, d.x / l};
    }

    // Every piece turns the same way, whatever way it was built, so that overlaps add up.
    void polygon(std::vector<Point> points) {
        double area = 0;
        for (size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
        if (!(std::abs(area) > 0)) return;
        if (area < 0) std::reverse(points.begin(), points.end());
        Subpath piece{points.front(), {}, true};
        for (size_t i = 1; i < points.size(); ++i) piece.lineTo(points[i]);
        piece.lineTo(points.front());
        outline_.push_back(std::move(piece));
    }

    void edge(Point from, Point to) {
        const Point offset = normalOf(from, to) * half_;
        polygon({from + offset, to + offset, to - offset, from - offset});
    }

    void disc(Point centre) {
        const double ratio = std::clamp(1 - tolerance_ / half_, -1.0, 1.0);
        const int steps = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / std::acos(ratio))), 8, 128);
        std::vector<Point> points;
        for (int i = 0; i < steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / steps;
            points.push_back({centre.x + half_ * std::cos(angle), centre.y + half_ * std::sin(angle)});
        }
        polygon(std::move(points));
    }

    // The pieces the segments on either side leave open on the outer side of the turn at p.
    void join(Point before, Point p, Point after, bool isCorner) {
        const Point n0 = normalOf(before, p), n1 = normalOf(p, after);
        const double turn = cross(p - before, after - p);
        if (turn == 0 && dot(p - before, after - p) > 0) return;
        const double side = turn > 0 ? -1 : 1;
        const Point outer0 = p + n0 * (side * half_), outer1 = p + n1 * (side * half_);
        // Points where a curve was cut into pieces turn a little; a bevel closes them smoothly.
        const int kind = isCorner ? pen_.join : 2;
        if (kind == 1) return disc(p);
        const Point bisector = n0 + n1;
        if (kind == 0 && length(bisector) * pen_.miterLimit >= 2) {
            const Point miter = p + bisector * (side * half_ / (1 + dot(n0, n1)));
            return polygon({p, outer0, miter, outer1});
        }
        polygon({p, outer0, outer1});
    }

    void cap(Point end, Point inner) {
        if (pen_.cap == 1) return disc(end);
        if (pen_.cap != 2) return;
        const Point n = normalOf(inner, end) * half_;
        const Point beyond{n.y, -n.x}; // half a width along the path's way out
        polygon({end + n, end + n + beyond, end - n + beyond, end - n});
    }

    // A subpath of no length shows its caps only: a round dot or a square along the x axis.
    void zeroLengthCaps(Point p) {
        if (pen_.cap == 1) return disc(p);
        if (pen_.cap == 2)
            polygon({{p.x - half_, p.y - half_}, {p.x + half_, p.y - half_}, {p.x + half_, p.y + half_},
                     {p.x - half_, p.y + half_}});
    }

    Pen pen_;
    double half_;
    double tolerance_;
    PathGeometry outline_;
};

} // namespace

bool isPenDistorted(const Matrix& m, double width) {
    double largest = 0, smallest = 0;
    singularValues(m, largest, smallest);
    return (largest - smallest) * width > 0.1;
}

PathGeometry strokeOutline(const PathGeometry& geometry, const Pen& pen, const Matrix& toDevice) {
    double largest = 0, smallest = 0;
    singularValues(toDevice, largest, smallest);
    if (!(pen.width > 0) || !(largest > 0) || !std::isfinite(largest)) return {};
    const double tolerance = deviceTolerance / largest;
    OutlineBuilder builder(pen, tolerance);
    for (const Subpath& subpath : geometry) builder.subpath(flatten(subpath, tolerance), subpath.isClosed);
    return builder.take();
}

} // namespace lumetra::svg
