/*
 * Turns a polyline into a new subpath of lines and cubics, one window of consecutive points at a
 * time. Run starts each window where the last one ended, grows it through Accumulate and keeps
 * what FitWindow accepts. FitWindow gives the points parameters, solves for the two inner control
 * points and measures the error, then hands back only the end tangents, from which Run rebuilds
 * the control points. The input pointer, window start and tolerance are members set before the
 * helpers run, so one fitter can work on only one fit at a time.
 */
#include "geometry/CDV_VrimCurveFitter.h"

#include <cmath>

#include "geometry/CDV_VrimBezier.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

namespace {

constexpr int64_t kInitialCapacity = 2000;
constexpr int64_t kCapacityMargin = 1000;
constexpr double kDeterminantLimit = 1e-6;
constexpr double kFlatness = 0.01;
constexpr double kNewtonDenominatorLimit = 1e-7;
// Compared with FitError results, so it is in squared path units, not a distance.
constexpr double kRefineSlack = 1e-5;
constexpr double kTestMinLength = 1e-4;
constexpr double kRefitMinLength = 1e-5;
// Windows shorter than this measure their error along the chords (points and midpoints),
// longer ones by the plain sum of squared distances.
constexpr int64_t kWeightedErrorLimit = 21;

// Left squared to avoid a root; the tolerance is squared to match in FitWindow.
double SquaredDistance(const CDV_Point& a, const CDV_Point& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The cubic at t, its first derivative divided by 3 and its second divided by 6.
struct CubicSample
{
    CDV_Point q;
    CDV_Point v;
    CDV_Point a;
};

// The cubic at t alone (the error sums need no derivatives), computed as SampleCubic does.
inline CDV_Point CubicPoint(const CDV_Point& p0, const CDV_Point& c1, const CDV_Point& c2, const CDV_Point& p3, double t)
{
    const double s = 1.0 - t;
    return CDV_Point(s * s * s * p0.x + 3.0 * t * s * s * c1.x + 3.0 * t * t * s * c2.x + t * t * t * p3.x,
                     s * s * s * p0.y + 3.0 * t * s * s * c1.y + 3.0 * t * t * s * c2.y + t * t * t * p3.y);
}

CubicSample SampleCubic(const CDV_Point& p0, const CDV_Point& c1, const CDV_Point& c2, const CDV_Point& p3, double t)
{
    const double s = 1.0 - t;
    CubicSample r;
    r.q = CubicPoint(p0, c1, c2, p3, t);
    r.v.x = s * s * (c1.x - p0.x) + 2.0 * t * s * (c2.x - c1.x) + t * t * (p3.x - c2.x);
    r.v.y = s * s * (c1.y - p0.y) + 2.0 * t * s * (c2.y - c1.y) + t * t * (p3.y - c2.y);
    r.a.x = s * (c2.x - 2.0 * c1.x + p0.x) + t * (p3.x - 2.0 * c2.x + c1.x);
    r.a.y = s * (c2.y - 2.0 * c1.y + p0.y) + t * (p3.y - 2.0 * c2.y + c1.y);
    return r;
}

// Least-squares inner control points for the interior parameters t[1 .. n - 2]; false when
// the normal matrix is (nearly) singular.
bool FitControlPoints(const double* x, const double* y, int64_t n, const std::vector<double>& t, CDV_Point& c1,
                      CDV_Point& c2)
{
    const CDV_Point p0(x[0], y[0]);
    const CDV_Point p3(x[n - 1], y[n - 1]);
    double m11 = 0.0, m12 = 0.0, m22 = 0.0;
    double rx1 = 0.0, rx2 = 0.0, ry1 = 0.0, ry2 = 0.0;
    for (int64_t k = 1; k < n - 1; ++k) {
        const double u = t[k];
        const double s = 1.0 - u;
        const double b1 = 3.0 * u * s * s;
        const double b2 = 3.0 * u * u * s;
        const double b0 = s * s * s;
        const double b3 = u * u * u;
        m11 += b1 * b1;
        m12 += b1 * b2;
        m22 += b2 * b2;
        // The end points are fixed, so their share is subtracted first and only the remainder is
        // fitted by c1 and c2.
        const double rx = x[k] - b0 * p0.x - b3 * p3.x;
        const double ry = y[k] - b0 * p0.y - b3 * p3.y;
        rx1 += b1 * rx;
        rx2 += b2 * rx;
        ry1 += b1 * ry;
        ry2 += b2 * ry;
    }
    // A single interior point makes m11·m22 equal m12², so det is 0 and nothing can be solved. Two
    // at u = 1/3 and 2/3 give m11 = m22 = 20/81 and m12 = 16/81, so det is about 0.022.
    const double det = m11 * m22 - m12 * m12;
    if (std::fabs(det) < kDeterminantLimit)
        return false;
    // The inverse of the symmetric 2×2 matrix; x and y share it because the weights depend only on
    // the parameters.
    const double i11 = m22 / det, i12 = -m12 / det, i22 = m11 / det;
    c1 = CDV_Point(i11 * rx1 + i12 * rx2, i11 * ry1 + i12 * ry2);
    c2 = CDV_Point(i12 * rx1 + i22 * rx2, i12 * ry1 + i22 * ry2);
    return true;
}

// The two branches scale differently: short windows give a length-weighted mean of squared
// distances, long ones an undivided sum. In a long window a sum below the squared tolerance
// therefore bounds each single point too. The total must not be 0; FitWindow returns before this
// call for windows that short.
double FitError(const double* x, const double* y, const double* segment, double total, int64_t n,
                const std::vector<double>& t, const CDV_Point& c1, const CDV_Point& c2)
{
    const CDV_Point p0(x[0], y[0]);
    const CDV_Point p3(x[n - 1], y[n - 1]);
    auto distanceAt = [&](int64_t k) {
        return SquaredDistance(CubicPoint(p0, c1, c2, p3, t[k]), CDV_Point(x[k], y[k]));
    };
    double sum = 0.0;
    if (n >= kWeightedErrorLimit) {
        for (int64_t k = 1; k < n - 1; ++k)
            sum += distanceAt(k);
        return sum;
    }
    double previous = 0.0;  // the curve passes through the first point
    for (int64_t k = 1; k < n - 1; ++k) {
        const double current = distanceAt(k);
        const CDV_Point mid((x[k - 1] + x[k]) / 2.0, (y[k - 1] + y[k]) / 2.0);
        // Compares the curve halfway between two parameters with the middle of the chord, which
        // catches a cubic that meets the points but bulges between them.
        const double middle = SquaredDistance(CubicPoint(p0, c1, c2, p3, (t[k - 1] + t[k]) / 2.0), mid);
        // The mean of three squared distances times the chord length: 0, 0.04 and 0.01 on a chord
        // of 3 add about 0.05.
        sum += (previous + current + middle) * 0.3333 * segment[k];
        previous = current;
    }
    return sum / total;
}

} // namespace

CDV_VrimCurveFitter::CDV_VrimCurveFitter()
{
    ResizeWork(kInitialCapacity);
}

CDV_VrimCurveFitter::~CDV_VrimCurveFitter() = default;

void CDV_VrimCurveFitter::EnsureCapacity(int64_t n)
{
    // With the initial 2000, n = 1999 still fits, while n = 2000 resizes to 3000. The margin keeps
    // a slowly growing window from resizing at every step.
    if (n + 1 > m_nCapacity)
        ResizeWork(n + kCapacityMargin);
}

void CDV_VrimCurveFitter::ResizeWork(int64_t capacity)
{
    m_nCapacity = capacity;
    for (std::vector<double>* v : {&m_refit.x, &m_refit.y, &m_refit.segment, &m_refit.cumulative, &m_vecParams})
        v->resize(static_cast<size_t>(m_nCapacity));
    m_vecRefined.resize(static_cast<size_t>(m_nCapacity));
}

CDV_VrimSubpath* CDV_VrimCurveFitter::Fit(const std::vector<CDV_VrimPathPoint*>& points, double tolerance)
{
    std::vector<CDV_Point> plain;
    plain.reserve(points.size());
    // Takes the current positions, not the base ones. The pointers must not be null.
    for (const CDV_VrimPathPoint* p : points)
        plain.emplace_back(p->m_dX, p->m_dY);
    return Fit(plain, tolerance);
}

CDV_VrimSubpath* CDV_VrimCurveFitter::Fit(const std::vector<CDV_Point>& points, double tolerance)
{
    if (points.size() < 2)
        return nullptr;
    m_pInput = &points;
    CDV_VrimSubpath* result = Run(tolerance);
    m_pInput = nullptr;
    return result;
}

// Shrinking only lowers the count, since the entries of a prefix do not depend on later points.
// Growing computes from the count onwards and overwrites what a failed extension left. Entries are
// relative to m_nWindowStart, so the count must be set to 0 whenever the start moves.
void CDV_VrimCurveFitter::Accumulate(Accumulator& acc, int64_t n)
{
    if (n <= acc.count) {
        acc.count = n;
        return;
    }
    if (static_cast<int64_t>(acc.x.size()) < n) {
        const size_t size = static_cast<size_t>(2 * n + 1);
        for (std::vector<double>* v : {&acc.x, &acc.y, &acc.segment, &acc.cumulative})
            v->resize(size);
    }
    const std::vector<CDV_Point>& in = *m_pInput;
    for (int64_t k = acc.count; k < n; ++k) {
        const CDV_Point& p = in[static_cast<size_t>(m_nWindowStart + k)];
        acc.x[k] = p.x;
        acc.y[k] = p.y;
        if (k == 0) {
            acc.segment[k] = 0.0;
            acc.cumulative[k] = 0.0;
        } else {
            acc.segment[k] = std::hypot(p.x - acc.x[k - 1], p.y - acc.y[k - 1]);
            acc.cumulative[k] = acc.cumulative[k - 1] + acc.segment[k];
        }
    }
    acc.count = n;
}

// Clears seg first, even when the answer is false, so a caller that wants to keep its last good
// fit must pass another object. Zero tangents put both control points on the end points, which
// means a straight segment. With refit set the answer is always true.
bool CDV_VrimCurveFitter::FitWindow(const Accumulator& acc, int64_t n, bool refit, Segment& seg)
{
    seg = Segment();
    const double total = acc.cumulative[n - 1];
    // Too short to divide by, or just two points: accepted as straight.
    if (total < (refit ? kRefitMinLength : kTestMinLength) || n == 2)
        return true;
    const double* x = acc.x.data();
    const double* y = acc.y.data();
    const CDV_Point p0(x[0], y[0]);
    const CDV_Point p3(x[n - 1], y[n - 1]);
    // One interior point cannot determine two control points, so the two chords serve as tangents.
    // No error is measured here, so a segment takes at least three points whenever that many are
    // left.
    if (n == 3) {
        seg.tangent1 = CDV_Point(x[1] - x[0], y[1] - y[0]);
        seg.tangent2 = CDV_Point(x[2] - x[1], y[2] - y[1]);
        return true;
    }
    EnsureCapacity(n);
    // Parameters follow the chord lengths: chords of 1, 2 and 1 give 0, 0.25, 0.75 and 1.
    for (int64_t k = 0; k < n; ++k)
        m_vecParams[k] = acc.cumulative[k] / total;
    CDV_Point c1, c2;
    // No solution: the extension test rejects the window, the refit accepts it with zero tangents.
    if (!FitControlPoints(x, y, n, m_vecParams, c1, c2))
        return refit;
    const double limit = m_dTolerance * m_dTolerance;
    const double error = FitError(x, y, acc.segment.data(), total, n, m_vecParams, c1, c2);
    if (error < limit) {
        // One Newton step of every interior parameter toward the nearest curve point.
        m_vecRefined[0] = 0.0;
        m_vecRefined[n - 1] = 1.0;
        for (int64_t k = 1; k < n - 1; ++k) {
            double u = m_vecParams[k];
            const CubicSample s = SampleCubic(p0, c1, c2, p3, u);
            const double dx = x[k] - s.q.x;
            const double dy = y[k] - s.q.y;
            const double dv = dx * s.v.x + dy * s.v.y;
            // A Newton step on the squared distance from the point to the curve. As v is B'/3 and
            // a is B''/6, its first derivative is −6·dv and its second is this denominator.
            const double denominator = 18.0 * (s.v.x * s.v.x + s.v.y * s.v.y) - 12.0 * (dx * s.a.x + dy * s.a.y);
            if (std::fabs(denominator) > kNewtonDenominatorLimit)
                u += 6.0 * dv / denominator;
            // Keeps the parameters in point order: after 0.42, a refined 0.40 becomes 0.42.
            if (u < m_vecRefined[k - 1])
                u = m_vecRefined[k - 1];
            m_vecRefined[k] = u;
        }
        CDV_Point r1, r2;
        // The refined fit replaces the first unless it is singular or worse by kRefineSlack or
        // more.
        if (FitControlPoints(x, y, n, m_vecRefined, r1, r2) &&
            FitError(x, y, acc.segment.data(), total, n, m_vecRefined, r1, r2) < error + kRefineSlack) {
            c1 = r1;
            c2 = r2;
        }
    } else if (!refit) {
        return false;
    }
    // These are the cubic's derivatives at t = 0 and t = 1.
    seg.tangent1 = CDV_Point(3.0 * (c1.x - p0.x), 3.0 * (c1.y - p0.y));
    seg.tangent2 = CDV_Point(3.0 * (p3.x - c2.x), 3.0 * (p3.y - c2.y));
    return true;
}

CDV_VrimSubpath* CDV_VrimCurveFitter::Run(double tolerance)
{
    m_dTolerance = tolerance;
    const std::vector<CDV_Point>& in = *m_pInput;
    const int64_t last = static_cast<int64_t>(in.size()) - 1;
    m_pResult = new CDV_VrimSubpath();
    m_pResult->MoveTo(in[0].x, in[0].y);
    m_nWindowStart = 0;
    static constexpr int64_t kSteps[] = {64, 32, 16, 8, 4, 2, 1};
    while (m_nWindowStart < last) {
        // The window covers the points from m_nWindowStart to end, so end is always the start plus
        // the length minus 1.
        m_nWindowLength = 2;
        int64_t end = m_nWindowStart + 1;
        m_window.count = 0;
        Accumulate(m_window, m_nWindowLength);
        Segment seg;
        // Each step size repeats until it fails. If windows fit up to 100 points, the length goes
        // 2, 66, 98, 100.
        for (int64_t step : kSteps) {
            while (end + step <= last) {
                // A separate object, because a failed test clears the one it is given.
                Segment tried;
                Accumulate(m_window, m_nWindowLength + step);
                if (!FitWindow(m_window, m_nWindowLength + step, false, tried))
                    break;
                seg = tried;
                m_nWindowLength += step;
                end += step;
            }
            // The extension failed: back to the window that passed, fitted afresh. The refit of
            // a window that passed its extension test gives the cubic already kept (the same
            // points, lengths and steps), so only a window too short for that test's fit (under
            // kTestMinLength, where the refit's lower limit may still fit a cubic) is refitted.
            Accumulate(m_window, m_nWindowLength);
            // The first condition holds only when the loop stopped on a failed test, not at the
            // end of the input.
            if (end + step <= last && m_window.cumulative[m_nWindowLength - 1] < kTestMinLength) {
                m_refit.count = 0;
                Accumulate(m_refit, m_nWindowLength);
                FitWindow(m_refit, m_nWindowLength, true, seg);
            }
        }
        const CDV_VrimPathPoint* from = m_pResult->GetLastPoint();
        const CDV_Point p0(from->m_dX, from->m_dY);
        const CDV_Point& p3 = in[static_cast<size_t>(end)];
        const CDV_Point c1(p0.x + seg.tangent1.x / 3.0, p0.y + seg.tangent1.y / 3.0);
        const CDV_Point c2(p3.x - seg.tangent2.x / 3.0, p3.y - seg.tangent2.y / 3.0);
        if (m_nWindowLength < 3 ||
            CDV_VrimBezier::IsFlatCoords(p0.x, p0.y, c1.x, c1.y, c2.x, c2.y, p3.x, p3.y, kFlatness))
            m_pResult->LineTo(p3.x, p3.y);
        else
            m_pResult->CurveTo(c1.x, c1.y, c2.x, c2.y, p3.x, p3.y);
        // The end point is shared with the next window; end is past the start, so the loop
        // advances.
        m_nWindowStart = end;
    }
    // Drops the window arrays, which can grow to about twice the longest window tried; the other
    // work arrays stay for the next fit.
    m_window = Accumulator();
    CDV_VrimSubpath* result = m_pResult;
    m_pResult = nullptr;
    return result;
}
