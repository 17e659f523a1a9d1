// Outlining a LivarotPath with curves: the offset of each command at a half-width along its
// left normal, written as LineTo, CurveTo and ArcTo commands of a second path, with joins at
// the vertices and, for the full outline, caps at open ends.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/LivarotPath.h"

namespace {

// Lines and arcs whose ends are no further apart than this are left out by Segments, since a piece
// of almost no length has no dependable tangent to offset along.
constexpr double kSameLinePoint = 0.00001;
constexpr double kSameCubicPoint = 0.0001;
constexpr double kInnerCross = 0.001;
// This and kReversal are cosines of the turn between unit tangents: 0.999 is about 2.6 degrees
// from straight on, and -0.999 the same distance from a full reversal.
constexpr double kStraightOn = 0.999;
constexpr double kReversal = -0.999;
// The ends of a round join are at most two half-widths apart. A radius a hair above the half-width
// lets the circle reach both of them even when rounding stretches the chord a little.
constexpr double kRoundRadius = 1.0001;
constexpr double kMinRadius = 0.01;
// The allowed miss is this factor times the width squared: a half-width of 2 gives 0.01, a
// half-width of 10 gives 0.25.
constexpr double kToleranceFactor = 0.0025;
// Each level halves the parameter range, so one source curve becomes at most 2^7 = 128 target
// curves.
constexpr int kCurveDepth = 7;
constexpr double kFlatRadius = 100000000.0;

// A quarter turn that takes (1, 0) to (0, 1). Its length equals that of v, so a unit tangent gives
// a unit normal.
LivarotPoint Normal(const LivarotPoint& v) { return LivarotPoint(-v.y, v.x); }

bool Near(const LivarotPoint& a, const LivarotPoint& b, double within)
{
    return Length(b - a) <= within;
}

// One drawing piece of a subpath, walked forwards or backwards.
struct Segment
{
    // It is -1 for a segment that no source command draws, such as the one a close adds;
    // OffsetSegment then records no origin. Inside a quadratic run each piece has its own index,
    // counted from the run's head.
    int command = -1; // the command evaluated for a curve; the source command of a line
    bool curve = false;
    bool reversed = false;
    LivarotPoint start;
    LivarotPoint end;
};

class Outliner
{
public:
    Outliner(const LivarotPath& source, LivarotPath& target, double width, int joinKind,
             double miterLimit)
        : m_source(source), m_target(target), m_width(width), m_joinKind(joinKind),
          m_miterLimit(miterLimit), m_tolerance(kToleranceFactor * width * width)
    {
    }

    // The subpaths of the source: the command range of each and whether it is closed.
    struct Subpath
    {
        int first;
        int end;
    };
    // A subpath runs from its MoveTo up to, but not including, the next MoveTo or the end of the
    // commands. M L L M L gives {0, 3} and {3, 5}. Commands ahead of the first MoveTo belong to no
    // subpath and are skipped.
    std::vector<Subpath> Subpaths() const
    {
        std::vector<Subpath> out;
        const int n = m_source.CommandCount();
        int first = -1;
        for (int i = 0; i < n; i++) {
            if (m_source.Command(i).Kind() != kPathMoveTo)
                continue;
            if (first >= 0)
                out.push_back({first, i});
            first = i;
        }
        if (first >= 0)
            out.push_back({first, n});
        return out;
    }

    // The drawing pieces of a subpath in command order; `closed` tells whether it ends with a
    // close (whose segment back to the start is then the last piece).
    std::vector<Segment> Segments(const Subpath& sub, bool& closed) const
    {
        std::vector<Segment> out;
        closed = false;
        LivarotPoint current = m_source.Command(sub.first).Point();
        const LivarotPoint start = current;
        for (int i = sub.first + 1; i < sub.end; i++) {
            const PathCommand& cmd = m_source.Command(i);
            switch (cmd.Kind()) {
            case kPathLineTo:
                if (!Near(current, cmd.Point(), kSameLinePoint))
                    out.push_back({i, false, false, current, cmd.Point()});
                current = cmd.Point();
                break;
            case kPathCurveTo:
                // A third of an end derivative is the length of the matching Bezier handle. A
                // curve is dropped only when its handles are tiny as well, so a loop that returns
                // to its own start is kept.
                if (!(Near(current, cmd.Point(), kSameCubicPoint) &&
                      Length(cmd.StartDerivative()) / 3.0 <= kSameCubicPoint &&
                      Length(cmd.EndDerivative()) / 3.0 <= kSameCubicPoint))
                    out.push_back({i, true, false, current, cmd.Point()});
                current = cmd.Point();
                break;
            case kPathArcTo:
                if (!Near(current, cmd.Point(), kSameLinePoint)) {
                    // An arc the ellipse cannot reach is drawn as its chord.
                    LivarotPoint end;
                    m_source.EvalPoint(i, 1.0, end);
                    // The end reached by evaluation is compared with the stored end, with a
                    // tolerance that grows with the coordinates. When they disagree, the piece is
                    // marked as a line and keeps the stored end, so the next piece still connects.
                    const bool drawable = Near(end, cmd.Point(), 1e-6 * (1.0 + Length(cmd.Point())));
                    out.push_back({i, drawable, false, current, cmd.Point()});
                }
                current = cmd.Point();
                break;
            case kPathQuadRun: {
                int count = cmd.RunPointCount();
                // The stored count is limited to the commands that follow the head inside this
                // subpath, so the loop below cannot read past its end.
                count = std::min(count, sub.end - 1 - i);
                std::vector<LivarotPoint> controls;
                for (int k = 1; k <= count; k++)
                    controls.push_back(m_source.Command(i + k).Point());
                bool allSame = Near(current, cmd.Point(), kSameLinePoint);
                for (const LivarotPoint& c : controls)
                    allSame = allSame && Near(current, c, kSameLinePoint);
                if (!allSame) {
                    if (count == 0) {
                        out.push_back({i, false, false, current, cmd.Point()});
                    } else {
                        LivarotPoint joint = current;
                        for (int k = 1; k <= count; k++) {
                            // Between two neighbouring control points the curve passes through
                            // their midpoint, which is not stored. From (0, 0) with controls (2,
                            // 4) and (6, 4) and the end (8, 0), the pieces are (0, 0) to (4, 4)
                            // and (4, 4) to (8, 0).
                            const LivarotPoint next =
                                k == count ? cmd.Point()
                                           : (controls[static_cast<size_t>(k - 1)] +
                                              controls[static_cast<size_t>(k)]) * 0.5;
                            out.push_back({i + k - 1, true, false, joint, next});
                            joint = next;
                        }
                    }
                }
                current = cmd.Point();
                // The run points were consumed with their head, so the loop must step over them.
                i += count;
                break;
            }
            case kPathCloseSubpath:
                closed = true;
                break;
            default: // corners, stray run points
                break;
            }
        }
        // A subpath whose last command already returned to the start gets no extra piece; a
        // zero-length one would spoil the join at the first vertex.
        if (closed && !Near(current, start, kSameLinePoint))
            out.push_back({-1, false, false, current, start});
        return out;
    }

    // Both the order of the pieces and the ends of each are swapped. The flag is set rather than
    // toggled, so the input has to be a forward list.
    static std::vector<Segment> Reversed(const std::vector<Segment>& segments)
    {
        std::vector<Segment> out(segments.rbegin(), segments.rend());
        for (Segment& s : out) {
            std::swap(s.start, s.end);
            s.reversed = true;
        }
        return out;
    }

    // Position, unit tangent, speed and signed radius of a piece at t.
    void Eval(const Segment& s, double t, bool endSide, LivarotPoint& position,
              LivarotPoint& tangent, double& speed, double& radius) const
    {
        if (!s.curve) {
            const LivarotPoint d = s.end - s.start;
            position = s.start + d * t;
            speed = Length(d);
            tangent = speed > 0.0 ? d / speed : LivarotPoint();
            radius = kFlatRadius;
            return;
        }
        if (!s.reversed) {
            m_source.EvalFull(s.command, t, endSide, position, tangent, speed, radius);
            return;
        }
        // Walking backwards mirrors the parameter and swaps which side of it is meant. The tangent
        // turns round, and so does the sign of the radius, because a bend to one side becomes a
        // bend to the other. The speed is a length and stays as it is.
        m_source.EvalFull(s.command, 1.0 - t, !endSide, position, tangent, speed, radius);
        tangent = -tangent;
        radius = -radius;
    }

    LivarotPoint StartTangent(const Segment& s) const
    {
        LivarotPoint p, tangent;
        double speed = 0.0, radius = 0.0;
        Eval(s, 0.0, false, p, tangent, speed, radius);
        return tangent;
    }

    LivarotPoint EndTangent(const Segment& s) const
    {
        LivarotPoint p, tangent;
        double speed = 0.0, radius = 0.0;
        Eval(s, 1.0, true, p, tangent, speed, radius);
        return tangent;
    }

    // A negative width puts the point on the other side of the path. Reversing a piece negates its
    // tangent and has the same effect, which is how OutlineToPath draws both sides with a single
    // width.
    LivarotPoint Offset(const LivarotPoint& p, const LivarotPoint& tangent) const
    {
        return p + Normal(tangent) * m_width;
    }

    // The target's current point, or false when it has none.
    bool Current(LivarotPoint& p) const
    {
        double x = 0.0, y = 0.0;
        if (!m_target.CommandStart(m_target.CommandCount() - 1, x, y))
            return false;
        p = LivarotPoint(x, y);
        return true;
    }

    void LineTo(const LivarotPoint& p) { m_target.LineTo(p.x, p.y); }

    // One pass along the pieces. Unless `continuing`, it starts with a MoveTo; a closed pass
    // ends with the join at its first vertex and a close.
    void Pass(const std::vector<Segment>& segments, bool closed, bool continuing)
    {
        if (segments.empty())
            return;
        const LivarotPoint first = Offset(segments.front().start, StartTangent(segments.front()));
        LivarotPoint current;
        // A continuing pass follows a cap. The flat, round and pointed caps end where the reversed
        // pass begins, so no line is needed. The square cap stops at its second corner, and the
        // line added here draws its last side.
        if (!continuing)
            m_target.MoveTo(first.x, first.y);
        else if (!Current(current) || !Near(current, first, 1e-9))
            LineTo(first);
        for (size_t k = 0; k < segments.size(); k++) {
            // The join has to come before the piece, because it moves the target from the end of
            // the previous offset to the start of this one.
            if (k > 0)
                Join(segments[k].start, EndTangent(segments[k - 1]), StartTangent(segments[k]));
            OffsetSegment(segments[k]);
        }
        if (closed) {
            Join(segments.front().start, EndTangent(segments.back()),
                 StartTangent(segments.front()));
            m_target.CloseSubpath();
        }
    }

    // From v + w n(a) to v + w n(b), by the turn between the two tangents.
    void Join(const LivarotPoint& v, const LivarotPoint& a, const LivarotPoint& b)
    {
        const double w = m_width;
        const double c = Cross(a, b);
        const double d = Dot(a, b);
        const LivarotPoint next = v + Normal(b) * w;
        // The offset side is the inner one when the path turns towards it. With w = 1, a = (1, 0)
        // and b = (0, 1), c is 1 and the offsets overlap; with b = (0, -1), c is -1 and they leave
        // a gap to fill. An exact reversal has c = 0 and is handled here too, whatever the join
        // kind.
        const bool inner = w >= 0.0 ? c > -kInnerCross : c < kInnerCross;
        if (inner) {
            // The two offset points are then at most about 0.045 half-widths apart, so nothing is
            // added and the next command starts from the previous end.
            if (d > kStraightOn)
                return;
            // Going through the vertex keeps the connection of the overlapping offsets inside the
            // stroke. At a near reversal the line from one offset point to the other passes by the
            // vertex anyway.
            if (d >= kReversal)
                LineTo(v);
            LineTo(next);
            return;
        }
        const double aw = std::fabs(w);
        if (m_joinKind == LivarotPath::kJoinRound) {
            m_target.ArcTo(false, w > 0.0, next.x, next.y, kRoundRadius * aw, kRoundRadius * aw,
                           0.0);
            return;
        }
        if (m_joinKind == LivarotPath::kJoinMiter) {
            LivarotPoint bisector = Normal(a) + Normal(b);
            const double length = Length(bisector);
            if (length > 1e-9) {
                bisector = bisector / length;
                // This is the cosine of half the turn, so the two offset lines meet at |w| / k
                // from the vertex. A right angle with w = 1 gives k = 0.707 and a tip at 1.414.
                const double k = Dot(bisector, Normal(b));
                if (k > 0.0) {
                    const LivarotPoint outward = w >= 0.0 ? bisector : -bisector;
                    const double tip = aw / k;
                    // The miter limit is a distance from the vertex, not a ratio. It is raised to
                    // k * |w|, the distance of the plain bevel, so that the cut never falls behind
                    // the two offset points.
                    const double limit = std::max(m_miterLimit, k * aw);
                    if (tip <= limit) {
                        LineTo(v + outward * tip);
                    } else {
                        // The tip is cut off square to the bisector. For v = (0, 0), a = (1, 0), b
                        // = (0, -1), w = 1 and a limit of 1, the points are (0.414, 1) and (1,
                        // 0.414). The second offset line is followed along -b because the tip lies
                        // behind its start.
                        LineTo(CutPoint(v + Normal(a) * w, a, v, outward, limit));
                        LineTo(CutPoint(next, -b, v, outward, limit));
                    }
                }
            }
        }
        // The miter returns to the next offset from its tip or cut here. For other join kinds, or
        // when the bisector is unusable, this line alone forms a bevel.
        LineTo(next);
    }

    // Where the line through p along dir meets the line at distance `limit` from v along
    // `outward` (a unit vector), perpendicular to it; p when they are parallel.
    static LivarotPoint CutPoint(const LivarotPoint& p, const LivarotPoint& dir,
                                 const LivarotPoint& v, const LivarotPoint& outward, double limit)
    {
        const double along = Dot(dir, outward);
        if (std::fabs(along) < 1e-12)
            return p;
        return p + dir * ((limit - Dot(p - v, outward)) / along);
    }

    // From e + w n(a) round the end e to e - w n(a), a being the tangent there.
    void Cap(const LivarotPoint& e, const LivarotPoint& a, int capKind)
    {
        const double w = m_width;
        const double aw = std::fabs(w);
        const LivarotPoint side = Normal(a) * w;
        const LivarotPoint other = e - side;
        switch (capKind) {
        case LivarotPath::kCapSquare:
            // With e = (0, 0), a = (1, 0) and w = 1 the corners are (1, 1) and (1, -1). The side
            // back to (0, -1) is left to what follows: the line in the reversed pass, or the
            // closing of the subpath.
            LineTo(e + side + a * aw);
            LineTo(other + a * aw);
            break;
        case LivarotPath::kCapRound:
            // The chord is a full diameter, so the sweep flag alone decides that the half circle
            // bulges along the tangent; it has to follow the sign of the width.
            m_target.ArcTo(false, w > 0.0, other.x, other.y, aw, aw, 0.0);
            break;
        case LivarotPath::kCapPointed:
            LineTo(e + a * aw);
            LineTo(other);
            break;
        default:
            LineTo(other);
            break;
        }
    }

    void OffsetSegment(const Segment& s)
    {
        if (!s.curve) {
            const LivarotPoint u = EndTangent(s);
            const int index = m_target.LineTo(s.end.x + Normal(u).x * m_width,
                                              s.end.y + Normal(u).y * m_width);
            // The origin is recorded only when the target accepted the line and a source command
            // stands behind it.
            if (index >= 0 && s.command >= 0) {
                PathCommand& cmd = m_target.Command(index);
                cmd.associated = s.command;
                cmd.tStart = 0.0;
                cmd.tEnd = 1.0;
            }
            return;
        }
        OffsetCurve(s, 0.0, 1.0, kCurveDepth);
    }

    // Fits one cubic to the offset over t0 to t1 and halves the range while the fit is too far
    // off. The left half is written first, because each target curve starts where the previous
    // command ended.
    void OffsetCurve(const Segment& s, double t0, double t1, int depth)
    {
        const double tm = 0.5 * (t0 + t1);
        LivarotPoint p0, p1, pm, a0, a1, am;
        double s0 = 0.0, s1 = 0.0, sm = 0.0, r0 = 0.0, r1 = 0.0, rm = 0.0;
        Eval(s, t0, false, p0, a0, s0, r0);
        Eval(s, t1, true, p1, a1, s1, r1);
        Eval(s, tm, false, pm, am, sm, rm);
        const LivarotPoint o0 = Offset(p0, a0);
        const LivarotPoint o1 = Offset(p1, a1);
        const LivarotPoint om = Offset(pm, am);
        // The offset's derivative along the source's parameter, scaled to the range.
        const double span = t1 - t0;
        // Offsetting scales the speed by 1 + w / r: with w = 2, a radius of 10 gives 1.2 and a
        // radius of -10 gives 0.8. For radii between -w and 0 the factor is negative and the
        // derivative points against the tangent. Very small radii skip the correction, which would
        // grow without bound.
        const double f0 = std::fabs(r0) > kMinRadius ? s0 * (1.0 + m_width / r0) : s0;
        const double f1 = std::fabs(r1) > kMinRadius ? s1 * (1.0 + m_width / r1) : s1;
        // A target curve has its own parameter from 0 to 1, so a derivative over half the source
        // range has to be halved.
        const LivarotPoint d0 = a0 * (f0 * span);
        const LivarotPoint d1 = a1 * (f1 * span);
        // This is the middle of the cubic given by its ends and end derivatives. Ends (0, 0) and
        // (8, 0) with derivatives (8, 8) and (8, -8) give (4, 2). It is the one place where the
        // fit is compared with the true offset.
        const LivarotPoint middle = (o0 + o1) * 0.5 + (d0 - d1) / 8.0;
        const LivarotPoint miss = middle - om;
        // Both sides are squared to avoid a root. At depth 0 the curve is accepted whatever the
        // miss, which bounds the recursion.
        if (Dot(miss, miss) > m_tolerance * m_tolerance && depth > 0) {
            OffsetCurve(s, t0, tm, depth - 1);
            OffsetCurve(s, tm, t1, depth - 1);
            return;
        }
        const int index = m_target.CurveTo(o1.x, o1.y, d0.x, d0.y, d1.x, d1.y);
        if (index < 0)
            return;
        PathCommand& cmd = m_target.Command(index);
        cmd.associated = s.command;
        // The range is stored in the source's own direction, so tStart stays below tEnd for a
        // reversed piece: 0 to 0.25 of the walk becomes 0.75 to 1.
        cmd.tStart = s.reversed ? 1.0 - t1 : t0;
        cmd.tEnd = s.reversed ? 1.0 - t0 : t1;
    }

private:
    const LivarotPath& m_source;
    LivarotPath& m_target;
    double m_width;
    int m_joinKind;
    double m_miterLimit;
    double m_tolerance;
};

} // namespace

namespace {

// The common start of the three outlines: false when nothing is to be done.
bool PrepareOutline(LivarotPath& source, LivarotPath* target)
{
    // In these cases the target keeps its old contents. A target equal to the source is refused
    // because resetting it would erase the commands still to be read.
    if (target == nullptr || target == &source || source.CommandCount() < 3)
        return false;
    // The source is changed here: an unfinished run is removed. That has to precede EndSubpath,
    // which stores a command count that must not include the removed records.
    if (source.State() & LivarotPath::QuadRunOpen)
        source.CancelQuadRun();
    if (source.State() & LivarotPath::SubpathOpen)
        source.EndSubpath(0);
    target->Reset();
    target->SetWeighted(false);
    target->SetOrigins(false);
    return true;
}

// The walk of the three outlines: each(outliner, segments, closed) for every subpath.
template <class Each>
void OutlineSubpaths(LivarotPath& source, LivarotPath* target, double halfWidth, int joinKind,
                     double miterLimit, Each&& each)
{
    if (!PrepareOutline(source, target))
        return;
    Outliner outliner(source, *target, halfWidth, joinKind, miterLimit);
    for (const auto& sub : outliner.Subpaths()) {
        bool closed = false;
        const std::vector<Segment> forward = outliner.Segments(sub, closed);
        each(outliner, forward, closed);
    }
}

} // namespace

// An open path through (0, 0), (5, 0) and (10, 0) with half-width 1 and flat caps gives one
// contour: (0, 1), (5, 1), (10, 1), (10, -1), (5, -1), (0, -1), (0, 1), close.
void LivarotPath::OutlineToPath(LivarotPath* target, double halfWidth, int joinKind, int capKind,
                                double miterLimit)
{
    OutlineSubpaths(*this, target, halfWidth, joinKind, miterLimit,
                    [&](Outliner& outliner, const std::vector<Segment>& forward, bool closed) {
                        if (forward.empty())
                            return;
                        const std::vector<Segment> backward = Outliner::Reversed(forward);
                        // A closed subpath needs no caps. It yields two separate contours running
                        // in opposite directions, one on each side of the path.
                        if (closed) {
                            outliner.Pass(forward, true, false);
                            outliner.Pass(backward, true, false);
                            return;
                        }
                        outliner.Pass(forward, false, false);
                        outliner.Cap(forward.back().end, outliner.EndTangent(forward.back()),
                                     capKind);
                        outliner.Pass(backward, false, true);
                        // The reversed pass ends at the subpath's start, so this cap leads back to
                        // the point of the first MoveTo, or to one side short of it for a square
                        // cap.
                        outliner.Cap(backward.back().end, outliner.EndTangent(backward.back()),
                                     capKind);
                        target->CloseSubpath();
                    });
}

void LivarotPath::OffsetReversedToPath(LivarotPath* target, double halfWidth, int joinKind,
                                       double miterLimit)
{
    OutlineSubpaths(*this, target, halfWidth, joinKind, miterLimit,
                    [](Outliner& outliner, const std::vector<Segment>& forward, bool closed) {
                        if (forward.empty())
                            return;
                        std::vector<Segment> backward = Outliner::Reversed(forward);
                        // The reversed subpath is closed: an open one gets the segment from its
                        // start back to its end.
                        if (!closed &&
                            !Near(backward.back().end, backward.front().start, kSameLinePoint))
                            backward.push_back(
                                {-1, false, true, backward.back().end, backward.front().start});
                        // The pass is closed even for an open source, so the result is always a
                        // closed contour, with a join at each end of the added segment.
                        outliner.Pass(backward, true, false);
                    });
}

void LivarotPath::OffsetToPath(LivarotPath* target, double halfWidth, int joinKind,
                               double miterLimit)
{
    OutlineSubpaths(*this, target, halfWidth, joinKind, miterLimit,
                    [](Outliner& outliner, const std::vector<Segment>& forward, bool closed) {
                        // An open subpath stays open and gets no caps. An empty list needs no
                        // check here because Pass returns on it.
                        outliner.Pass(forward, closed, false);
                    });
}
