// Offset of a clean shape: a parallel copy of every edge plus the join geometry at every
// vertex. The result is raw; cleaning it with the signed fill rule gives the outline.
//
// The outset also comes clean directly, as a union. The raw outline is, as a sum of closed
// chains, the source's own contours plus the boundary of one quadrilateral per edge (between
// the edge and its parallel copy) plus the boundary of one corner piece per vertex (between the
// vertex and its join): all of them wind +1 inside (the joins on the inner side of a corner go
// through the vertex and enclose nothing). Its positive windings therefore cover exactly the
// union of the source and the pieces. Uniting a few consecutive pieces at a time and then the
// unions pairwise keeps every sweep small: on a tangled outline the flat clean-up crosses every
// long parallel copy with all its neighbours, while a union of neighbours has already lost them.
#include "geometry/Shape.h"

#include "geometry/LivarotPath.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Divides by the length when the squared length exceeds 1e-4, else leaves the vector as it is.
void Normalise(double& x, double& y)
{
    double squared = x * x + y * y;
    if (squared > 1e-4)
    {
        double length = std::sqrt(squared);
        x /= length;
        y /= length;
    }
}

// The neighbour whose join meets edge `i` at its start for an offset to the side of
// `distance`, and the unit directions into and out of that vertex; -1 when the edge or the
// neighbour is missing.
int OffsetJoinAtStart(Shape* source, int i, double distance, double& ax, double& ay, double& bx,
                      double& by)
{
    const ShapeEdge& e = source->Edge(i);
    int vertex = e.start;
    if (vertex < 0 || e.end < 0)
        return -1;
    const ShapePoint& p = source->Point(vertex);
    int n = distance > 0.0 ? e.nextAtStart : e.prevAtStart;
    if (n < 0)
        n = distance > 0.0 ? p.firstEdge : p.lastEdge;
    if (n < 0)
        return -1;
    const ShapeEdge& ne = source->Edge(n);
    // The neighbour's direction as it comes into the vertex.
    ax = ne.dx;
    ay = ne.dy;
    if (ne.end != vertex)
    {
        ax = -ax;
        ay = -ay;
    }
    bx = e.dx;
    by = e.dy;
    Normalise(ax, ay);
    Normalise(bx, by);
    return n;
}

// Adds to `raw` the closed chain of the pieces of an outset along `count` edges that follow
// each other on their contour: from the first edge's start out to its join, the joins and the
// edges' parallel copies in turn, back in to the last edge's end and along the edges
// backwards. (The sides the pieces share cancel out of the sum of their chains.) False when an
// edge could not be made.
bool AddOutsetRun(Shape* raw, Shape* source, const int* items, int count, int join,
                  double distance, double miterLimit)
{
    const ShapePoint& origin = source->Point(source->Edge(items[0]).start);
    const int first = raw->NewPoint(origin.x, origin.y);
    int from = first;
    double bx = 0.0, by = 0.0;
    for (int k = 0; k < count; k++)
    {
        double ax = 0.0, ay = 0.0;
        if (OffsetJoinAtStart(source, items[k], distance, ax, ay, bx, by) < 0)
            return false;
        const ShapePoint& v = source->Point(source->Edge(items[k]).start);
        int endOfIncoming = -1;
        int startOfOutgoing = -1;
        LivarotPath::AddJoinRight(raw, join, endOfIncoming, startOfOutgoing, distance, v.x, v.y,
                                  ax, ay, bx, by, miterLimit);
        if (raw->NewEdge(from, endOfIncoming) < 0)
            return false;
        from = startOfOutgoing;
    }
    // Where the join at the last edge's end starts: the end moved along the same normal.
    const ShapePoint& to = source->Point(source->Edge(items[count - 1]).end);
    const LivarotPoint moved = LivarotPoint(to.x, to.y) + LivarotPoint(-by, bx) * distance;
    const int copyEnd = raw->NewPoint(moved.x, moved.y);
    int back = raw->NewPoint(to.x, to.y);
    if (raw->NewEdge(from, copyEnd) < 0 || raw->NewEdge(copyEnd, back) < 0)
        return false;
    for (int k = count - 1; k >= 0; k--)
    {
        const ShapePoint& s = source->Point(source->Edge(items[k]).start);
        const int p = k == 0 ? first : raw->NewPoint(s.x, s.y);
        if (raw->NewEdge(back, p) < 0)
            return false;
        back = p;
    }
    return true;
}

// Appends the edges of `part` to `raw`, with the points they use (a sweep's result keeps the
// points of the edges its fill rule dropped; they would only be sorted again).
void AppendShapeEdges(Shape* raw, const Shape* part, std::vector<int>& index)
{
    index.assign(static_cast<size_t>(part->PointCount()), -1);
    for (int i = 0; i < part->PointCount(); i++)
    {
        if (part->Point(i).TotalDegree() > 0)
            index[static_cast<size_t>(i)] = raw->NewPoint(part->Point(i).x, part->Point(i).y);
    }
    for (int i = 0; i < part->EdgeCount(); i++)
    {
        const ShapeEdge& e = part->Edge(i);
        if (e.start >= 0 && e.end >= 0)
            raw->NewEdge(index[static_cast<size_t>(e.start)], index[static_cast<size_t>(e.end)]);
    }
}

// Adds to `parts` the clean union of the outset pieces of the edges order[first, last): their
// runs of edges that follow each other as closed chains in `raw`, cleaned at once. A group whose
// sweep cannot close its result (pieces of tips far narrower than the grid, crossing at glancing
// angles) is split in halves down to single edges, so that one such group does not send the whole
// outset to the flat clean-up.
int AddOutsetParts(std::vector<std::unique_ptr<Shape>>& parts, Shape& raw, Shape* source,
                   const std::vector<int>& next, const std::vector<int>& order, size_t first,
                   size_t last, int join, double distance, double miterLimit)
{
    raw.Clear(0);
    for (size_t k = first; k < last;)
    {
        size_t end = k + 1;
        while (end < last && next[static_cast<size_t>(order[end - 1])] == order[end])
            end++;
        if (!AddOutsetRun(&raw, source, &order[k], static_cast<int>(end - k), join, distance,
                          miterLimit))
            return kShapeBadInput;
        k = end;
    }
    std::unique_ptr<Shape> part = std::make_unique<Shape>();
    const int result = part->BuildClean(&raw, kFillSigned, false);
    if (result == kShapeNotClosed && last - first > 1)
    {
        const size_t middle = first + (last - first) / 2;
        const int head = AddOutsetParts(parts, raw, source, next, order, first, middle, join,
                                        distance, miterLimit);
        if (head != kShapeOk)
            return head;
        return AddOutsetParts(parts, raw, source, next, order, middle, last, join, distance,
                              miterLimit);
    }
    if (result != kShapeOk)
        return result;
    if (part->EdgeCount() > 0)
        parts.push_back(std::move(part));
    return kShapeOk;
}

} // namespace

int Shape::BuildOutsetUnion(Shape* source, int join, double distance, double miterLimit,
                            int groupSize, int fanIn)
{
    if (source == nullptr || source == this || !(distance > 0.0))
        return kShapeBadInput;
    Clear(0);
    if (source->m_pointCount < 2 || source->m_edgeCount < 2 || !source->IsClean())
        return kShapeBadInput;
    if (groupSize < 1)
        groupSize = 1;
    if (fanIn < 2)
        fanIn = 2;
    source->OrderEdgesAtPoints();
    const int count = source->m_edgeCount;
    // The pieces in contour order, so that a group holds neighbours.
    std::vector<int> next(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; i++)
    {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
        const int n = OffsetJoinAtStart(source, i, distance, ax, ay, bx, by);
        if (n < 0)
            return kShapeBadInput;
        if (next[static_cast<size_t>(n)] < 0)
            next[static_cast<size_t>(n)] = i;
    }
    std::vector<int> order;
    order.reserve(static_cast<size_t>(count));
    std::vector<char> taken(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; i++)
    {
        for (int e = i; e >= 0 && !taken[static_cast<size_t>(e)]; e = next[static_cast<size_t>(e)])
        {
            taken[static_cast<size_t>(e)] = 1;
            order.push_back(e);
        }
    }

    std::vector<std::unique_ptr<Shape>> parts;
    Shape raw;
    for (size_t first = 0; first < order.size(); first += static_cast<size_t>(groupSize))
    {
        const size_t last = std::min(order.size(), first + static_cast<size_t>(groupSize));
        const int result = AddOutsetParts(parts, raw, source, next, order, first, last, join, distance,
                                          miterLimit);
        if (result != kShapeOk)
            return result;
    }
    // The unions of `fanIn` neighbouring parts at a time, level by level, and at the last level
    // the source itself: as raw edges of one shape, whose positive windings are their union.
    std::unique_ptr<Shape> whole = std::make_unique<Shape>();
    whole->CopyFrom(source);
    std::vector<int> index;
    bool sourceTaken = false;
    while (!sourceTaken)
    {
        if (parts.size() < static_cast<size_t>(fanIn))
        {
            parts.push_back(std::move(whole));
            sourceTaken = true;
        }
        std::vector<std::unique_ptr<Shape>> united;
        united.reserve(parts.size() / static_cast<size_t>(fanIn) + 1);
        for (size_t first = 0; first < parts.size(); first += static_cast<size_t>(fanIn))
        {
            const size_t last = std::min(parts.size(), first + static_cast<size_t>(fanIn));
            if (last - first == 1)
            {
                united.push_back(std::move(parts[first]));
                continue;
            }
            // Room for exactly these parts: grown by doubling, the last level's raw shape (the
            // largest) could take twice the memory it needs.
            int room = 0;
            for (size_t k = first; k < last; k++)
                room += std::max(parts[k]->PointCount(), parts[k]->EdgeCount());
            raw.Clear(room);
            for (size_t k = first; k < last; k++)
            {
                AppendShapeEdges(&raw, parts[k].get(), index);
                parts[k].reset();
            }
            std::unique_ptr<Shape> both = std::make_unique<Shape>();
            const int result = both->BuildClean(&raw, kFillSigned, false);
            if (result != kShapeOk)
                return result;
            united.push_back(std::move(both));
        }
        parts.swap(united);
    }
    if (parts.size() != 1)
        return kShapeBadInput;
    CopyFrom(parts.front().get());
    return kShapeOk;
}

int Shape::BuildOffset(Shape* source, int join, double distance, double miterLimit)
{
    if (source == nullptr || source == this)
        return kShapeBadInput;
    Clear(0);
    EnableOrigins(false);
    if (distance == 0.0)
    {
        CopyFrom(source);
        return kShapeOk;
    }
    if (source->m_pointCount < 2 || source->m_edgeCount < 2 || !source->IsClean())
        return kShapeBadInput;

    source->OrderEdgesAtPoints();
    source->EnableSweepInput(true);
    source->EnableSweepOutput(true);
    for (int i = 0; i < source->m_edgeCount; i++)
    {
        source->m_sweepInput[static_cast<size_t>(i)].startPoint = -1;
        source->m_sweepInput[static_cast<size_t>(i)].endPoint = -1;
    }

    for (int i = 0; i < source->m_edgeCount; i++)
    {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;
        const int n = OffsetJoinAtStart(source, i, distance, ax, ay, bx, by);
        if (n < 0)
            continue;
        const ShapePoint& p = source->Point(source->Edge(i).start);
        int endOfIncoming = -1;
        int startOfOutgoing = -1;
        if (distance > 0.0)
            LivarotPath::AddJoinRight(this, join, endOfIncoming, startOfOutgoing, distance, p.x, p.y,
                                      ax, ay, bx, by, miterLimit);
        else
            LivarotPath::AddJoinLeft(this, join, endOfIncoming, startOfOutgoing, -distance, p.x, p.y,
                                     ax, ay, bx, by, miterLimit);
        source->m_sweepInput[static_cast<size_t>(i)].startPoint = startOfOutgoing;
        source->m_sweepInput[static_cast<size_t>(n)].endPoint = endOfIncoming;
    }

    if (distance < 0.0)
    {
        for (int i = 0; i < m_edgeCount; i++)
            ReverseEdge(i);
    }
    for (int i = 0; i < source->m_edgeCount; i++)
    {
        const SweepInput& in = source->m_sweepInput[static_cast<size_t>(i)];
        NewEdge(in.startPoint, in.endPoint);
    }
    source->EnableSweepInput(false);
    source->EnableSweepOutput(false);
    return kShapeOk;
}
