// The pieces whose union is the kernel's mitred outset of a clean Shape, as Clipper rings: the
// source's own cycles, one quadrilateral per edge between the edge and its parallel copy, and on
// the outer side of every corner the kernel's mitre, cut at its limit along the bisector as the
// kernel cuts it (Clipper's offsetter squares such tips off at the distance instead). Every ring
// runs counter-clockwise, so that their union under the non-zero rule is the outset.
#pragma once

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Shape.h"

namespace kerneloutset {

// The shape's edges as closed chains (each walk from an edge goes on along unused edges until it
// is back), in Clipper units of 1/scale.
inline ClipperLib::Paths EdgeChains(const Shape& shape, double scale)
{
    std::vector<std::vector<int>> out(static_cast<size_t>(shape.PointCount()));
    for (int i = 0; i < shape.EdgeCount(); ++i)
        if (shape.Edge(i).start >= 0 && shape.Edge(i).end >= 0)
            out[static_cast<size_t>(shape.Edge(i).start)].push_back(i);
    std::vector<char> done(static_cast<size_t>(shape.EdgeCount()), 0);
    ClipperLib::Paths chains;
    for (int i = 0; i < shape.EdgeCount(); ++i) {
        if (done[static_cast<size_t>(i)] || shape.Edge(i).start < 0 || shape.Edge(i).end < 0)
            continue;
        ClipperLib::Path chain;
        for (int e = i; e >= 0 && !done[static_cast<size_t>(e)];) {
            done[static_cast<size_t>(e)] = 1;
            const ShapePoint& q = shape.Point(shape.Edge(e).start);
            chain.push_back(ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(q.x * scale)),
                                                 static_cast<ClipperLib::cInt>(std::llround(q.y * scale))));
            int next = -1;
            for (int candidate : out[static_cast<size_t>(shape.Edge(e).end)])
                if (!done[static_cast<size_t>(candidate)]) {
                    next = candidate;
                    break;
                }
            e = next;
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

// With `round`, every outer corner gets the circular sector between its two sides' copies, drawn
// with chords within `chordError` of the arc, in place of the mitre.
inline ClipperLib::Paths OutsetPieces(const Shape& source, double distance, bool round, double miterLimit,
                                      double chordError, double scale)
{
    auto clip = [scale](double x, double y) {
        return ClipperLib::IntPoint(static_cast<ClipperLib::cInt>(std::llround(x * scale)),
                                    static_cast<ClipperLib::cInt>(std::llround(y * scale)));
    };
    ClipperLib::Paths pieces;
    auto addPiece = [&pieces](ClipperLib::Path piece) {
        if (!ClipperLib::Orientation(piece))
            ClipperLib::ReversePath(piece);
        pieces.push_back(std::move(piece));
    };
    // The source's cycles wind once round its inside together: the same way round as the pieces.
    ClipperLib::Paths cycles = EdgeChains(source, scale);
    double signedArea = 0.0;
    for (const ClipperLib::Path& cycle : cycles)
        signedArea += ClipperLib::Area(cycle);
    for (ClipperLib::Path& cycle : cycles) {
        if (signedArea < 0.0)
            ClipperLib::ReversePath(cycle);
        pieces.push_back(std::move(cycle));
    }
    // The edge whose join meets each edge at its start. Where the outline touches itself (more
    // than one edge in and out of a point) the kernel joins an edge to its neighbour on the side of
    // its piece: the edge met first turning from it away from the inside, so that two corners of
    // the inside touching there get no mitre of their own.
    std::vector<std::vector<int>> at(static_cast<size_t>(source.PointCount()));
    for (int i = 0; i < source.EdgeCount(); ++i) {
        const ShapeEdge& e = source.Edge(i);
        if (e.start >= 0 && e.end >= 0) {
            at[static_cast<size_t>(e.start)].push_back(i);
            at[static_cast<size_t>(e.end)].push_back(i);
        }
    }
    auto into = [&](int edge) {
        const ShapeEdge& e = source.Edge(edge);
        const double out = std::atan2(e.dy, e.dx);
        int best = -1;
        double bestTurn = 0.0;
        bool bestIn = false;
        for (int other : at[static_cast<size_t>(e.start)]) {
            if (other == edge)
                continue;
            const ShapeEdge& o = source.Edge(other);
            const bool in = o.end == e.start;
            // The other edge as a ray from the point.
            const double ray = in ? std::atan2(-o.dy, -o.dx) : std::atan2(o.dy, o.dx);
            double turn = ray - out;
            while (turn <= 0.0)
                turn += 2.0 * M_PI;
            while (turn > 2.0 * M_PI)
                turn -= 2.0 * M_PI;
            if (best < 0 || turn < bestTurn) {
                best = other;
                bestTurn = turn;
                bestIn = in;
            }
        }
        return bestIn ? best : -1;
    };
    for (int i = 0; i < source.EdgeCount(); ++i) {
        const ShapeEdge& e = source.Edge(i);
        if (e.start < 0 || e.end < 0)
            continue;
        const ShapePoint& p = source.Point(e.start);
        const ShapePoint& q = source.Point(e.end);
        const double length = std::hypot(e.dx, e.dy);
        const double bx = e.dx / length, by = e.dy / length;
        addPiece({clip(p.x, p.y), clip(q.x, q.y), clip(q.x - by * distance, q.y + bx * distance),
                  clip(p.x - by * distance, p.y + bx * distance)});
        const int before = into(i);
        if (before < 0)
            continue;
        const double la = std::hypot(source.Edge(before).dx, source.Edge(before).dy);
        const double ax = source.Edge(before).dx / la, ay = source.Edge(before).dy / la;
        // Inner corners add nothing outside the quadrilaterals.
        if (ax * by - ay * bx >= 0.0)
            continue;
        const double sx = p.x - ay * distance, sy = p.y + ax * distance;
        const double ex = p.x - by * distance, ey = p.y + bx * distance;
        if (round) {
            const double from = std::atan2(sy - p.y, sx - p.x);
            double sweep = std::atan2(ey - p.y, ex - p.x) - from;
            while (sweep > M_PI)
                sweep -= 2.0 * M_PI;
            while (sweep <= -M_PI)
                sweep += 2.0 * M_PI;
            const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - chordError / distance));
            const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
            ClipperLib::Path sector{clip(p.x, p.y), clip(sx, sy)};
            for (int c = 1; c < chords; ++c) {
                const double a = from + sweep * c / chords;
                sector.push_back(clip(p.x + distance * std::cos(a), p.y + distance * std::sin(a)));
            }
            sector.push_back(clip(ex, ey));
            addPiece(std::move(sector));
            continue;
        }
        const double ln = std::hypot(ay + by, ax + bx);
        const double nx = (ay + by) / ln, ny = -(ax + bx) / ln;
        const double k = nx * by - ny * bx;
        const double tip = distance / k;
        const double limit = std::max(miterLimit, k * distance);
        if (limit >= tip) {
            addPiece({clip(p.x, p.y), clip(sx, sy), clip(p.x - nx * tip, p.y - ny * tip), clip(ex, ey)});
            continue;
        }
        // The cut: where each side's line reaches `limit` along the outward bisector.
        auto cut = [&](double x, double y, double dx, double dy) {
            const double along = -(dx * nx + dy * ny);
            const double lambda = (limit - (-(x - p.x) * nx - (y - p.y) * ny)) / along;
            return clip(x + dx * lambda, y + dy * lambda);
        };
        addPiece({clip(p.x, p.y), clip(sx, sy), cut(sx, sy, ax, ay), cut(ex, ey, -bx, -by), clip(ex, ey)});
    }
    return pieces;
}

inline ClipperLib::Paths MitredOutsetPieces(const Shape& source, double distance, double miterLimit, double scale)
{
    return OutsetPieces(source, distance, false, miterLimit, 0.0, scale);
}

}  // namespace kerneloutset
