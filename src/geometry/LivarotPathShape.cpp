// Adding the polyline of a LivarotPath to a Shape as points and edges.
#include <cmath>

#include "geometry/LivarotPath.h"
#include "geometry/Shape.h"

namespace {

constexpr double kSamePoint = 0.00001;

bool Near(const PolyPoint& a, const PolyPoint& b)
{
    return std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint;
}

} // namespace

// Points go in first, all of them, so polyline point k is shape point base + k; the edges then
// refer to points by that sum.
void LivarotPath::AddToShape(Shape* shape, int pathId, bool append, bool closeSubpaths,
                             bool prepareOnly)
{
    if (!shape)
        return;
    // This runs before the size check, so without append a path of fewer than two points still
    // resets the shape.
    if (!append)
        shape->Reset(m_pointCount, m_pointCount);
    if (m_pointCount < 2)
        return;
    const int base = shape->PointCount();
    if (m_origins)
        shape->SetEdgeOrigins(true);
    if (prepareOnly)
        return;

    for (int k = 0; k < m_pointCount; k++) {
        const PolyPoint& p = Point(k);
        if (shape->AddPoint(p.x, p.y) < 0)
            return; // no room: the shape keeps what was added so far
    }

    int first = 0;
    int last = 0;
    int lastEdge = -1;
    bool returned = false;

    // When the subpath's last kept point already lies on its first, the last edge is re-ended at
    // the first point instead of adding a tiny closing edge.
    auto closeSubpath = [&]() {
        if (returned && lastEdge >= 0) {
            shape->DetachEdgeEnd(lastEdge);
            shape->AttachEdgeEnd(base + first, lastEdge);
            return;
        }
        const int edge = shape->AddEdge(base + last, base + first);
        if (edge >= 0 && m_origins) {
            EdgeOrigin& origin = shape->Origin(edge);
            origin.pathNumber = pathId;
            origin.pieceNumber = Point(first).piece;
            origin.startParameter = 0.0;
            origin.endParameter = 1.0;
        }
    };

    for (int k = 1; k < m_pointCount; k++) {
        const PolyPoint& p = Point(k);
        if (p.kind == kPolyStartPoint) {
            if (closeSubpaths)
                closeSubpath();
            first = last = k;
            lastEdge = -1;
            returned = false;
            continue;
        }
        // The comparison is with the last kept point, not the previous one, so many tiny steps
        // still add up to an edge.
        if (Near(p, Point(last)))
            continue;
        const int edge = shape->AddEdge(base + last, base + k);
        if (edge >= 0) {
            lastEdge = edge;
            if (m_origins) {
                const PolyPoint& a = Point(last);
                EdgeOrigin& origin = shape->Origin(edge);
                origin.pathNumber = pathId;
                origin.pieceNumber = p.piece;
                // A t counts only within its own piece: from piece 3 at t 1.0 to piece 4 at t 0.5,
                // the edge covers 0.0 to 0.5 of piece 4.
                origin.startParameter = (a.piece == p.piece) ? a.t : 0.0;
                origin.endParameter = p.t;
            }
        }
        returned = Near(p, Point(first));
        last = k;
    }
    // No start point follows the final subpath, so it is closed here.
    if (closeSubpaths)
        closeSubpath();
}
