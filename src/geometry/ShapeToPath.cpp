// A clean shape traced back into a path: one closed subpath per contour, straight segments
// between the shape's points, or, from the edges' origins, the source path's own curves.
#include "geometry/Shape.h"

#include "geometry/internal/LivarotCurveHelpers.h"
#include "geometry/LivarotPath.h"

#include <cmath>
#include <vector>

namespace {

// Walks the directed edges of a balanced shape, using no edge twice, and writes the loops it finds
// as subpaths. StartTracing empties the destination and resets the per-edge sweep records;
// TraceContours then marks and links edges in those records and reports its progress through three
// callbacks. ToPath draws a line as soon as an edge is reported, while ToPathWithOrigins gathers
// edges into a run and redraws it from the source commands once it closes. The records are shared
// state, needed from StartTracing until the trace ends, so the two steps must stay in that order.
constexpr double kParameterEpsilon = 1e-4;
constexpr double kPi = 3.14159265358979323846;

// Walks the contours of a balanced shape in the tracing order: `begin(edge)` when a contour
// starts with `edge`, `step(edge)` for every further edge, `end()` once per dead end.
template <typename Begin, typename Step, typename End>
void TraceContours(Shape& shape, Begin begin, Step step, End end)
{
    auto visited = [&shape](int edge) -> int& {
        return shape.m_sweepOutput[static_cast<size_t>(edge)].visited;
    };
    auto out = [&shape](int edge) -> SweepOutput& {
        return shape.m_sweepOutput[static_cast<size_t>(edge)];
    };
    auto nextAt = [&shape](int edge, int point) {
        const ShapeEdge& e = shape.Edge(edge);
        return e.start == point ? e.nextAtStart : e.nextAtEnd;
    };
    for (int point = 0; point < shape.PointCount(); point++)
    {
        int first = shape.Point(point).firstEdge;
        // The walk tries all outgoing edges of a point it reaches before it finishes, so in a
        // balanced shape a visited first edge means that nothing is left to start here.
        if (first < 0 || visited(first) != 0)
            continue;
        int h = -1;
        for (int edge = first; edge >= 0; edge = nextAt(edge, point))
        {
            if (shape.Edge(edge).start == point && visited(edge) == 0)
            {
                h = edge;
                break;
            }
        }
        if (h < 0)
            continue;
        visited(h) = 1;
        begin(h, false);
        int arrived = h;
        int q = shape.Edge(h).end;
        int cursor = h;
        bool needMove = false;
        for (;;)
        {
            // Rotate forward around q from the cursor to the first unvisited outgoing edge.
            int found = -1;
            // Bounds the rotation by the number of edges at the point, so the loop ends even if
            // the links never lead back to the arriving edge.
            int guard = shape.Point(q).TotalDegree() + 1;
            int x = cursor;
            while (guard-- > 0)
            {
                x = nextAt(x, q);
                // The edge list of a point is a chain, not a ring; going on from its head makes
                // the rotation circular.
                if (x < 0)
                    x = shape.Point(q).firstEdge;
                // Reaching the arriving edge completes the turn. After a step back the cursor is
                // the edge once taken out of this point, so only the sector not yet searched is
                // looked at; the edges before it were already visited or incoming.
                if (x < 0 || x == arrived)
                    break;
                if (visited(x) == 0 && shape.Edge(x).start == q)
                {
                    found = x;
                    break;
                }
            }
            if (found >= 0)
            {
                visited(found) = 1;
                // An edge is found only once, so its `previous` is never overwritten and the way
                // back stays intact. `next` can be replaced when a second branch leaves from the
                // same edge.
                out(found).previous = arrived;
                out(arrived).next = found;
                if (needMove)
                {
                    begin(found, true);
                    needMove = false;
                }
                else
                    step(found);
                arrived = found;
                q = shape.Edge(found).end;
                cursor = found;
                continue;
            }
            // Several steps back may follow one dead end; the flag lets only the first report it
            // and makes the next edge found open a new subpath.
            if (!needMove)
            {
                end();
                needMove = true;
            }
            // Step back along the traced edges and go on rotating at the earlier point.
            int previous = out(arrived).previous;
            // The contour's first edge has no predecessor, so stepping back past it means the
            // whole walk is used up.
            if (previous < 0)
                break;
            cursor = arrived;
            q = shape.Edge(arrived).start;
            arrived = previous;
        }
    }
}

// Empties the destination and readies the shape for TraceContours: edges in order around
// their points, every edge untraced.
void StartTracing(Shape& shape, LivarotPath* destination)
{
    destination->Clear();
    destination->KeepOrigins(false);
    shape.OrderEdgesAtPoints();
    shape.EnableSweepOutput(true);
    // Old marks would hide edges from the walk, and an old `previous` on a first edge would lead
    // the stepping back into another contour.
    for (int i = 0; i < shape.m_edgeCount; i++)
    {
        SweepOutput& o = shape.m_sweepOutput[static_cast<size_t>(i)];
        o.visited = 0;
        o.next = -1;
        o.previous = -1;
    }
}

} // namespace

// Since the first edge is left to Close, a square a-b-c-d traced from edge a-b gives MoveTo b,
// LineTo c, d and a, and the closing line a to b.
void Shape::ToPath(LivarotPath* destination)
{
    // Refused input returns before the destination is cleared, so its former content stays.
    if (destination == nullptr || m_pointCount <= 1 || m_edgeCount <= 1 || !IsBalanced(true))
        return;
    StartTracing(*this, destination);
    TraceContours(
        *this,
        [this, destination](int edge, bool continuation) {
            // A contour starts at the end of its first edge, which then closes it; a walk
            // that goes on after a dead end starts at the point it goes on from.
            const ShapeEdge& e = Edge(edge);
            if (continuation)
            {
                // In a balanced shape the continued walk runs dry at this same point, so here
                // Close has no missing edge to draw.
                destination->MoveTo(Point(e.start).x, Point(e.start).y);
                destination->LineTo(Point(e.end).x, Point(e.end).y);
            }
            else
                destination->MoveTo(Point(e.end).x, Point(e.end).y);
        },
        [this, destination](int edge) {
            destination->LineTo(Point(Edge(edge).end).x, Point(Edge(edge).end).y);
        },
        [destination]() { destination->Close(); });
    EnableSweepOutput(false);
}

// Unlike ToPath, splits a walk each time it returns to the point where the current run began:
// a-b-a-c-a becomes the two subpaths a-b-a and a-c-a.
void Shape::ToPathWithOrigins(LivarotPath* destination, int pathCount, LivarotPath* const* paths)
{
    if (destination == nullptr || m_pointCount <= 1 || m_edgeCount <= 1 || !IsBalanced(true))
        return;
    // Without origins there is no source command to look up, so straight segments are all that can
    // be drawn. This comes before StartTracing because ToPath does its own.
    if (!HasFlags(kHasOrigins))
    {
        ToPath(destination);
        return;
    }
    StartTracing(*this, destination);

    std::vector<int> run;
    int runStart = -1;

    // The source command behind an edge, or null.
    auto sourceOf = [this, pathCount, paths](int edge, int& commandIndex) -> const LivarotPath* {
        // An origin outside the given paths, or a null entry among them, yields null, which makes
        // the caller draw that edge as a line.
        const EdgeOrigin& o = m_origins[static_cast<size_t>(edge)];
        commandIndex = o.pieceNumber;
        if (paths == nullptr || o.pathNumber < 0 || o.pathNumber >= pathCount)
            return nullptr;
        const LivarotPath* path = paths[o.pathNumber];
        if (path == nullptr || o.pieceNumber < 0 || o.pieceNumber >= path->CommandCount())
            return nullptr;
        return path;
    };
    auto endOf = [this](int edge) { return LivarotPoint(Point(Edge(edge).end).x, Point(Edge(edge).end).y); };
    auto startOf = [this](int edge) {
        return LivarotPoint(Point(Edge(edge).start).x, Point(Edge(edge).start).y);
    };

    // Draws the collected edges as one closed subpath and empties the run; an empty run draws
    // nothing, so callers need not check first.
    auto emitRun = [&]() {
        if (run.empty())
            return;
        LivarotPoint first = startOf(run.front());
        destination->MoveTo(first.x, first.y);
        size_t i = 0;
        while (i < run.size())
        {
            int edge = run[i];
            int command = -1;
            const LivarotPath* path = sourceOf(edge, command);
            if (path == nullptr)
            {
                LivarotPoint p = endOf(edge);
                destination->LineTo(p.x, p.y);
                i++;
                continue;
            }
            // The piece: consecutive edges of one command with contiguous parameters.
            const EdgeOrigin& o0 = m_origins[static_cast<size_t>(edge)];
            // Edges with parameters 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.75 of one command merge
            // into a single piece from 0 to 0.75. A point with more than two edges stops the
            // merge, so that the junction remains a point of the path.
            size_t last = i;
            while (last + 1 < run.size())
            {
                int next = run[last + 1];
                const EdgeOrigin& on = m_origins[static_cast<size_t>(next)];
                const EdgeOrigin& op = m_origins[static_cast<size_t>(run[last])];
                int startPoint = Edge(next).start;
                if (on.pathNumber != o0.pathNumber || on.pieceNumber != o0.pieceNumber ||
                    std::fabs(on.startParameter - op.endParameter) > kParameterEpsilon ||
                    Point(startPoint).TotalDegree() > 2 || Point(startPoint).savedDegree > 2)
                    break;
                last++;
            }
            // t0 is greater than t1 when the shape follows the source command backwards; the cases
            // below must work for both directions.
            double t0 = o0.startParameter;
            double t1 = m_origins[static_cast<size_t>(run[last])].endParameter;
            LivarotPoint from = startOf(edge);
            LivarotPoint to = endOf(run[last]);
            const PathCommand& cmd = path->Command(command);
            double bx = 0.0, by = 0.0;
            path->PointBefore(command - 1, bx, by);
            LivarotPoint before(bx, by);
            switch (cmd.Kind())
            {
            case kPathCurveTo: {
                // Limiting a cubic to t0..t1 scales its derivatives by t1 - t0: 0.25 to 0.75
                // halves them, and 0.75 to 0.25 halves and reverses them.
                LivarotPoint d0 = CubicTangent(t0, before, cmd.StartDerivative(), cmd.Point(),
                                               cmd.EndDerivative()) * (t1 - t0);
                LivarotPoint d1 = CubicTangent(t1, before, cmd.StartDerivative(), cmd.Point(),
                                               cmd.EndDerivative()) * (t1 - t0);
                destination->CubicTo(to.x, to.y, d0.x, d0.y, d1.x, d1.y);
                break;
            }
            case kPathArcTo: {
                double sa = 0.0, ea = 0.0;
                ArcEndAngles(cmd.largeArc, cmd.sweep, before, cmd.Point(), cmd.rx, cmd.ry,
                             cmd.angle, sa, ea);
                // Brings the end angle to the side the arc turns toward, so that ea - sa is the
                // signed turn. With sweep set, 3π/2 to π/2 becomes 3π/2 to 5π/2, a turn of π.
                if (cmd.sweep)
                {
                    if (ea < sa)
                        ea += 2.0 * kPi;
                }
                else if (ea > sa)
                    ea -= 2.0 * kPi;
                // The source's own large flag may not fit a part of the arc: half of a 3π/2 turn
                // is 3π/4, which is a small arc.
                bool large = std::fabs((ea - sa) * (t1 - t0)) > kPi;
                bool clockwise = t0 < t1 ? cmd.sweep : !cmd.sweep;
                destination->ArcTo(to.x, to.y, cmd.rx, cmd.ry, cmd.angle, large, clockwise);
                break;
            }
            case kPathQuadRun:
            case kPathRunPoint: {
                // The quadratic piece: from the run's start or the midpoint of two control
                // points, through the next control point, to the next midpoint or the run's end.
                int head = command;
                // The origin may name a point inside the run, while the end point and the point
                // count are held by the command at its head.
                while (head > 0 && path->Command(head).Kind() == kPathRunPoint)
                    head--;
                const PathCommand& run0 = path->Command(head);
                int count = run0.Kind() == kPathQuadRun ? run0.RunPointCount() : 0;
                if (count > path->CommandCount() - 1 - head)
                    count = path->CommandCount() - 1 - head;
                // With the head at 4 and three control points, command 5 is piece 2: its control
                // point is command 6, and it runs from the midpoint of 5 and 6 to the midpoint of
                // 6 and 7.
                int k = command - head + 1; // 1-based piece of the run
                if (run0.Kind() != kPathQuadRun || count <= 0 || k > count)
                {
                    destination->LineTo(to.x, to.y);
                    break;
                }
                LivarotPoint control = path->Command(head + k).Point();
                LivarotPoint pieceStart;
                if (k == 1)
                {
                    double sx = 0.0, sy = 0.0;
                    path->PointBefore(head - 1, sx, sy);
                    pieceStart = LivarotPoint(sx, sy);
                }
                else
                    pieceStart = (path->Command(head + k - 1).Point() + control) * 0.5;
                LivarotPoint pieceEnd = k < count ? (control + path->Command(head + k + 1).Point()) * 0.5
                                                  : run0.Point();
                double tm = (t0 + t1) / 2.0;
                LivarotPoint middle = QuadraticPoint(tm, pieceStart, control, pieceEnd);
                // A quadratic's middle is (from + 2·control + to) / 4, solved here for the control
                // point. On one axis, from 0, to 4 and middle 3 give 6 - 2 = 4.
                LivarotPoint chunkControl = middle * 2.0 - (from + to) * 0.5;
                destination->SplineTo(to.x, to.y);
                destination->AddSplinePoint(chunkControl.x, chunkControl.y);
                destination->EndSpline();
                break;
            }
            default: // move, line, close, forced point
                destination->LineTo(to.x, to.y);
                break;
            }
            i = last + 1;
            // Marks a junction between two pieces, where more than two edges meet, as a forced
            // point of the destination.
            if (i < run.size() && Point(Edge(run[i]).start).TotalDegree() > 2)
                destination->AddForcedPoint();
        }
        destination->Close();
        // The step callback takes an empty run as the sign to set a new start point, so the run
        // must be emptied here.
        run.clear();
    };

    TraceContours(
        *this,
        [&](int edge, bool) {
            emitRun();
            run.push_back(edge);
            runStart = Edge(edge).start;
            // An edge that ends at its own start is already a complete loop and is drawn at once.
            if (Edge(edge).end == runStart)
                emitRun();
        },
        [&](int edge) {
            if (run.empty())
                runStart = Edge(edge).start;
            run.push_back(edge);
            if (Edge(edge).end == runStart)
                emitRun();
        },
        [&]() { emitRun(); });
    emitRun();
    EnableSweepOutput(false);
}
