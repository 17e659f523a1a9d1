// Offset of a clean shape: a parallel copy of every edge plus the join geometry at every
// vertex. The result is raw; cleaning it with the signed fill rule gives the outline.
#include "geometry/Shape.h"

#include "geometry/LivarotPath.h"

#include <cmath>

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

} // namespace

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
        const ShapeEdge& e = source->Edge(i);
        int vertex = e.start;
        if (vertex < 0 || e.end < 0)
            continue;
        const ShapePoint& p = source->Point(vertex);
        int n = distance > 0.0 ? e.nextAtStart : e.prevAtStart;
        if (n < 0)
            n = distance > 0.0 ? p.firstEdge : p.lastEdge;
        if (n < 0)
            continue;
        const ShapeEdge& ne = source->Edge(n);
        // The neighbour's direction as it comes into the vertex.
        double ax = ne.dx;
        double ay = ne.dy;
        if (ne.end != vertex)
        {
            ax = -ax;
            ay = -ay;
        }
        double bx = e.dx;
        double by = e.dy;
        Normalise(ax, ay);
        Normalise(bx, by);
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
