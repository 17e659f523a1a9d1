// LivarotPath: commands, the quadratic-run state machine and the polyline point buffer.
#include "geometry/LivarotPath.h"

#include <new>

#include "foundation/CDV_NumberText.h"

LivarotPath::LivarotPath() = default;

LivarotPath::~LivarotPath() = default;

// Only the count and the drawing state are cleared. The storage stays for reuse, and so do the
// point buffer and its flags; old records beyond the count are stale and are overwritten on
// append.
void LivarotPath::Reset()
{
    m_commandCount = 0;
    m_runHead = -1;
    m_lastMoveTo = -1;
    m_state = 0;
}

void LivarotPath::CopyFrom(const LivarotPath& other)
{
    if (&other == this)
        return;
    // The polyline belongs to the old commands, so it is emptied first. It is gone even if the
    // allocation below fails, while the commands then stay as they were.
    ResetPoints(0);
    if (other.m_commandCount > m_commandCapacity) {
        try {
            m_commands.resize(static_cast<size_t>(other.m_commandCount));
        } catch (const std::bad_alloc&) {
            return;
        }
        m_commandCapacity = other.m_commandCount;
    }
    m_weighted = other.m_weighted;
    for (int i = 0; i < other.m_commandCount; i++)
        m_commands[static_cast<size_t>(i)] = other.m_commands[static_cast<size_t>(i)];
    m_commandCount = other.m_commandCount;
}

// Appends a fresh record of `kind`; -1 when the array cannot grow.
int LivarotPath::AppendCommand(int kind, bool weighted, double weight)
{
    if (m_commandCount + 1 > m_commandCapacity) {
        // The capacity grows 1, 3, 7, 15, so appending stays cheap on average. Growing can move
        // the records, and a reference to a command must not be held across an append.
        const int capacity = 2 * m_commandCount + 1;
        try {
            m_commands.resize(static_cast<size_t>(capacity));
        } catch (const std::bad_alloc&) {
            return -1;
        }
        m_commandCapacity = capacity;
    }
    const int index = m_commandCount++;
    PathCommand& cmd = m_commands[static_cast<size_t>(index)];
    // The slot may hold a record left from before a Reset or a cancelled run, so every field is
    // set back to its default.
    cmd = PathCommand();
    cmd.head = kind | (weighted ? kPathWeightedBit : 0);
    cmd.weight = weighted ? weight : 1.0;
    return index;
}

// Ends an open quadratic run at the command's own end point.
int LivarotPath::Prologue(double x, double y, bool weighted, double weight)
{
    // The point becomes the end of the run only when that end is still pending; a run begun with
    // its end point keeps it. The caller then appends its own command as usual.
    if (m_state & QuadRunOpen)
        EndQuadRunAs(x, y, weighted, weight);
    return 0;
}

// Stores in the subpath's MoveTo how many commands it spans, itself included: M L L Z gives 4. The
// MoveTo is found by searching backwards, so this has to run before the next MoveTo is appended.
void LivarotPath::EndSubpath(int extra)
{
    int moveTo = -1;
    for (int i = m_commandCount - 1; i >= 0; i--) {
        if (m_commands[static_cast<size_t>(i)].Kind() == kPathMoveTo) {
            moveTo = i;
            break;
        }
    }
    if (moveTo >= 0)
        m_commands[static_cast<size_t>(moveTo)].count = m_commandCount - moveTo + extra;
    m_state &= ~SubpathOpen;
    m_lastMoveTo = -1;
}

int LivarotPath::AddMoveTo(double x, double y, bool weighted, double weight)
{
    Prologue(x, y, weighted, weight);
    if (m_state & SubpathOpen)
        EndSubpath(0);
    const int index = AppendCommand(kPathMoveTo, weighted, weight);
    if (index < 0)
        return -1;
    PathCommand& cmd = m_commands[static_cast<size_t>(index)];
    cmd.x = x;
    cmd.y = y;
    // The count stays 0 while the subpath is open; EndSubpath fills it in.
    cmd.count = 0;
    m_lastMoveTo = index;
    m_state |= SubpathOpen;
    return index;
}

template <class Fill>
int LivarotPath::AddDrawingCommand(int kind, double x, double y, bool weighted, double weight,
                                   Fill&& fill)
{
    Prologue(x, y, weighted, weight);
    // Without an open subpath, for example right after a close, the command turns into a MoveTo to
    // its end point. Its kind and its fill are dropped, and the index returned is that of the
    // MoveTo.
    if (!(m_state & SubpathOpen))
        return AddMoveTo(x, y, weighted, weight);
    const int index = AppendCommand(kind, weighted, weight);
    if (index < 0)
        return -1;
    PathCommand& cmd = m_commands[static_cast<size_t>(index)];
    cmd.x = x;
    cmd.y = y;
    fill(cmd, index);
    return index;
}

int LivarotPath::MoveTo(double x, double y)
{
    return AddMoveTo(x, y, false, 1.0);
}

int LivarotPath::MoveTo(double x, double y, double weight)
{
    return AddMoveTo(x, y, true, weight);
}

int LivarotPath::LineTo(double x, double y)
{
    return AddDrawingCommand(kPathLineTo, x, y, false, 1.0, [](PathCommand&, int) {});
}

int LivarotPath::LineTo(double x, double y, double weight)
{
    return AddDrawingCommand(kPathLineTo, x, y, true, weight, [](PathCommand&, int) {});
}

namespace {

// The fill of a CurveTo record: its derivatives.
auto CurveFill(double startDx, double startDy, double endDx, double endDy)
{
    // The values are captured by copy because the lambda is returned and outlives the parameters
    // of this function.
    return [=](PathCommand& cmd, int) {
        cmd.startDx = startDx;
        cmd.startDy = startDy;
        cmd.endDx = endDx;
        cmd.endDy = endDy;
    };
}

// The fill of an ArcTo record: its radii, angle and flags.
auto ArcFill(bool largeArc, bool sweep, double rx, double ry, double angle)
{
    return [=](PathCommand& cmd, int) {
        cmd.rx = rx;
        cmd.ry = ry;
        cmd.angle = angle;
        cmd.largeArc = largeArc;
        cmd.sweep = sweep;
    };
}

} // namespace

int LivarotPath::CurveTo(double x, double y, double startDx, double startDy, double endDx,
                         double endDy)
{
    return AddDrawingCommand(kPathCurveTo, x, y, false, 1.0,
                             CurveFill(startDx, startDy, endDx, endDy));
}

int LivarotPath::CurveTo(double x, double y, double startDx, double startDy, double endDx,
                         double endDy, double weight)
{
    return AddDrawingCommand(kPathCurveTo, x, y, true, weight,
                             CurveFill(startDx, startDy, endDx, endDy));
}

int LivarotPath::ArcTo(bool largeArc, bool sweep, double x, double y, double rx, double ry,
                       double angle)
{
    return AddDrawingCommand(kPathArcTo, x, y, false, 1.0,
                             ArcFill(largeArc, sweep, rx, ry, angle));
}

int LivarotPath::ArcTo(bool largeArc, bool sweep, double x, double y, double rx, double ry,
                       double angle, double weight)
{
    return AddDrawingCommand(kPathArcTo, x, y, true, weight,
                             ArcFill(largeArc, sweep, rx, ry, angle));
}

int LivarotPath::CloseSubpath()
{
    // A run still open at this point is removed with all its points, even if its end was already
    // known. Call EndQuadRun first to keep it.
    if (m_state & QuadRunOpen)
        CancelQuadRun();
    if (!(m_state & SubpathOpen))
        return -1;
    // The record is made first so that the count includes it only when it exists.
    const int index = AppendCommand(kPathCloseSubpath, false, 1.0);
    // Without room for the close the subpath is still ended, so the next drawing command starts a
    // new one.
    if (index < 0) {
        EndSubpath(0);
        return -1;
    }
    EndSubpath(0); // the walk counts the close itself, which is already appended
    return index;
}

int LivarotPath::AddCorner()
{
    // Unlike a close, a corner keeps an open run whose end is known and removes only one whose end
    // is still pending.
    if (m_state & QuadRunOpen)
        FinishQuadRun();
    if (!(m_state & SubpathOpen))
        return -1;
    return AppendCommand(kPathCorner, false, 1.0);
}

// The end of the run is given up front and the control points follow through AddRunPoint. If no
// subpath is open, a MoveTo is made instead and the fill never runs, so no run is opened and later
// run points become lines.
int LivarotPath::BeginQuadRunAs(double x, double y, bool weighted, double weight)
{
    return AddDrawingCommand(kPathQuadRun, x, y, weighted, weight,
                             [this](PathCommand& cmd, int index) {
                                 cmd.count = 0;
                                 m_runHead = index;
                                 m_state |= QuadRunOpen;
                                 m_state &= ~QuadEndPending;
                             });
}

int LivarotPath::BeginQuadRun(double x, double y)
{
    return BeginQuadRunAs(x, y, false, 1.0);
}

int LivarotPath::BeginQuadRun(double x, double y, double weight)
{
    return BeginQuadRunAs(x, y, true, weight);
}

// Starts a run whose end is supplied later by EndQuadRunAs. There is no point yet at which an
// earlier open run could end, so that run is removed instead of finished.
int LivarotPath::OpenPendingQuadRun(bool weighted, double weight)
{
    if (m_state & QuadRunOpen)
        CancelQuadRun();
    if (!(m_state & SubpathOpen))
        return -1;
    const int index = AppendCommand(kPathQuadRun, weighted, weight);
    if (index < 0)
        return -1;
    m_commands[static_cast<size_t>(index)].count = 0;
    m_runHead = index;
    m_state |= QuadRunOpen | QuadEndPending;
    return index;
}

int LivarotPath::BeginQuadRun()
{
    return OpenPendingQuadRun(false, 1.0);
}

int LivarotPath::BeginQuadRun(double weight)
{
    return OpenPendingQuadRun(true, weight);
}

int LivarotPath::AddRunPointAs(double x, double y, bool weighted, double weight)
{
    // Outside a run the point is drawn as a line.
    if (!(m_state & QuadRunOpen))
        return weighted ? LineTo(x, y, weight) : LineTo(x, y);
    if (!(m_state & SubpathOpen))
        return AddMoveTo(x, y, weighted, weight);
    // The point takes the form of the run's head: a weight (1 when none is given) only when
    // the head has one.
    const bool headWeighted =
        m_runHead >= 0 && m_commands[static_cast<size_t>(m_runHead)].IsWeighted();
    const int index = AppendCommand(kPathRunPoint, headWeighted, weighted ? weight : 1.0);
    if (index < 0)
        return -1;
    m_commands[static_cast<size_t>(index)].x = x;
    m_commands[static_cast<size_t>(index)].y = y;
    // The head's count has to match the run points stored directly after it, since readers find
    // them by position. It is raised only once the append has succeeded.
    if (m_runHead >= 0)
        m_commands[static_cast<size_t>(m_runHead)].count++;
    return index;
}

int LivarotPath::AddRunPoint(double x, double y)
{
    return AddRunPointAs(x, y, false, 1.0);
}

int LivarotPath::AddRunPoint(double x, double y, double weight)
{
    return AddRunPointAs(x, y, true, weight);
}

// On an open run this appends nothing and returns -1 although it succeeded, so here -1 does not
// signal a failure. Without a run it acts as LineTo and returns that command's index.
int LivarotPath::EndQuadRunAs(double x, double y, bool weighted, double weight)
{
    if (!(m_state & QuadRunOpen))
        return weighted ? LineTo(x, y, weight) : LineTo(x, y);
    if (!(m_state & SubpathOpen))
        return AddMoveTo(x, y, weighted, weight);
    // The given point is used only for a run begun without an end; otherwise the head keeps the
    // end it has and the arguments are ignored.
    if ((m_state & QuadEndPending) && m_runHead >= 0) {
        PathCommand& head = m_commands[static_cast<size_t>(m_runHead)];
        head.x = x;
        head.y = y;
        // The weight is written only if the head was created as weighted, because its form is
        // fixed when the run begins.
        if (head.IsWeighted())
            head.weight = weighted ? weight : 1.0;
    }
    m_state &= ~(QuadRunOpen | QuadEndPending);
    m_runHead = -1;
    return -1;
}

int LivarotPath::EndQuadRun(double x, double y)
{
    return EndQuadRunAs(x, y, false, 1.0);
}

int LivarotPath::EndQuadRun(double x, double y, double weight)
{
    return EndQuadRunAs(x, y, true, weight);
}

void LivarotPath::CancelQuadRun()
{
    m_state &= ~(QuadRunOpen | QuadEndPending);
    if (m_runHead >= 0) {
        // Cutting the count back to the head removes the head and everything appended after it.
        // The records stay in storage until they are overwritten.
        m_commandCount = m_runHead;
        m_runHead = -1;
    }
}

// Closes a run without supplying a point. A run that has its end is kept and merely marked as
// done; one still waiting for it cannot be drawn and is removed. The result is -1 either way.
int LivarotPath::FinishQuadRun()
{
    if (m_state & QuadEndPending) {
        CancelQuadRun();
    } else {
        m_state &= ~(QuadRunOpen | QuadEndPending);
        m_runHead = -1;
    }
    return -1;
}

void LivarotPath::Dump(FILE* file) const
{
    FILE* out = file ? file : stdout;
    CDV_ScopedCLocale cLocale; // decimal points whatever the user's locale
    fprintf(out, "path descr %i elems\n", m_commandCount);
    for (int i = 0; i < m_commandCount; i++) {
        const PathCommand& cmd = m_commands[static_cast<size_t>(i)];
        fprintf(out, "  [ %i %f %f ] ", cmd.associated, cmd.tStart, cmd.tEnd);
        // Only the presence of a weight is marked; its value is not printed.
        if (cmd.IsWeighted())
            fprintf(out, " w ");
        switch (cmd.Kind()) {
        case kPathMoveTo:
            fprintf(out, "M %f %f %i\n", cmd.x, cmd.y, cmd.count);
            break;
        case kPathLineTo:
            fprintf(out, "L %f %f\n", cmd.x, cmd.y);
            break;
        case kPathCurveTo:
            fprintf(out, "C %f %f %f %f %f %f\n", cmd.x, cmd.y, cmd.startDx, cmd.startDy,
                    cmd.endDx, cmd.endDy);
            break;
        case kPathQuadRun:
            fprintf(out, "B %f %f %i\n", cmd.x, cmd.y, cmd.count);
            break;
        case kPathArcTo:
            fprintf(out, "A %f %f %f %f %i %i\n", cmd.x, cmd.y, cmd.rx, cmd.ry,
                    cmd.largeArc ? 1 : 0, cmd.sweep ? 1 : 0);
            break;
        case kPathCloseSubpath:
            fprintf(out, "Z\n");
            break;
        case kPathRunPoint:
            fprintf(out, "I %f %f\n", cmd.x, cmd.y);
            break;
        case kPathCorner:
            fprintf(out, "F\n");
            break;
        default:
            break;
        }
    }
}

// The sum is twice the signed area of the polygon through all points. For (0, 0), (1, 0), (1, 1),
// (0, 1) it is 2, which gives 1; the opposite order gives -1. An empty buffer or an area of zero
// also gives -1.
int LivarotPath::Orientation() const
{
    if (m_pointCount <= 0)
        return -1;
    double sum = 0.0;
    for (int i = 0; i < m_pointCount; i++) {
        const PolyPoint& a = Point(i);
        // The remainder joins the last point to the first, so the outline counts as closed.
        // Subpath starts are not told apart.
        const PolyPoint& b = Point((i + 1) % m_pointCount);
        sum += (b.y - a.y) * (a.x + b.x);
    }
    return sum > 0.0 ? 1 : -1;
}

// ---- point buffer ----

bool LivarotPath::GrowPoints(int records)
{
    // The buffer is never made smaller here; TrimPoints does that. If the allocation fails, the
    // old buffer and capacity remain valid.
    if (records <= m_pointCapacity)
        return true;
    try {
        m_points.resize(static_cast<size_t>(records));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_pointCapacity = records;
    return true;
}

void LivarotPath::TrimPoints()
{
    if (m_pointCapacity <= m_pointCount)
        return;
    // Swapping with an exact copy gives up the spare room, because the old storage is freed with
    // the local vector.
    std::vector<PolyPoint> kept(m_points.begin(), m_points.begin() + m_pointCount);
    m_points.swap(kept);
    m_pointCapacity = m_pointCount;
}

void LivarotPath::ResetPoints(int n)
{
    m_pointCount = 0;
    m_windowStart = 0;
    // The result can be ignored: AddPoint checks the capacity itself and tries again when it needs
    // room.
    GrowPoints(n);
}

void LivarotPath::SetWeighted(bool on)
{
    if (m_weighted == on)
        return;
    m_weighted = on;
    // Changing the flag discards all points, since they were stored under the old setting. The
    // count is passed by value before it is cleared, so room for as many points is kept. Setting
    // the same value again leaves the points alone.
    ResetPoints(m_pointCount);
}

void LivarotPath::SetOrigins(bool on)
{
    if (m_origins == on)
        return;
    m_origins = on;
    ResetPoints(m_pointCount);
}

int LivarotPath::AddPoint(double x, double y, bool startsSubpath, int piece, double t,
                          double weight)
{
    // A point exactly equal to the previous one is skipped, which avoids edges of zero length. The
    // first point of a subpath is stored regardless, so that the start is not lost. The -1
    // returned here is the same as for a failed allocation.
    if (!startsSubpath && m_pointCount > 0) {
        const PolyPoint& last = m_points[static_cast<size_t>(m_pointCount - 1)];
        if (last.x == x && last.y == y)
            return -1;
    }
    if (m_pointCount + 1 > m_pointCapacity && !GrowPoints(2 * m_pointCount + 1))
        return -1;
    PolyPoint& p = m_points[static_cast<size_t>(m_pointCount)];
    p.kind = startsSubpath ? kPolyStartPoint : kPolyLinePoint;
    p.x = x;
    p.y = y;
    // Values that the buffer is not set up to carry are replaced by neutral ones, so readers find
    // a weight of 1 and a piece of -1.
    p.weight = m_weighted ? weight : 1.0;
    p.piece = m_origins ? piece : -1;
    p.t = m_origins ? t : 0.0;
    return m_pointCount++;
}

// Repeats the last point as a corner marker. It is refused on an empty buffer, directly after a
// subpath start and after another corner, so a line point always precedes it.
int LivarotPath::AddCornerPoint()
{
    if (m_pointCount <= 0)
        return -1;
    if (m_points[static_cast<size_t>(m_pointCount - 1)].kind != kPolyLinePoint)
        return -1;
    if (m_pointCount + 1 > m_pointCapacity && !GrowPoints(2 * m_pointCount + 1))
        return -1;
    PolyPoint& p = m_points[static_cast<size_t>(m_pointCount)];
    // The copy takes over position, weight and origin; only the kind differs. Both records are
    // looked up after the buffer has grown, because growing may move them.
    p = m_points[static_cast<size_t>(m_pointCount - 1)];
    p.kind = kPolyCornerPoint;
    return m_pointCount++;
}
