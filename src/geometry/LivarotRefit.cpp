// Refitting the polyline of a LivarotPath with lines and cubics.
#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>
#include <vector>

#include "geometry/internal/LivarotOrderedSum.h"
#include "geometry/LivarotPath.h"

namespace {

constexpr double kSamePoint = 0.00001;
constexpr double kShortestRun = 0.00001;
constexpr double kSingular = 0.000001;
constexpr double kNewtonMin = 0.0000001;
constexpr double kErrorSlack = 0.00001;
// How far outside the box of its run's points (a share of the box's diagonal) a fitted curve's
// control points may lie.
constexpr double kStrayShare = 0.5;

// The per-point passes of the fit take two points at a time, one in each lane, by the same
// operations as one point alone (so the values are the same to the bit). T is double or Lanes.
typedef double Lanes __attribute__((vector_size(16)));

template <typename T>
struct PointOf
{
    T x;
    T y;
};

template <typename T>
T Load(const double* p)
{
    if constexpr (std::is_same_v<T, double>)
        return p[0];
    else
        return T{p[0], p[1]};
}

template <typename T>
PointOf<T> Load(const LivarotPoint* p)
{
    if constexpr (std::is_same_v<T, double>)
        return {p[0].x, p[0].y};
    else
        return {T{p[0].x, p[1].x}, T{p[0].y, p[1].y}};
}

template <typename T>
void Store(const T& value, double* p)
{
    if constexpr (std::is_same_v<T, double>) {
        p[0] = value;
    } else {
        p[0] = value[0];
        p[1] = value[1];
    }
}

template <typename T>
void Store(const PointOf<T>& value, LivarotPoint* p)
{
    if constexpr (std::is_same_v<T, double>) {
        p[0] = {value.x, value.y};
    } else {
        p[0] = {value.x[0], value.y[0]};
        p[1] = {value.x[1], value.y[1]};
    }
}

// Calls visit(i, T()) for the indices first ... end - 1: two at a time as Lanes, the last one
// alone as a double.
template <typename Visit>
void ForEachInLanes(size_t first, size_t end, Visit&& visit)
{
    size_t i = first;
    for (; i + 1 < end; i += 2)
        visit(i, Lanes{});
    if (i < end)
        visit(i, 0.0);
}

template <typename T>
T Dot(const PointOf<T>& a, const PointOf<T>& b)
{
    return a.x * b.x + a.y * b.y;
}

// Cubic Bezier (p0, c1, c2, p3) and its first two derivatives at u.
template <typename T>
PointOf<T> Bezier(T u, const LivarotPoint& p0, const LivarotPoint& c1, const LivarotPoint& c2,
                  const LivarotPoint& p3)
{
    const T v = 1.0 - u;
    const T k0 = v * v * v;
    const T k1 = 3.0 * u * v * v;
    const T k2 = 3.0 * u * u * v;
    const T k3 = u * u * u;
    return {p0.x * k0 + c1.x * k1 + c2.x * k2 + p3.x * k3, p0.y * k0 + c1.y * k1 + c2.y * k2 + p3.y * k3};
}

// The first derivative from the control polygon's steps c1 - p0, c2 - c1 and p3 - c2.
template <typename T>
PointOf<T> BezierD1(T u, const LivarotPoint& s0, const LivarotPoint& s1, const LivarotPoint& s2)
{
    const T v = 1.0 - u;
    const T k0 = 3.0 * v * v;
    const T k1 = 6.0 * u * v;
    const T k2 = 3.0 * u * u;
    return {s0.x * k0 + s1.x * k1 + s2.x * k2, s0.y * k0 + s1.y * k1 + s2.y * k2};
}

template <typename T>
PointOf<T> BezierD2(T u, const LivarotPoint& p0, const LivarotPoint& c1, const LivarotPoint& c2,
                    const LivarotPoint& p3)
{
    const T v = 1.0 - u;
    const LivarotPoint a = c2 - 2.0 * c1 + p0;
    const LivarotPoint b = p3 - 2.0 * c2 + c1;
    const T kv = 6.0 * v;
    const T ku = 6.0 * u;
    return {a.x * kv + b.x * ku, a.y * kv + b.y * ku};
}

void SetCurve(PathCommand& result, const LivarotPoint& q0, const LivarotPoint& c1,
              const LivarotPoint& c2, const LivarotPoint& qn)
{
    result.head = kPathCurveTo;
    result.x = qn.x;
    result.y = qn.y;
    result.startDx = 3.0 * (c1.x - q0.x);
    result.startDy = 3.0 * (c1.y - q0.y);
    result.endDx = 3.0 * (qn.x - c2.x);
    result.endDy = 3.0 * (qn.y - c2.y);
}

// A run of points that lie on one straight line, in order along it, fits exactly: every fit of
// its growing prefixes succeeds, so only the longest one needs computing. These bound how
// straight and how well spread such a run must be for that to be certain.
constexpr double kStraightSine = 1e-10;    // largest sine between a step and the first one
constexpr double kSpreadTerm = 0.05;       // see StraightRunReach
constexpr double kShortestStraight = 1e-4; // the first step, and the shortest run

// FitCubic's error against a lower bound of it: the bound must exceed the squared tolerance by
// this factor, and the rounding allowance by a share of the squared residuals it comes from.
// Coordinates and tolerances beyond these keep every fit computed.
constexpr double kBoundMargin = 4.0;
constexpr double kBoundRounding = 1e-6;
constexpr double kBoundConditioning = 1e-9;
constexpr double kBoundCoordinate = 1e6;
constexpr double kBoundTolerance = 1e-3;
constexpr int kBoundSamples = 12;  // spread inner points used for the bound
constexpr int kBoundLastPoints = 6; // and the inner points just before the run's end

bool ModestPoint(const LivarotPoint& p)
{
    return std::fabs(p.x) <= kBoundCoordinate && std::fabs(p.y) <= kBoundCoordinate;
}

} // namespace

// True when FitCubic over the points start ... last + 1 certainly fails, where start ... last
// is a straight run just measured by StraightRunReach (its lengths along are at hand, the same
// sums FitCubic makes). With FitCubic's parameters, no pair of inner control points brings the
// squared distances of a subset of the inner points below the bound computed here (the least
// squares residual over that subset), and FitCubic's error sums them over all inner points; a
// bound well above the squared tolerance therefore means the fit fails. Answers false whenever
// that is not certain (small runs, large coordinates, a badly conditioned subset).
bool LivarotPath::NextPointBreaksStraightRun(int start, int last, double tolerance)
{
    if (last - start < 3 || !(tolerance >= kBoundTolerance))
        return false;
    const std::vector<double>& along = m_straightLengths;
    if (static_cast<size_t>(last - start) >= along.size())
        return false;
    const LivarotPoint q0 = Point(start).Point();
    const LivarotPoint qn = Point(last + 1).Point();
    if (!ModestPoint(q0) || !ModestPoint(qn) || !ModestPoint(Point(last).Point()))
        return false;
    const double total =
        along[static_cast<size_t>(last - start)] + Length(qn - Point(last).Point());
    if (!(total >= kShortestRun))
        return false;
    const LivarotPoint span = qn - q0;
    double a11 = 0.0;
    double a12 = 0.0;
    double a22 = 0.0;
    double squares = 0.0;
    LivarotPoint x1;
    LivarotPoint x2;
    auto add = [&](int i) {
        const double t = along[static_cast<size_t>(i)] / total;
        const double v = 1.0 - t;
        const double b1 = 3.0 * t * v * v;
        const double b2 = 3.0 * t * t * v;
        const LivarotPoint r = (Point(start + i).Point() - q0) - (t * t * t) * span;
        a11 += b1 * b1;
        a12 += b1 * b2;
        a22 += b2 * b2;
        squares += Dot(r, r);
        x1 += b1 * r;
        x2 += b2 * r;
    };
    const int inner = last - start; // the last inner point is the run's own end
    const int tailFrom = std::max(1, inner - kBoundLastPoints + 1);
    const int stride = std::max(1, tailFrom / kBoundSamples);
    for (int i = 1; i < tailFrom; i += stride)
        add(i);
    for (int i = tailFrom; i <= inner; i++)
        add(i);
    const double det = a11 * a22 - a12 * a12;
    if (!(det > kBoundConditioning * a11 * a22))
        return false;
    const double projected =
        (a22 * Dot(x1, x1) - 2.0 * a12 * Dot(x1, x2) + a11 * Dot(x2, x2)) / det;
    const double bound = squares - projected;
    return bound > kBoundMargin * tolerance * tolerance + kBoundRounding * squares;
}

// The last index e such that, for every end in first + 1 ... e, FitCubic over the points start
// ... end certainly succeeds: the runs of two or three points always do; a longer run does when
// it is straight and ordered (the least squares residual is zero up to rounding, so the error
// and the refined error stay far below any tolerance) and its parameters are spread enough
// that the least squares system is not singular. The determinant of that system is a sum of
// squares over pairs of inner points (a, b): (9 t_a (1 - t_a)(1 - t_b) t_b (t_b - t_a))^2; the
// pair nearest one third and two thirds bounds it from below. `limit` is the last index
// allowed; a run does not reach past a corner. Answers `first` when nothing beyond it is
// certain.
int LivarotPath::StraightRunReach(int start, int first, int limit)
{
    const LivarotPoint q0 = Point(start).Point();
    const LivarotPoint direction = Point(start + 1).Point() - q0;
    const double firstLength = Length(direction);
    if (!(firstLength > kShortestStraight))
        return first;
    // Every step from start up to first must already be straight.
    int reach = start + 1;
    double total = firstLength;
    std::vector<double>& along = m_straightLengths;
    along.assign(1, 0.0);
    along.push_back(firstLength);
    auto stepIsStraight = [&](int i, double& length) {
        const LivarotPoint step = Point(i + 1).Point() - Point(i).Point();
        length = Length(step);
        const double cross = direction.x * step.y - direction.y * step.x;
        const double dot = direction.x * step.x + direction.y * step.y;
        return dot > 0.0 && std::fabs(cross) <= kStraightSine * firstLength * length;
    };
    int third = 1; // offsets from start of the inner points nearest one and two thirds
    int twoThirds = 1;
    int certain = first;
    while (reach < limit && Point(reach).kind != kPolyCornerPoint) {
        double length = 0.0;
        if (!stepIsStraight(reach, length))
            break;
        total += length;
        along.push_back(total);
        reach++;
        const int m = reach - start + 1;
        if (reach <= first)
            continue;
        if (m <= 3) {
            certain = reach;
            continue;
        }
        if (total < kShortestStraight)
            break;
        const int lastInner = m - 2;
        while (third + 1 <= lastInner && along[static_cast<size_t>(third + 1)] <= total / 3.0)
            third++;
        if (twoThirds < third + 1)
            twoThirds = third + 1;
        while (twoThirds + 1 <= lastInner && along[static_cast<size_t>(twoThirds)] < 2.0 * total / 3.0)
            twoThirds++;
        if (twoThirds > lastInner)
            break;
        const double ta = along[static_cast<size_t>(third)] / total;
        const double tb = along[static_cast<size_t>(twoThirds)] / total;
        const double term = 9.0 * ta * (1.0 - ta) * (1.0 - tb) * tb * (tb - ta);
        if (!(term > kSpreadTerm))
            break;
        certain = reach;
    }
    return certain;
}

bool LivarotPath::FitCubic(double tolerance, PathCommand& result)
{
    m_fitLengthsStart = -1;
    return FitRun(tolerance, result);
}

// FitCubic in one walk less per stage: the lengths along the run are kept between calls that
// start at the same point (RefitSubpath grows a run one point at a time), and an error stops being
// summed once it can no longer pass. What each point contributes (its weights, its miss, its
// Newton step) is computed in passes over all points that do not depend on each other, and only
// the sums run point by point: every value is computed by the same operations in the same order
// as fitting from scratch.
bool LivarotPath::FitRun(double tolerance, PathCommand& result)
{
    const int m = m_pointCount;
    if (m < 2)
        return false;
    if (m == 2)
        return true;
    if (m == 3) {
        const LivarotPoint q0 = Point(0).Point();
        const LivarotPoint q1 = Point(1).Point();
        const LivarotPoint q2 = Point(2).Point();
        result.head = kPathCurveTo;
        result.x = q2.x;
        result.y = q2.y;
        result.startDx = q1.x - q0.x;
        result.startDy = q1.y - q0.y;
        result.endDx = q2.x - q1.x;
        result.endDy = q2.y - q1.y;
        return true;
    }

    std::vector<LivarotPoint>& q = m_fitPoints;
    std::vector<double>& along = m_fitLengths;
    std::vector<LivarotPoint>& low = m_fitLows;
    std::vector<LivarotPoint>& high = m_fitHighs;
    std::vector<double>& u = m_fitParameters;
    const size_t size = static_cast<size_t>(m);
    if (m_fitLengthsStart != m_windowStart) {
        m_fitLengthsStart = m_windowStart;
        m_fitLengthsCount = 0;
    }
    try {
        if (q.size() < size) {
            q.resize(size);
            along.resize(size);
            low.resize(size);
            high.resize(size);
        }
        if (u.size() < size) {
            u.resize(size);
            m_fitMisses.resize(size);
            m_fitNewMisses.resize(size);
            m_fitSteps.resize(size);
            m_fitB1.resize(size);
            m_fitB2.resize(size);
            m_fitRests.resize(size);
        }
    } catch (const std::bad_alloc&) {
        m_fitLengthsStart = -1;
        return false;
    }
    // The lengths along the run and the boxes of its first points, kept for the next call.
    for (int i = m_fitLengthsCount; i < m; i++) {
        const size_t k = static_cast<size_t>(i);
        q[k] = Point(i).Point();
        if (i == 0) {
            along[k] = 0.0;
            low[k] = q[k];
            high[k] = q[k];
        } else {
            along[k] = along[k - 1] + Length(q[k] - q[k - 1]);
            low[k] = {std::min(low[k - 1].x, q[k].x), std::min(low[k - 1].y, q[k].y)};
            high[k] = {std::max(high[k - 1].x, q[k].x), std::max(high[k - 1].y, q[k].y)};
        }
    }
    if (m_fitLengthsCount < m)
        m_fitLengthsCount = m;
    const LivarotPoint& q0 = q[0];
    const LivarotPoint& qn = q[size - 1];
    const double total = along[size - 1];
    if (total < kShortestRun)
        return false;

    // The least squares system for the inner control points over the inner points. The weights
    // of the points are computed in a pass of their own (the points do not depend on each
    // other), then summed in order.
    std::vector<double>& weight1 = m_fitB1;
    std::vector<double>& weight2 = m_fitB2;
    std::vector<LivarotPoint>& rest = m_fitRests;
    struct System
    {
        double a11 = 0.0;
        double a12 = 0.0;
        double a22 = 0.0;
        LivarotPoint x1;
        LivarotPoint x2;
        bool Solve(LivarotPoint& c1, LivarotPoint& c2) const
        {
            const double det = a11 * a22 - a12 * a12;
            if (std::fabs(det) < kSingular)
                return false;
            c1 = (x1 * a22 - x2 * a12) / det;
            c2 = (x2 * a11 - x1 * a12) / det;
            return true;
        }
    };
    auto sumSystem = [&](System& system) {
        const double* t = u.data();
        double* b1 = weight1.data();
        double* b2 = weight2.data();
        LivarotPoint* r = rest.data();
        const LivarotPoint* p = q.data();
        ForEachInLanes(1, size - 1, [&](size_t i, auto lanes) {
            using T = decltype(lanes);
            const T ti = Load<T>(t + i);
            const PointOf<T> pi = Load<T>(p + i);
            const T v = 1.0 - ti;
            Store<T>(3.0 * ti * v * v, b1 + i);
            Store<T>(3.0 * ti * ti * v, b2 + i);
            const T k0 = v * v * v;
            const T k3 = ti * ti * ti;
            Store<T>(PointOf<T>{pi.x - q0.x * k0 - qn.x * k3, pi.y - q0.y * k0 - qn.y * k3}, r + i);
        });
        for (size_t i = 1; i + 1 < size; i++) {
            system.a11 += b1[i] * b1[i];
            system.a12 += b1[i] * b2[i];
            system.a22 += b2[i] * b2[i];
            system.x1 += b1[i] * r[i];
            system.x2 += b2[i] * r[i];
        }
    };

    // A fit whose control points stray far outside the box of the run's points is refused: on
    // a run that doubles back on itself (the sides of a spike thinner than the tolerance), the
    // Newton step can gather the parameters of many points into one, and the second system then
    // fits a curve that passes the points but swings far away between them.
    auto strays = [&](const LivarotPoint& a, const LivarotPoint& b) {
        const LivarotPoint& boxLow = low[size - 1];
        const LivarotPoint& boxHigh = high[size - 1];
        const double reach = kStrayShare * Length(boxHigh - boxLow);
        for (const LivarotPoint& c : {a, b}) {
            if (!(c.x >= boxLow.x - reach && c.x <= boxHigh.x + reach && c.y >= boxLow.y - reach &&
                  c.y <= boxHigh.y + reach))
                return true;
        }
        return false;
    };

    System first;
    u[0] = 0.0;
    for (size_t i = 1; i + 1 < size; i++)
        u[i] = along[i] / total;
    u[size - 1] = 1.0;
    sumSystem(first);
    LivarotPoint c1;
    LivarotPoint c2;
    if (!first.Solve(c1, c2))
        return false;
    const double limit = tolerance * tolerance;

    // The first fit's error, and with it one Newton step per point towards its nearest point on
    // that fit (the parameters kept non-decreasing) summed into the second system. The step of a
    // point reads only its own miss and the parameter before it, already stepped.
    const LivarotPoint d1a = c1 - q0;
    const LivarotPoint d1b = c2 - c1;
    const LivarotPoint d1c = qn - c2;
    double* misses = m_fitMisses.data();
    double* steps = m_fitSteps.data();
    ForEachInLanes(1, size - 1, [&](size_t i, auto lanes) {
        using T = decltype(lanes);
        const T t = Load<T>(u.data() + i);
        const PointOf<T> at = Bezier(t, q0, c1, c2, qn);
        const PointOf<T> point = Load<T>(q.data() + i);
        const PointOf<T> miss = {at.x - point.x, at.y - point.y};
        Store<T>(Dot(miss, miss), misses + i);
        const PointOf<T> d1 = BezierD1(t, d1a, d1b, d1c);
        const PointOf<T> d2 = BezierD2(t, q0, c1, c2, qn);
        const T denominator = Dot(d1, d1) + Dot(miss, d2);
        const T shift = Dot(miss, d1) / denominator;
        // |2 denominator| <= kNewtonMin, false for NaN as well.
        const T twice = 2.0 * denominator;
        Store<T>(((twice <= kNewtonMin) & (twice >= -kNewtonMin)) ? t : t - shift, steps + i);
    });
    LivarotOrderedSum error(misses, 1, size - 1);
    if (!error.Below(limit))
        return false;
    for (size_t i = 1; i + 1 < size; i++) {
        double t = steps[i];
        if (t < u[i - 1])
            t = u[i - 1];
        u[i] = t;
    }
    System second;
    sumSystem(second);

    LivarotPoint n1;
    LivarotPoint n2;
    if (!second.Solve(n1, n2)) {
        if (strays(c1, c2))
            return false;
        SetCurve(result, q0, c1, c2, qn);
        return true;
    }
    double* newMisses = m_fitNewMisses.data();
    ForEachInLanes(1, size - 1, [&](size_t i, auto lanes) {
        using T = decltype(lanes);
        const PointOf<T> at = Bezier(Load<T>(u.data() + i), q0, n1, n2, qn);
        const PointOf<T> point = Load<T>(q.data() + i);
        const PointOf<T> d = {at.x - point.x, at.y - point.y};
        Store<T>(Dot(d, d), newMisses + i);
    });
    // The refined fit is worse: the run fails and the result keeps what it held.
    LivarotOrderedSum newError(newMisses, 1, size - 1);
    if (!newError.BelowSumPlus(error, kErrorSlack))
        return false;
    if (strays(n1, n2))
        return false;
    SetCurve(result, q0, n1, n2, qn);
    return true;
}

void LivarotPath::RefitSubpath(double tolerance)
{
    const int n = m_pointCount;
    if (n < 2)
        return;
    const int windowStart = m_windowStart;
    m_fitLengthsStart = -1;
    const LivarotPoint p0 = Point(0).Point();
    MoveTo(p0.x, p0.y);
    LivarotPoint lastEnd = p0;
    int s = 0;
    int straightFailedUntil = 0;
    while (s < n - 1) {
        int j = s + 1;
        PathCommand fit; // the fit of exactly the run s ... j
        // Fits the run s ... last; on success `fit` takes it.
        auto fitRun = [&](int last) {
            PathCommand trial = fit;
            m_windowStart = windowStart + s;
            m_pointCount = last + 1 - s;
            const bool ok = FitRun(tolerance, trial);
            m_windowStart = windowStart;
            m_pointCount = n;
            if (ok)
                fit = trial;
            return ok;
        };
        bool straightLine = false;
        while (Point(j).kind != kPolyCornerPoint && j + 1 < n) {
            if (m_bRefitStraightRuns && j == s + 1 && s >= straightFailedUntil) {
                // Straight stretches (a flattened line gives hundreds of points): go straight
                // to the last run certain to fit. When that fit fails all the same (coordinates
                // so large that rounding spoils every fit), the stretch is not measured again
                // from each of its points.
                const int reach = StraightRunReach(s, j, n - 1);
                if (reach > j + 1) {
                    // The run ends there when the next point certainly spoils the fit (a
                    // corner), without computing that fit.
                    const bool ends = Point(reach).kind == kPolyCornerPoint || reach + 1 >= n ||
                                      NextPointBreaksStraightRun(s, reach, tolerance);
                    if (ends && m_bRefitStraightLines &&
                        ModestPoint(Point(s).Point()) && ModestPoint(Point(reach).Point())) {
                        j = reach;
                        straightLine = true;
                        break;
                    }
                    if (fitRun(reach)) {
                        j = reach;
                        if (ends)
                            break;
                        continue;
                    }
                    straightFailedUntil = reach;
                }
            }
            if (j - s >= m_nRefitLongRun) {
                // A run this long only comes from absurd input (a stray coordinate flattened
                // into a million points): trying every next point would cost the square of its
                // length, so the end is found by doubling steps and halving back.
                int corner = j + 1;
                while (corner < n - 1 && Point(corner).kind != kPolyCornerPoint)
                    corner++;
                int step = 1;
                int failed = -1;
                while (j < corner) {
                    const int candidate = std::min(j + step, corner);
                    if (!fitRun(candidate)) {
                        failed = candidate;
                        break;
                    }
                    j = candidate;
                    step *= 2;
                }
                while (failed > j + 1) {
                    const int middle = j + (failed - j) / 2;
                    if (fitRun(middle))
                        j = middle;
                    else
                        failed = middle;
                }
                break;
            }
            if (!fitRun(j + 1))
                break;
            j++;
        }
        const LivarotPoint end = Point(j).Point();
        if (j == s + 1 || straightLine)
            LineTo(end.x, end.y);
        else
            CurveTo(end.x, end.y, fit.startDx, fit.startDy, fit.endDx, fit.endDy);
        lastEnd = end;
        s = j;
    }
    m_fitLengthsStart = -1;
    if (std::fabs(lastEnd.x - p0.x) < kSamePoint && std::fabs(lastEnd.y - p0.y) < kSamePoint)
        CloseSubpath();
}

void LivarotPath::RefitCurves(double tolerance)
{
    if (m_pointCount < 2)
        return;
    Reset();
    const int total = m_pointCount;
    int s = 0;
    while (s < total) {
        int e = s + 1;
        while (e < total && m_points[static_cast<size_t>(e)].kind != kPolyStartPoint)
            e++;
        m_windowStart = s;
        m_pointCount = e - s;
        RefitSubpath(tolerance);
        s = e;
    }
    m_windowStart = 0;
    m_pointCount = total;
}

void LivarotPath::MergeCommands(double tolerance)
{
    if (m_state & QuadRunOpen)
        CancelQuadRun();
    if (m_state & SubpathOpen)
        EndSubpath(0);
    if (m_commandCount < 3)
        return;
    SetWeighted(false);
    SetOrigins(false);
    FlattenEvenly(tolerance);

    const int total = m_pointCount;
    // Fits the points first ... last into `result`; a range of two points is a straight cubic.
    auto fitRange = [&](int first, int last, double tol, PathCommand& result) {
        if (first < 0 || last <= first || last >= total)
            return false;
        PathCommand trial = result;
        if (last - first == 1) {
            const PolyPoint& a = m_points[static_cast<size_t>(first)];
            const PolyPoint& b = m_points[static_cast<size_t>(last)];
            trial.head = kPathCurveTo;
            trial.x = b.x;
            trial.y = b.y;
            trial.startDx = trial.endDx = b.x - a.x;
            trial.startDy = trial.endDy = b.y - a.y;
        }
        m_windowStart = first;
        m_pointCount = last - first + 1;
        const bool ok = FitCubic(tol, trial);
        m_windowStart = 0;
        m_pointCount = total;
        if (ok) {
            trial.head = kPathCurveTo;
            result = trial;
        }
        return ok;
    };

    int written = 0;
    bool hasPending = false;
    PathCommand pending;
    int start = 0;
    auto write = [&](const PathCommand& cmd) { m_commands[static_cast<size_t>(written++)] = cmd; };
    auto flush = [&]() {
        if (hasPending)
            write(pending);
        hasPending = false;
    };

    const int count = m_commandCount;
    // The merged list is written over the old one: keep each command's last point apart.
    std::vector<int> lastPoint;
    try {
        lastPoint.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int i = 0; i < count; i++)
        lastPoint[static_cast<size_t>(i)] = m_commands[static_cast<size_t>(i)].associated;
    for (int i = 0; i < count; i++) {
        const PathCommand cmd = m_commands[static_cast<size_t>(i)];
        const int previousLast = (i > 0) ? lastPoint[static_cast<size_t>(i - 1)] : 0;
        switch (cmd.Kind()) {
        case kPathMoveTo:
            flush();
            write(cmd);
            start = cmd.associated;
            break;
        case kPathQuadRun: {
            flush();
            int n = cmd.count;
            if (n > count - 1 - i)
                n = count - 1 - i;
            if (n < 0)
                n = 0;
            for (int k = 0; k <= n; k++)
                write(m_commands[static_cast<size_t>(i + k)]);
            start = cmd.associated;
            i += n;
            break;
        }
        case kPathCloseSubpath:
            if (hasPending) {
                PathCommand merged = pending;
                if (fitRange(start, cmd.associated, tolerance, merged))
                    pending = merged;
            }
            flush();
            write(cmd);
            start = cmd.associated;
            break;
        case kPathCorner:
            if (hasPending && cmd.associated >= 0) {
                PathCommand merged = pending;
                if (!fitRange(start, cmd.associated, tolerance / 10.0, merged)) {
                    flush();
                    start = cmd.associated;
                }
            }
            break;
        case kPathLineTo:
        case kPathCurveTo:
        case kPathArcTo:
            if (!hasPending) {
                pending = cmd;
                hasPending = true;
                start = previousLast;
                break;
            }
            {
                PathCommand merged = pending;
                if (fitRange(start, cmd.associated, tolerance, merged)) {
                    pending = merged;
                } else {
                    flush();
                    pending = cmd;
                    hasPending = true;
                    start = previousLast;
                }
            }
            break;
        default:
            break;
        }
    }
    flush();
    m_commandCount = written;
    m_runHead = -1;
    m_lastMoveTo = -1;
}
