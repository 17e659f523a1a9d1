// Biarc fitting of cubic Bézier segments.
#include "geometry/CDV_Biarc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const double kPi = std::numbers::pi;
const double kTwoPi = 2.0 * std::numbers::pi;
// A centre farther out than this on either axis makes the arc fail.
const double kArcCentreLimit = 1000000.0;
// An arc whose chord is shorter than this becomes a line unless short arcs are kept.
const double kShortArcChord = 10.0;

// Shared by the whole fit: the mode call writes it, and the arc, distance and subdivision steps
// read it. FitBiarcs holds a reference to it, so the mode must not change while a fit is running.
BiarcFitSettings g_settings;

CDV_Point Sub(const CDV_Point& a, const CDV_Point& b) { return CDV_Point(a.x - b.x, a.y - b.y); }
CDV_Point Add(const CDV_Point& a, const CDV_Point& b) { return CDV_Point(a.x + b.x, a.y + b.y); }
CDV_Point Scale(const CDV_Point& a, double f) { return CDV_Point(a.x * f, a.y * f); }
CDV_Point DivideBy(const CDV_Point& a, double f) { return CDV_Point(a.x / f, a.y / f); }
double Dot(const CDV_Point& a, const CDV_Point& b) { return a.x * b.x + a.y * b.y; }
double Len(const CDV_Point& a) { return std::sqrt(a.x * a.x + a.y * a.y); }
double Angle(const CDV_Point& a) { return std::atan2(a.y, a.x); }

// The unit vector; the zero vector stays zero.
CDV_Point Unit(const CDV_Point& a)
{
    const double l = Len(a);
    if (l == 0.0)
        return CDV_Point(0.0, 0.0);
    return DivideBy(a, l);
}

// Returns true so that a caller can fall back to a line and report success in one statement.
bool AppendLine(std::vector<BiarcPiece>& out, const CDV_Point& p0, const CDV_Point& p3)
{
    BiarcPiece piece;
    piece.kind = 0;
    piece.start = p0;
    piece.end = p3;
    piece.clockwise = 1;
    out.push_back(piece);
    return true;
}

void AppendArc(std::vector<BiarcPiece>& out, const CDV_Point& start, const CDV_Point& end, const CDV_Point& centre,
               double sweep)
{
    BiarcPiece piece;
    piece.kind = 1;
    piece.start = start;
    piece.end = end;
    piece.centre = centre;
    piece.sweep = sweep;
    // With y pointing up, a negative sweep runs clockwise.
    piece.clockwise = sweep < 0.0 ? 1 : 0;
    out.push_back(piece);
}

CDV_Point CubicPoint(const CDV_Point c[4], double t)
{
    const double s = 1.0 - t;
    CDV_Point a = Add(Scale(c[0], s), Scale(c[1], t));
    CDV_Point b = Add(Scale(c[1], s), Scale(c[2], t));
    CDV_Point d = Add(Scale(c[2], s), Scale(c[3], t));
    a = Add(Scale(a, s), Scale(b, t));
    b = Add(Scale(b, s), Scale(d, t));
    return Add(Scale(a, s), Scale(b, t));
}

} // namespace

void SetBiarcFitMode(unsigned mode)
{
    // An unknown mode leaves the settings as they were. Modes 0 and 1 give the same values.
    if (mode > 2)
        return;
    g_settings.angleTolerance = 0.001;
    g_settings.arcRoot = 0.1;
    g_settings.maximumDeviation = 1.0;
    g_settings.maximumDepth = 4;
    if (mode == 2) {
        g_settings.minimumHandle = 0.001;
        g_settings.keepShortArcs = true;
    } else {
        g_settings.minimumHandle = 0.1;
        g_settings.keepShortArcs = false;
    }
}

const BiarcFitSettings& GetBiarcFitSettings()
{
    return g_settings;
}

// Brings x into one period of p. For p = 2π, 7 becomes 0.717 and −0.5 becomes 5.783. A negative
// exact multiple yields p itself rather than 0, so callers that look for 0 must test near p as
// well.
double WrapAngle(double x, double p)
{
    const double q = std::trunc(x / p);
    double r;
    if ((x >= 0.0) == (p >= 0.0))
        r = x - q * p;
    else
        r = std::fabs(p) - std::fabs(std::fabs(x) - std::fabs(q * p));
    if (p < 0.0 && r > 0.0)
        r = -r;
    return r;
}

void SplitBezierWindow(const CDV_Point cubic[4], double t, CDV_Point left[4], CDV_Point right[4])
{
    const double s = 1.0 - t;
    const CDV_Point p01 = Add(Scale(cubic[0], s), Scale(cubic[1], t));
    const CDV_Point p12 = Add(Scale(cubic[1], s), Scale(cubic[2], t));
    const CDV_Point p23 = Add(Scale(cubic[2], s), Scale(cubic[3], t));
    const CDV_Point p012 = Add(Scale(p01, s), Scale(p12, t));
    const CDV_Point p123 = Add(Scale(p12, s), Scale(p23, t));
    const CDV_Point split = Add(Scale(p012, s), Scale(p123, t));
    // The outer points are saved and the rest computed before anything is written, so left or
    // right may be the same array as cubic.
    const CDV_Point first = cubic[0];
    const CDV_Point last = cubic[3];
    left[0] = first;
    left[1] = p01;
    left[2] = p012;
    left[3] = split;
    right[0] = split;
    right[1] = p123;
    right[2] = p23;
    right[3] = last;
}

// The bounds may come in either order. Nothing is wrapped here, so all three angles must already
// be in the same turn.
bool AngleInRange(double angle, double a, double b)
{
    const double lo = std::min(a, b) - g_settings.angleTolerance;
    const double hi = std::max(a, b) + g_settings.angleTolerance;
    return angle >= lo && angle <= hi;
}

// Builds the arc from s to e whose end tangents meet at t. The centre lies on the line from t
// through the chord's midpoint m, half²/h beyond m. For s = (1, 0), t = (1, 1), e = (0, 1), both
// half and h are 0.707 and the centre is (0, 0). The centre and sweep may be written even when
// false is returned.
bool ArcFromTangentPoint(const CDV_Point& s, const CDV_Point& t, const CDV_Point& e, CDV_Point& centre,
                         double& sweep)
{
    const CDV_Point m = Scale(Add(s, e), 0.5);
    const double h = Len(Sub(m, t));
    // The tangent point is on the chord, so the arc is straight and has no finite centre.
    if (h == 0.0)
        return false;
    const double half = Len(Sub(m, s));
    centre = Sub(m, Scale(Unit(Sub(t, m)), half * half / h));
    const double aS = WrapAngle(Angle(Sub(s, centre)), kTwoPi);
    const double aT = WrapAngle(Angle(Sub(t, centre)), kTwoPi);
    const double aE = WrapAngle(Angle(Sub(e, centre)), kTwoPi);
    sweep = WrapAngle(aE - aS, kTwoPi);
    // The sweep starts out counter-clockwise; if t does not lie on that way round, the arc runs
    // clockwise. From angle π/2 to 0 with t at π/4 the wrapped value 3π/2 becomes −π/2.
    if ((aE > aS && (aS > aT || aT > aE)) || (aS > aT && aT > aE))
        sweep -= kTwoPi;
    // A centre that is not a finite number (a degenerate joint) fails like a far one.
    if (!(std::fabs(centre.x) <= kArcCentreLimit) || !(std::fabs(centre.y) <= kArcCentreLimit))
        return false;
    // The radius must reach arcRoot squared, 0.01 once a mode has been set; a NaN radius fails
    // too.
    if (!(Len(Sub(centre, s)) >= g_settings.arcRoot * g_settings.arcRoot))
        return false;
    return true;
}

double DistanceToArc(const CDV_Point& p, const BiarcArc& arc, CDV_Point& nearest)
{
    const double r = Len(Sub(arc.start, arc.centre));
    if (!(r > 0.0)) {
        nearest = CDV_Point(0.0, 0.0);
        return 0.0;
    }
    // The nearest point on the full circle; it counts only if its angle falls within the sweep.
    const CDV_Point q = Add(arc.centre, Scale(Unit(Sub(p, arc.centre)), r));
    double alpha = Angle(Sub(q, arc.centre)) - Angle(Sub(arc.start, arc.centre));
    // Measures the angle in the direction of the sweep: with sweep 3, an alpha of −4 becomes
    // 2.283.
    if (alpha * arc.sweep < 0.0)
        alpha += alpha > 0.0 ? -kTwoPi : kTwoPi;
    const double tol = g_settings.angleTolerance;
    const double sweep = arc.sweep;
    // The first range serves positive sweeps, the second negative ones, and the last test accepts
    // points close to either end.
    const bool onArc = (alpha >= -tol && alpha <= sweep + tol) || (alpha <= tol && alpha >= sweep - tol) ||
                       std::min(std::fabs(alpha), std::fabs(alpha - sweep)) < tol;
    if (onArc) {
        nearest = q;
        return Len(Sub(p, q));
    }
    // Off the arc, the closer end point is the nearest one.
    const double toStart = Len(Sub(p, arc.start));
    const double toEnd = Len(Sub(p, arc.end));
    if (toStart < toEnd) {
        nearest = arc.start;
        return toStart;
    }
    nearest = arc.end;
    return toEnd;
}

// Samples the cubic at 10, 20, 40 and 80 steps and takes each point's distance to the closer arc.
// It stops once a pass raises the maximum by no more than the tolerance: 0.5 and then 0.505 ends
// after two passes at 0.01. The first pass is measured against 0, so a very close fit costs only
// 11 points.
double BiarcMaxDeviation(const CDV_Point cubic[4], const BiarcArc& arc1, const BiarcArc& arc2, double tolerance)
{
    double largest = 0.0;
    double before = 0.0;
    for (int pass = 0, n = 10; pass < 4; ++pass, n *= 2) {
        for (int j = 0; j <= n; ++j) {
            const CDV_Point point = CubicPoint(cubic, static_cast<double>(j) / n);
            CDV_Point nearest;
            const double d = std::min(DistanceToArc(point, arc1, nearest), DistanceToArc(point, arc2, nearest));
            largest = std::max(largest, d);
        }
        if (largest - before <= tolerance)
            break;
        before = largest;
    }
    return largest;
}

// Halves the curve and hands both parts back to FitBiarcs one level deeper, left before right, so
// that the pieces stay in curve order. At the depth limit a line closes the gap, which ends the
// mutual recursion. If a half fails, pieces already appended remain in out.
bool BiarcSubdivide(std::vector<BiarcPiece>& out, int depth, const CDV_Point& p0, const CDV_Point& p1,
                    const CDV_Point& p2, const CDV_Point& p3)
{
    if (depth >= g_settings.maximumDepth)
        return AppendLine(out, p0, p3);
    const CDV_Point cubic[4] = {p0, p1, p2, p3};
    CDV_Point left[4];
    CDV_Point right[4];
    SplitBezierWindow(cubic, 0.5, left, right);
    if (!FitBiarcs(out, depth + 1, left[0], left[1], left[2], left[3]))
        return false;
    return FitBiarcs(out, depth + 1, right[0], right[1], right[2], right[3]);
}

bool FitBiarcs(std::vector<BiarcPiece>& out, int depth, const CDV_Point& p0, const CDV_Point& p1,
               const CDV_Point& p2, const CDV_Point& p3)
{
    // The angle and length limits below all come from the current mode.
    const BiarcFitSettings& s = g_settings;
    const double chord = Len(Sub(p0, p3));
    const double l0 = Len(Sub(p1, p0));
    const double l1 = Len(Sub(p3, p2));
    const double theta0 = Angle(Sub(p1, p0));
    const double theta1 = Angle(Sub(p3, p2));

    // 1. A short curve with short handles, 2. no handles at all.
    if (chord < kShortArcChord && 0.25 * chord > l0 && 0.25 * chord > l1)
        return AppendLine(out, p0, p3);
    if (s.minimumHandle > l1 && s.minimumHandle > l0)
        return AppendLine(out, p0, p3);

    // 3. Unit tangents and the ratio of the joint distances.
    CDV_Point t0;
    CDV_Point t1;
    double k;
    // With no usable handle at the end, the tangent there is taken from p1 to p3, and half the
    // chord stands in for the missing length in k = l0 / l1. The next branch does the same for the
    // start.
    if (l1 < s.minimumHandle) {
        t0 = DivideBy(Sub(p1, p0), l0);
        t1 = Unit(Sub(p3, p1));
        k = 2.0 * l0 / chord;
    } else if (l0 < s.minimumHandle) {
        t0 = Unit(Sub(p2, p0));
        t1 = DivideBy(Sub(p3, p2), l1);
        k = chord / (2.0 * l1);
    } else {
        t0 = DivideBy(Sub(p1, p0), l0);
        t1 = DivideBy(Sub(p3, p2), l1);
        k = l0 / l1;
    }

    // 4. Parallel tangents.
    const double d = WrapAngle(theta0 - theta1, kPi);
    // Wrapped to π, equal and opposite directions both count as parallel; rounding can leave d
    // just above 0 or just below π, hence two tests.
    if (d < s.angleTolerance || kPi - d < s.angleTolerance) {
        if (s.minimumHandle > chord)
            return AppendLine(out, p0, p3);
        if (Len(t1) < s.minimumHandle || Len(t0) < s.minimumHandle)
            return AppendLine(out, p0, p3);
        // The cosine between tangent and chord is close to ±1, so the curve runs along its chord.
        // Parallel tangents at an angle to the chord go on to the arcs.
        if (1.0 - std::fabs(Dot(t0, Sub(p0, p3))) / (Len(t0) * chord) < s.angleTolerance)
            return AppendLine(out, p0, p3);
    }

    // 5. A closed curve.
    if (chord == 0.0)
        return BiarcSubdivide(out, depth, p0, p1, p2, p3);

    // 6. The biarc equation a·x² + b·x + c = 0.
    const CDV_Point dv = Sub(p0, p3);
    // The tangent points are q0 = p0 + k·x·t0 and q1 = p3 − x·t1, and they must lie k·x + x apart;
    // squaring that gives this equation. For p0 = (1, 0), p3 = (0, 1), t0 = (0, 1), t1 = (−1, 0)
    // and k = 1, a = −2, b = −4, c = 2 and x = 0.414.
    const double a = 2.0 * k * (Dot(t0, t1) - 1.0);
    const double b = 2.0 * Dot(dv, Add(Scale(t0, k), t1));
    const double c = Dot(dv, dv);
    double x;
    if (std::fabs(a) < 1e-10 && b != 0.0) {
        // Equal tangents make the square term vanish and leave a linear equation.
        x = -c / b;
    } else if (std::fabs(c) < 1e-10) {
        if (a == 0.0)
            return BiarcSubdivide(out, depth, p0, p1, p2, p3);
        // With c near 0 one root is near 0 and useless; this is the other one.
        x = -b / a;
    } else if (std::fabs(a) < 1e-10) {
        return BiarcSubdivide(out, depth, p0, p1, p2, p3);
    } else {
        const double disc = b * b - 4.0 * a * c;
        if (disc < 0.0)
            return false;
        const double root = std::sqrt(disc);
        const double r1 = (-b - root) / (2.0 * a);
        const double r2 = (root - b) / (2.0 * a);
        // A usable pair has one root on each side of 0, and the larger is then the positive one.
        // Failure here ends the whole fit with false instead of splitting further.
        if (r1 * r2 > 0.0)
            return false;
        x = std::max(r1, r2);
    }

    // 7. The joint.
    const double d1 = k * x;
    const double d2 = x;
    const CDV_Point q0 = Add(p0, Scale(t0, d1));
    const CDV_Point q1 = Sub(p3, Scale(t1, d2));
    // The weights are crossed so that the joint lies d1 from q0 and d2 from q1: d1 = 1 and d2 = 3
    // put it a quarter of the way along. Both arcs touch the line q0q1 there, so they meet without
    // a corner.
    const CDV_Point joint = DivideBy(Add(Scale(q0, d2), Scale(q1, d1)), d1 + d2);

    // 8. The arcs.
    BiarcArc arc1;
    BiarcArc arc2;
    arc1.start = p0;
    arc1.end = joint;
    arc2.start = joint;
    arc2.end = p3;
    // An arc that cannot be built is replaced by one line over the whole section, and this counts
    // as success.
    if (!ArcFromTangentPoint(p0, q0, joint, arc1.centre, arc1.sweep) ||
        !ArcFromTangentPoint(joint, q1, p3, arc2.centre, arc2.sweep))
        return AppendLine(out, p0, p3);
    if (Len(Sub(arc1.centre, p0)) < s.angleTolerance || Len(Sub(arc2.centre, joint)) < s.angleTolerance)
        return AppendLine(out, p0, p3);

    // 9. Deviation.
    const CDV_Point cubic[4] = {p0, p1, p2, p3};
    const double deviation = BiarcMaxDeviation(cubic, arc1, arc2, 0.01);
    // At the last depth the arcs are kept whatever their deviation.
    if (deviation > s.maximumDeviation && depth < s.maximumDepth)
        return BiarcSubdivide(out, depth, p0, p1, p2, p3);

    // 10. Emit.
    if (s.keepShortArcs || Len(Sub(joint, p0)) >= kShortArcChord)
        AppendArc(out, p0, joint, arc1.centre, arc1.sweep);
    else
        AppendLine(out, p0, joint);
    // Each arc is judged by its own chord, so one section can give an arc and a line.
    if (s.keepShortArcs || Len(Sub(p3, joint)) >= kShortArcChord)
        AppendArc(out, joint, p3, arc2.centre, arc2.sweep);
    else
        AppendLine(out, joint, p3);
    return true;
}

bool FitBiarcsToBezier(std::vector<BiarcPiece>& out, double x0, double y0, double x1, double y1, double x2,
                       double y2, double x3, double y3)
{
    // Results replace the old contents of out. When false is returned, out can still hold the
    // pieces of the sections fitted before the failure.
    out.clear();
    return FitBiarcs(out, 0, CDV_Point(x0, y0), CDV_Point(x1, y1), CDV_Point(x2, y2), CDV_Point(x3, y3));
}

void PrintBiarcPiece(const BiarcPiece& piece)
{
    // The cast gives %lld the type it requires, whatever integer type kind has.
    std::printf("piece kind %lld (%f, %f) -> (%f, %f) centre (%f, %f) sweep %f cw %d\n",
                static_cast<long long>(piece.kind), piece.start.x, piece.start.y, piece.end.x, piece.end.y,
                piece.centre.x, piece.centre.y, piece.sweep, piece.clockwise);
}

void PrintBiarcArc(const BiarcArc& arc)
{
    std::printf("arc (%f, %f) -> (%f, %f) centre (%f, %f) sweep %f\n", arc.start.x, arc.start.y, arc.end.x,
                arc.end.y, arc.centre.x, arc.centre.y, arc.sweep);
}
