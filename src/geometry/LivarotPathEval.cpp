// Evaluating LivarotPath commands at a parameter, and the shared curve formulas.
#include <cmath>

#include "geometry/internal/LivarotCurveHelpers.h"
#include "geometry/LivarotPath.h"

namespace {

// Evaluates one stored command at a parameter t, giving position and derivatives, and turns these
// into unit tangent, speed and signed radius. EvalPoint and EvalFull both go through EvalAt, which
// finds the command's start by walking back with CommandStart, since a record stores where it ends
// but not where it begins. Arcs are first reduced to a centre and two angles, a step shared with
// ArcAngles. The LivarotPath methods are const and only read the command list, so they can be
// called in any order.
constexpr double kPi = 3.14159265358979323846;
constexpr double kTinyRadius = 0.0001;
constexpr double kCuspSpeed = 0.0001;
constexpr double kFlatRadius = 100000000.0;
constexpr int kMaxRedirects = 4;

} // namespace

LivarotPoint QuadPointAt(double t, const LivarotPoint& p0, const LivarotPoint& c,
                         const LivarotPoint& p2)
{
    return p0 + 2.0 * t * (c - p0) + t * t * (p0 - 2.0 * c + p2);
}

// Differentiates the Hermite cubic in powers of t. It gives d0 at t = 0 and d1 at t = 1, because
// the p0 and p1 terms cancel at both ends.
LivarotPoint CubicDerivativeAt(double t, const LivarotPoint& p0, const LivarotPoint& d0,
                               const LivarotPoint& p1, const LivarotPoint& d1)
{
    return d0 + 2.0 * t * (3.0 * (p1 - p0) - 2.0 * d0 - d1) +
           3.0 * t * t * (2.0 * (p0 - p1) + d0 + d1);
}

// Solves the arc on a unit circle: the chord is rotated by -rotation and divided by the radii, and
// the centre found there is mapped back. Radii at or below kTinyRadius give the chord's midpoint
// and two zero angles. Example with radii 1, no rotation, (1,0) to (0,1): u = -1, v = 1, q = 2, a
// = b = 0.5, so the centre is (1,1) and the angles are 3pi/2 and pi.
void ArcCentreAndAngles(bool largeArc, bool sweep, const LivarotPoint& start,
                        const LivarotPoint& end, double rx, double ry, double rotation,
                        LivarotPoint& centre, double& startAngle, double& endAngle)
{
    centre = (start + end) * 0.5;
    startAngle = 0.0;
    endAngle = 0.0;
    if (rx <= kTinyRadius || ry <= kTinyRadius)
        return;
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    const LivarotPoint d = end - start;
    const double u = (c * d.x + s * d.y) / rx;
    const double v = (c * d.y - s * d.x) / ry;
    double q = u * u + v * v;
    // A unit circle has no chord longer than 2, so a squared length above 4 is cut to 4. Then k is
    // 0 and the centre stays at the chord's midpoint.
    if (q > 4.0)
        q = 4.0;
    double a = 0.0;
    double b = 0.0;
    if (q > 0.0) {
        const double rest = 1.0 - q / 4.0;
        const double k = std::sqrt(rest > 0.0 ? rest : 0.0);
        const double root = std::sqrt(q);
        // (a, b) runs from the chord's midpoint to the centre, perpendicular to the chord, with
        // length sqrt(1 - q/4) by Pythagoras. Coincident end points skip this, which avoids
        // dividing by a zero root.
        a = (v / root) * k;
        b = (-u / root) * k;
    }
    auto angleOf = [](double x, double side) {
        double angle;
        // u and v are not rescaled when q is cut, so x can leave [-1, 1], where acos would return
        // NaN.
        if (x < -1.0)
            angle = kPi;
        else if (x > 1.0)
            angle = 0.0;
        else
            angle = std::acos(x);
        if (side < 0.0)
            angle = 2.0 * kPi - angle;
        return angle;
    };
    startAngle = angleOf(-a - u / 2.0, -b - v / 2.0);
    endAngle = angleOf(u / 2.0 - a, v / 2.0 - b);
    LivarotPoint offset(c * a * rx - s * b * ry, s * a * rx + c * b * ry);
    // Equal flags select the other centre, mirrored across the chord. Seen from there, the start
    // lies opposite the old end direction and the end opposite the old start, hence the swap plus
    // pi. In the example above the centre becomes (0,0) and the angles 0 and pi/2.
    if (largeArc == sweep) {
        offset = -offset;
        const double oldStart = startAngle;
        startAngle = endAngle + kPi;
        endAngle = oldStart + kPi;
        if (startAngle >= 2.0 * kPi)
            startAngle -= 2.0 * kPi;
        if (endAngle >= 2.0 * kPi)
            endAngle -= 2.0 * kPi;
    }
    centre = centre + offset;
}

void ArcAngles(bool largeArc, bool sweep, double& startAngle, double& endAngle,
               const LivarotPoint& start, const LivarotPoint& end, double rx, double ry,
               double rotation)
{
    LivarotPoint centre;
    ArcCentreAndAngles(largeArc, sweep, start, end, rx, ry, rotation, centre, startAngle,
                       endAngle);
}

bool LivarotPath::CommandStart(int i, double& x, double& y) const
{
    // An index past the end means the last command, and a negative one finds nothing. When the
    // result is false, x and y are left untouched.
    if (i >= m_commandCount)
        i = m_commandCount - 1;
    for (; i >= 0; i--) {
        const PathCommand& cmd = m_commands[static_cast<size_t>(i)];
        switch (cmd.Kind()) {
        case kPathMoveTo:
        case kPathLineTo:
        case kPathCurveTo:
        case kPathQuadRun:
        case kPathArcTo:
            x = cmd.x;
            y = cmd.y;
            return true;
        case kPathCloseSubpath:
        // A run point is a control point, not a place the path passes through; the walk goes on to
        // the run's head, which holds the run's end point.
        case kPathRunPoint:
        case kPathCorner:
            break;
        default:
            return false;
        }
    }
    return false;
}

// Position and the first three derivatives of command i at t.
void LivarotPath::EvalAt(int i, double t, bool endSide, int redirects, LivarotPoint& position,
                         LivarotPoint& derivative, LivarotPoint& second,
                         LivarotPoint& third) const
{
    position = LivarotPoint();
    derivative = LivarotPoint();
    second = LivarotPoint();
    third = LivarotPoint();
    if (i < 0 || i >= m_commandCount)
        return;
    const PathCommand& cmd = m_commands[static_cast<size_t>(i)];
    LivarotPoint start;
    {
        double sx = 0.0;
        double sy = 0.0;
        if (CommandStart(i - 1, sx, sy))
            start = LivarotPoint(sx, sy);
    }
    switch (cmd.Kind()) {
    case kPathMoveTo:
        // A MoveTo has no direction of its own, so it answers as the start of the next command.
        // The redirect limit is what stops a MoveTo directly followed by a CloseSubpath, as each
        // would forward to the other forever; at the limit both give the MoveTo's point.
        if (redirects < kMaxRedirects && i + 1 < m_commandCount) {
            EvalAt(i + 1, 0.0, endSide, redirects + 1, position, derivative, second, third);
        } else {
            position = cmd.Point();
        }
        return;
    case kPathCloseSubpath:
    case kPathCorner:
        // Takes the end of the previous command whatever t was passed in.
        if (redirects < kMaxRedirects && i > 0)
            EvalAt(i - 1, 1.0, endSide, redirects + 1, position, derivative, second, third);
        else
            position = start;
        return;
    case kPathLineTo: {
        const LivarotPoint d = cmd.Point() - start;
        // A line this short counts as a point: it stays at its start and has no derivative, so no
        // direction is derived from it.
        const float len = static_cast<float>(Length(d));
        if (len <= 0.000001f) {
            position = start;
            return;
        }
        position = cmd.Point() * t + start * (1.0 - t);
        derivative = d;
        return;
    }
    case kPathCurveTo: {
        const LivarotPoint p0 = start;
        const LivarotPoint p1 = cmd.Point();
        const LivarotPoint d0 = cmd.StartDerivative();
        const LivarotPoint d1 = cmd.EndDerivative();
        // The cubic is expanded around its middle, t = 0.5, so m is the derivative there and d1 -
        // d0 the second derivative. With s = -0.5 the sum reduces to p0.
        const double s = t - 0.5;
        const LivarotPoint m = (6.0 * (p1 - p0) - d0 - d1) / 4.0;
        const LivarotPoint k = 2.0 * (p0 - p1) + d0 + d1;
        position = (4.0 * p0 + 4.0 * p1 + d0 - d1) / 8.0 + s * m + (s * s) * (d1 - d0) / 2.0 +
                   (s * s * s) * k;
        derivative = m + s * (d1 - d0) + 3.0 * s * s * k;
        second = (d1 - d0) + 6.0 * s * k;
        third = 6.0 * k;
        return;
    }
    case kPathArcTo: {
        position = start;
        if (cmd.rx <= kTinyRadius || cmd.ry <= kTinyRadius)
            return;
        const double c = std::cos(cmd.angle);
        const double sn = std::sin(cmd.angle);
        const LivarotPoint d = cmd.Point() - start;
        const double u = (c * d.x + sn * d.y) / cmd.rx;
        const double v = (c * d.y - sn * d.x) / cmd.ry;
        if (u * u + v * v >= 4.0)
            return;
        LivarotPoint centre;
        double a0 = 0.0;
        double a1 = 0.0;
        ArcCentreAndAngles(cmd.largeArc, cmd.sweep, start, cmd.Point(), cmd.rx, cmd.ry,
                           cmd.angle, centre, a0, a1);
        // Both angles lie within one turn, so shifting a0 by 2pi is enough to fix the direction:
        // without sweep the angle grows with t, with sweep it falls. The quarter arc from (1,0) to
        // (0,1) with sweep and no largeArc goes from 3pi/2 down to pi, a span of -pi/2.
        if (!cmd.sweep) {
            if (a0 > a1)
                a0 -= 2.0 * kPi;
        } else {
            if (a0 < a1)
                a0 += 2.0 * kPi;
        }
        const double phi = (1.0 - t) * a0 + t * a1;
        const double span = a1 - a0;
        const double cp = std::cos(phi);
        const double sp = std::sin(phi);
        position = centre + LivarotPoint(c * cmd.rx * cp - sn * cmd.ry * sp,
                                         sn * cmd.rx * cp + c * cmd.ry * sp);
        const LivarotPoint dphi(-c * cmd.rx * sp - sn * cmd.ry * cp,
                                -sn * cmd.rx * sp + c * cmd.ry * cp);
        const LivarotPoint ddphi(-c * cmd.rx * cp + sn * cmd.ry * sp,
                                 -sn * cmd.rx * cp - c * cmd.ry * sp);
        // phi is linear in t with slope span, so each further derivative gains one factor of span.
        // The third also uses that differentiating ddphi by phi gives -dphi.
        derivative = dphi * span;
        second = ddphi * (span * span);
        third = dphi * (-span * span * span);
        return;
    }
    case kPathQuadRun:
    case kPathRunPoint: {
        int head = i;
        while (head >= 0 && m_commands[static_cast<size_t>(head)].Kind() != kPathQuadRun)
            head--;
        if (head < 0)
            return;
        const PathCommand& h = m_commands[static_cast<size_t>(head)];
        int n = h.count;
        // The stored count may exceed the records present, so it is limited to keep control()
        // inside the list.
        if (head + n >= m_commandCount)
            n = m_commandCount - 1 - head;
        // Looked up before the head, because for a run point the general start above would be the
        // head's own point, which is the end of the run.
        LivarotPoint s0;
        {
            double sx = 0.0;
            double sy = 0.0;
            if (CommandStart(head - 1, sx, sy))
                s0 = LivarotPoint(sx, sy);
        }
        const LivarotPoint e = h.Point();
        if (n <= 0) {
            const LivarotPoint d = e - s0;
            position = s0 + d * t;
            derivative = d;
            return;
        }
        // Piece k belongs to record head + k - 1, so the head itself is piece 1. With n = 3, the
        // records head to head + 2 give pieces 1 to 3, and the last run point, head + 3, is held
        // at piece 3.
        int k = i - head + 1; // piece k of the run, 1 ... n
        if (k > n)
            k = n;
        auto control = [&](int j) { return m_commands[static_cast<size_t>(head + j)].Point(); };
        const LivarotPoint c = control(k);
        // Neighbouring pieces meet halfway between their control points, which makes the tangent
        // continuous there; only the outer ends use the run's real start and end.
        const LivarotPoint p0 = (k == 1) ? s0 : (control(k - 1) + c) * 0.5;
        const LivarotPoint p2 = (k == n) ? e : (c + control(k + 1)) * 0.5;
        position = QuadPointAt(t, p0, c, p2);
        derivative = 2.0 * (c - p0) + 2.0 * t * (p0 - 2.0 * c + p2);
        second = 2.0 * (p0 - 2.0 * c + p2);
        return;
    }
    default:
        return;
    }
}

void LivarotPath::EvalFull(int i, double t, bool endSide, LivarotPoint& position,
                           LivarotPoint& tangent, double& speed, double& radius) const
{
    LivarotPoint d1;
    LivarotPoint d2;
    LivarotPoint d3;
    EvalAt(i, t, endSide, 0, position, d1, d2, d3);
    speed = Length(d1);
    tangent = LivarotPoint();
    radius = kFlatRadius;
    if (speed > kCuspSpeed) {
        tangent = d1 / speed;
        const double cross = Cross(d1, d2);
        // Curvature radius |d1|^3 / cross with the sign turned, so it is negative where Cross(d1,
        // d2) is positive. A zero cross product means locally straight and keeps the large flat
        // radius instead of dividing by zero.
        radius = (cross != 0.0) ? -(speed * speed * speed) / cross : kFlatRadius;
        return;
    }
    // With almost no speed the first derivative gives no reliable direction, so the next
    // derivative that is long enough supplies it. If none is, the tangent stays as reset above.
    const double l2 = Length(d2);
    if (l2 > kCuspSpeed) {
        tangent = d2 / l2;
    } else {
        const double l3 = Length(d3);
        if (l3 > 0.0)
            tangent = d3 / l3;
        radius = kFlatRadius;
    }
    // Around a cusp the velocity is about d2 times the distance in t, so the curve arrives along
    // -d2 and leaves along d2; endSide asks for the arriving direction.
    if (endSide)
        tangent = -tangent;
}

void LivarotPath::EvalPoint(int i, double t, LivarotPoint& position) const
{
    LivarotPoint d1;
    LivarotPoint d2;
    LivarotPoint d3;
    EvalAt(i, t, false, 0, position, d1, d2, d3);
}

void LivarotPath::EvalPointAndTangent(int i, double t, LivarotPoint& position,
                                      LivarotPoint& tangent) const
{
    double speed = 0.0;
    double radius = 0.0;
    // Passes endSide as false, so on a cusp the tangent is the leaving direction.
    EvalFull(i, t, false, position, tangent, speed, radius);
}
