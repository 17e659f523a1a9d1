// Flattening a LivarotPath into its polyline point buffer.
#include <algorithm>
#include <cmath>

#include "geometry/LivarotPath.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFlattenDepth = 8;
constexpr double kShortChord = 0.01;
constexpr double kTinyRadius = 0.0001;
constexpr double kArcStep = 0.1;

enum FlattenMode : int
{
    kModeOrigins = 0,
    kModePlain = 1,
    kModeEvenly = 2,
    kModeAlongSource = 3,
};

double CommandWeight(const PathCommand& cmd) { return cmd.IsWeighted() ? cmd.weight : 1.0; }

// Unit direction, or the vector itself when its squared length is at most 0.0001.
LivarotPoint Direction(const LivarotPoint& v)
{
    const double l2 = Dot(v, v);
    if (l2 <= 0.0001)
        return v;
    return v / std::sqrt(l2);
}

} // namespace

void LivarotPath::FlattenWithOrigins(double tolerance)
{
    FlattenCommon(kModeOrigins, tolerance, nullptr, 0.0);
}

void LivarotPath::Flatten(double tolerance) { FlattenCommon(kModePlain, tolerance, nullptr, 0.0); }

void LivarotPath::FlattenEvenly(double tolerance)
{
    FlattenCommon(kModeEvenly, tolerance, nullptr, 0.0);
}

void LivarotPath::FlattenAlongSource(const LivarotPath& source, double tolerance, double distance)
{
    FlattenCommon(kModeAlongSource, tolerance, &source, distance);
}

// Cut points every `step` along the segment, before its end point is added.
void LivarotPath::AddLineCuts(double step, LivarotPoint from, LivarotPoint to, double w0, double w1)
{
    if (step <= 0.0)
        return;
    const double length = Length(to - from);
    if (!(length > step))
        return;
    // A segment far longer than any drawing (a stray coordinate in a file) is cut into at most
    // kMaxLineCuts pieces: at one cut per step it would never end, since adding the step stops
    // changing the distance once it is large enough.
    if (!std::isfinite(length))
        return;
    if (length / step > kMaxLineCuts)
        step = length / kMaxLineCuts;
    // Nor does a whole path take more than kMaxEvenPoints cut points: past them its segments
    // keep their end points only.
    if (m_pointCount >= kMaxEvenPoints)
        return;
    for (double dist = step; dist < length && m_pointCount < kMaxEvenPoints; dist += step) {
        const double f = dist / length;
        const LivarotPoint p = from + (to - from) * f;
        AddPoint(p.x, p.y, false, -1, f, w0 + (w1 - w0) * f);
    }
}

// About the number of cut points AddLineCuts gives the lines and closes of the path at `step`.
int LivarotPath::EvenCutsOfLines(double step) const
{
    if (!(step > 0.0))
        return 0;
    double cuts = 0.0;
    LivarotPoint current;
    LivarotPoint subpathStart;
    for (int i = 0; i < m_commandCount && cuts < kMaxEvenPoints; i++) {
        const PathCommand& cmd = m_commands[static_cast<size_t>(i)];
        LivarotPoint to = cmd.Point();
        switch (cmd.Kind()) {
        case kPathMoveTo:
            subpathStart = to;
            break;
        case kPathCloseSubpath:
            to = subpathStart;
            [[fallthrough]];
        case kPathLineTo: {
            const double pieces = Length(to - current) / step;
            if (std::isfinite(pieces))
                cuts += std::min(std::ceil(pieces), kMaxLineCuts);
            break;
        }
        case kPathCorner:
        case kPathRunPoint:
            continue;
        default:
            break;
        }
        current = to;
    }
    return static_cast<int>(std::min(cuts, static_cast<double>(kMaxEvenPoints)));
}

namespace {

// For a piece whose command stands for a stretch of `source`: the source's points at the
// piece's start and end moved by `distance` along its left normal, and the dot product of
// the change of the source tangent (start to middle) with the change of direction of the
// moved points. Answers false when the command does not refer to the source.
bool SourceTurn(const LivarotPath* source, const PathCommand& cmd, double t0, double t1,
                double distance, LivarotPoint& movedStart, LivarotPoint& movedEnd, double& product)
{
    if (!source || cmd.associated < 0 || cmd.associated >= source->CommandCount())
        return false;
    auto at = [&](double t, LivarotPoint& moved, LivarotPoint& tangent) {
        LivarotPoint pos;
        source->EvalPointAndTangent(cmd.associated, cmd.tStart + (cmd.tEnd - cmd.tStart) * t, pos,
                                    tangent);
        moved = pos + LivarotPoint(-tangent.y, tangent.x) * distance;
    };
    LivarotPoint ms;
    LivarotPoint mm;
    LivarotPoint me;
    LivarotPoint ts;
    LivarotPoint tm;
    LivarotPoint te;
    at(t0, ms, ts);
    at((t0 + t1) / 2.0, mm, tm);
    at(t1, me, te);
    const LivarotPoint turn = Direction(me - mm) - Direction(mm - ms);
    product = Dot(tm - ts, turn);
    movedStart = ms;
    movedEnd = me;
    return true;
}

} // namespace

void LivarotPath::FlattenCubic(int mode, double tolerance, double step, int piece, LivarotPoint p0,
                               LivarotPoint d0, LivarotPoint p1, LivarotPoint d1, double t0,
                               double t1, double w0, double w1, int depth,
                               const LivarotPath* source, double distance)
{
    const PathCommand* cmd =
        (mode == kModeAlongSource && piece >= 0 && piece < m_commandCount)
            ? &m_commands[static_cast<size_t>(piece)]
            : nullptr;
    for (;;) {
        const LivarotPoint chord = p1 - p0;
        const double length = Length(chord);
        bool flat;
        if (length >= kShortChord)
            flat = std::fabs(Cross(d0, chord)) / length < tolerance &&
                   std::fabs(Cross(d1, chord)) / length < tolerance;
        else
            flat = Dot(d0, d0) < tolerance && Dot(d1, d1) < tolerance;
        if (flat && step > 0.0 && length > step)
            flat = false;
        if (cmd) {
            LivarotPoint ms;
            LivarotPoint me;
            double product = 0.0;
            if (SourceTurn(source, *cmd, t0, t1, distance, ms, me, product) && product < 0.0) {
                if (flat || depth <= 0) {
                    AddPoint(ms.x, ms.y, false, -1, 0.0, w0);
                    AddPoint(p1.x, p1.y, false, piece, t1, w1);
                    AddPoint(p0.x, p0.y, false, piece, t0, w0);
                    AddPoint(me.x, me.y, false, -1, 0.0, w1);
                    return;
                }
                flat = false;
            }
        }
        if (flat || depth <= 0)
            return;
        const LivarotPoint m = (p0 + p1) * 0.5 + (d0 - d1) / 8.0;
        const LivarotPoint dm = 0.75 * (p1 - p0) - (d0 + d1) / 8.0;
        const double tm = (t0 + t1) / 2.0;
        const double wm = (w0 + w1) / 2.0;
        FlattenCubic(mode, tolerance, step, piece, p0, d0 * 0.5, m, dm, t0, tm, w0, wm, depth - 1,
                     source, distance);
        AddPoint(m.x, m.y, false, piece, tm, wm);
        p0 = m;
        d0 = dm;
        d1 = d1 * 0.5;
        t0 = tm;
        w0 = wm;
        depth--;
    }
}

void LivarotPath::FlattenQuad(double tolerance, double step, int piece, LivarotPoint p0,
                              LivarotPoint c, LivarotPoint p2, double t0, double t1, double w0,
                              double wc, double w2, int depth)
{
    for (;;) {
        bool flat = std::fabs(Cross(c - p0, p2 - p0)) < tolerance;
        if (flat && step > 0.0 && Length(p2 - c) > step)
            flat = false;
        if (flat || depth <= 0)
            return;
        const LivarotPoint m = (p0 + 2.0 * c + p2) / 4.0;
        const double wm = (w0 + 2.0 * wc + w2) / 4.0;
        const double tm = (t0 + t1) / 2.0;
        FlattenQuad(tolerance, step, piece, p0, (p0 + c) * 0.5, m, t0, tm, w0, (w0 + wc) / 2.0, wm,
                    depth - 1);
        AddPoint(m.x, m.y, false, piece, tm, wm);
        p0 = m;
        c = (c + p2) * 0.5;
        wc = (wc + w2) / 2.0;
        w0 = wm;
        t0 = tm;
        depth--;
    }
}

void LivarotPath::FlattenArc(int piece, const PathCommand& cmd, LivarotPoint start, double w0,
                             double w1)
{
    if (cmd.rx <= kTinyRadius || cmd.ry <= kTinyRadius)
        return;
    LivarotPoint centre;
    double a0 = 0.0;
    double a1 = 0.0;
    ArcCentreAndAngles(cmd.largeArc, cmd.sweep, start, cmd.Point(), cmd.rx, cmd.ry, cmd.angle,
                       centre, a0, a1);
    const double c = std::cos(cmd.angle);
    const double s = std::sin(cmd.angle);
    auto emit = [&](double phi, double t) {
        const double cp = std::cos(phi);
        const double sp = std::sin(phi);
        const LivarotPoint p = centre + LivarotPoint(c * cmd.rx * cp - s * cmd.ry * sp,
                                                     s * cmd.rx * cp + c * cmd.ry * sp);
        AddPoint(p.x, p.y, false, piece, t, w0 + (w1 - w0) * t);
    };
    if (!cmd.sweep) {
        if (a0 > a1)
            a0 -= 2.0 * kPi;
        const double span = a1 - a0;
        for (double phi = a0 + kArcStep; phi < a1; phi += kArcStep)
            emit(phi, (phi - a0) / span);
    } else {
        if (a0 < a1)
            a0 += 2.0 * kPi;
        const double span = a0 - a1;
        for (double phi = a0 - kArcStep; phi > a1; phi -= kArcStep)
            emit(phi, (a0 - phi) / span);
    }
}

void LivarotPath::FlattenCommon(int mode, double tolerance, const LivarotPath* source,
                                double distance)
{
    if (m_state & QuadRunOpen)
        CancelQuadRun();
    if (m_state & SubpathOpen)
        EndSubpath(0);
    const bool origins = (mode == kModeOrigins || mode == kModeAlongSource);
    const bool associate = (mode == kModePlain || mode == kModeEvenly);
    SetOrigins(origins);
    const double step = (mode == kModeEvenly) ? 4.0 * tolerance : 0.0;
    // Room for the points at once: the lines and closes are cut into about length / step
    // points each (curves add theirs as they come), rather than doubling the buffer on the way.
    ResetPoints(m_commandCount + EvenCutsOfLines(step));
    if (m_commandCount <= 0)
        return;

    PathCommand& first = m_commands[0];
    LivarotPoint current = first.Point();
    double currentWeight = CommandWeight(first);
    LivarotPoint subpathStart = current;
    double subpathStartWeight = currentWeight;
    AddPoint(current.x, current.y, true, 0, 0.0, currentWeight);
    if (associate)
        first.associated = 0;

    for (int i = 1; i < m_commandCount; i++) {
        PathCommand& cmd = m_commands[static_cast<size_t>(i)];
        const LivarotPoint end = cmd.Point();
        const double endWeight = CommandWeight(cmd);
        int index = -1;
        // Ends the command at `to` with its point; the walk goes on from there.
        auto reach = [&](LivarotPoint to, double toWeight) {
            index = AddPoint(to.x, to.y, false, i, 1.0, toWeight);
            current = to;
            currentWeight = toWeight;
        };
        switch (cmd.Kind()) {
        case kPathMoveTo:
            index = AddPoint(end.x, end.y, true, i, 0.0, endWeight);
            subpathStart = end;
            subpathStartWeight = endWeight;
            current = end;
            currentWeight = endWeight;
            break;
        case kPathLineTo:
            AddLineCuts(step, current, end, currentWeight, endWeight);
            reach(end, endWeight);
            break;
        case kPathCurveTo:
            FlattenCubic(mode, tolerance, step, i, current, cmd.StartDerivative(), end,
                         cmd.EndDerivative(), 0.0, 1.0, currentWeight, endWeight, kFlattenDepth,
                         source, distance);
            reach(end, endWeight);
            break;
        case kPathArcTo:
            FlattenArc(i, cmd, current, currentWeight, endWeight);
            reach(end, endWeight);
            break;
        case kPathQuadRun: {
            int n = cmd.count;
            if (n > m_commandCount - 1 - i)
                n = m_commandCount - 1 - i;
            if (n < 0)
                n = 0;
            const bool weighted = cmd.IsWeighted();
            auto control = [&](int k) { return m_commands[static_cast<size_t>(i + k)].Point(); };
            auto controlWeight = [&](int k) {
                return weighted ? CommandWeight(m_commands[static_cast<size_t>(i + k)]) : 1.0;
            };
            if (n == 0) {
                // A run without control points is a straight piece of its own.
                AddLineCuts(step, current, end, currentWeight, endWeight);
                index = AddPoint(end.x, end.y, false, i, 1.0, endWeight);
            }
            LivarotPoint from = current;
            double fromWeight = currentWeight;
            for (int k = 1; k <= n; k++) {
                const LivarotPoint c = control(k);
                const double wc = controlWeight(k);
                const int piece = i + k - 1;
                LivarotPoint to = end;
                double toWeight = endWeight;
                if (k < n) {
                    to = (c + control(k + 1)) * 0.5;
                    toWeight = (wc + controlWeight(k + 1)) / 2.0;
                }
                if (mode == kModeAlongSource && source) {
                    // Quadratic pieces are subdivided as the cubic they are.
                    FlattenCubic(mode, tolerance, step, piece, from, 2.0 * (c - from), to,
                                 2.0 * (to - c), 0.0, 1.0, fromWeight, toWeight, kFlattenDepth,
                                 source, distance);
                } else {
                    FlattenQuad(tolerance, step, piece, from, c, to, 0.0, 1.0, fromWeight, wc,
                                toWeight, kFlattenDepth);
                }
                const int joint = AddPoint(to.x, to.y, false, piece, 1.0, toWeight);
                if (k < n) {
                    if (associate)
                        m_commands[static_cast<size_t>(i + k + 1)].associated =
                            joint >= 0 ? joint : m_pointCount - 1;
                } else {
                    index = joint;
                }
                from = to;
                fromWeight = toWeight;
            }
            if (associate)
                cmd.associated = index >= 0 ? index : m_commands[static_cast<size_t>(i - 1)].associated;
            current = end;
            currentWeight = endWeight;
            i += n;
            continue;
        }
        case kPathCloseSubpath:
            AddLineCuts(step, current, subpathStart, currentWeight, subpathStartWeight);
            reach(subpathStart, subpathStartWeight);
            break;
        case kPathCorner:
            // The corner adds no position: the next command starts from the current point.
            index = AddCornerPoint();
            if (associate)
                cmd.associated = index;
            continue;
        default:
            // A stray run point or an unknown kind adds nothing.
            break;
        }
        if (associate)
            cmd.associated = index >= 0 ? index : m_commands[static_cast<size_t>(i - 1)].associated;
    }
}
