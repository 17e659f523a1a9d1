// Fitting chains of cubic Bézier segments to runs of points.
#include "geometry/CDV_CurveFit.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "geometry/CDV_BezierProximity.h"
#include "geometry/CDV_VrimPathPoint.h"
#include "geometry/CDV_VrimSubpath.h"

using dvgeom::CDV_Vector2d;

namespace {

CDV_Vector2d Difference(const CDV_Point& a, const CDV_Point& b)
{
    return CDV_Vector2d(a.x - b.x, a.y - b.y);
}

double Distance(const CDV_Point& a, const CDV_Point& b)
{
    return Difference(a, b).Length();
}

CDV_Vector2d Unit(CDV_Vector2d v)
{
    v.Normalize();
    return v;
}

CDV_Point Offset(const CDV_Point& p, const CDV_Vector2d& v)
{
    return CDV_Point(p.x + v.x, p.y + v.y);
}

double B0(double u) { const double s = 1.0 - u; return s * s * s; }
double B1(double u) { const double s = 1.0 - u; return 3.0 * u * s * s; }
double B2(double u) { const double s = 1.0 - u; return 3.0 * u * u * s; }
double B3(double u) { return u * u * u; }

CDV_Point CurvePointExact(const CDV_VrimBezier& cubic, double t)
{
    const CDV_Point v[4] = {cubic.p0, cubic.p1, cubic.p2, cubic.p3};
    return DeCasteljau(3, v, t);
}

// The fit of both forms; the list form measures with double-precision curve points and
// prints its diagnostics.
class FitEngine
{
public:
    FitEngine(const std::vector<CDV_Point>& d, double tolerance, bool listForm,
              std::function<void(const CDV_VrimBezier&)> emit)
        : m_d(d), m_e(tolerance), m_bListForm(listForm), m_emit(std::move(emit))
    {
    }

    void Fit(int first, int last, const CDV_Vector2d& t1, const CDV_Vector2d& t2)
    {
        if (last - first == 1) {
            const double dist = Distance(m_d[last], m_d[first]) / 3.0;
            if (m_bListForm)
                std::printf("pt2; %f\n", dist);
            CDV_VrimBezier cubic;
            cubic.p0 = m_d[first];
            cubic.p1 = Offset(m_d[first], SetVectorLength(t1, dist));
            cubic.p2 = Offset(m_d[last], SetVectorLength(t2, dist));
            cubic.p3 = m_d[last];
            m_emit(cubic);
            return;
        }
        std::vector<double> u = ChordLengthParams(m_d, first, last);
        CDV_VrimBezier cubic;
        FitCubicLeastSquares(m_d, first, last, u, t1, t2, cubic);
        int split = first + 1;
        double err = Deviation(first, last, cubic, u, split);
        if (err < m_e) {
            if (m_bListForm)
                std::printf("maxerr: %f\n", err);
            m_emit(cubic);
            return;
        }
        // The tolerance is compared with squared distances: a reparameterisation is tried
        // only when the deviation lies in [e, e²).
        if (err < m_e * m_e) {
            for (int i = 0; i < 4; ++i) {
                std::vector<double> refined = RefineParams(m_d, first, last, u, cubic);
                FitCubicLeastSquares(m_d, first, last, refined, t1, t2, cubic);
                err = Deviation(first, last, cubic, refined, split);
                if (err < m_e) {
                    if (m_bListForm)
                        std::printf("re maxerr: %f\n", err);
                    m_emit(cubic);
                    return;
                }
                u = std::move(refined);
            }
        }
        CDV_Vector2d tc = SplitTangent(m_d, split);
        Fit(first, split, t1, tc);
        tc.Negate();
        Fit(split, last, tc, t2);
    }

private:
    double Deviation(int first, int last, const CDV_VrimBezier& cubic, const std::vector<double>& u, int& split)
    {
        if (!m_bListForm)
            return MaxFitDeviation(m_d, first, last, cubic, u, split);
        double largest = 0.0;
        split = first + 1;
        for (int i = first + 1; i < last; ++i) {
            const CDV_Point p = CurvePointExact(cubic, u[i - first]);
            PrintFitPoint(p);
            PrintFitPoint(m_d[i]);
            const double dist = Difference(p, m_d[i]).LengthSquared();
            if (dist >= largest) {
                largest = dist;
                split = i;
            }
        }
        return largest;
    }

    const std::vector<CDV_Point>& m_d;
    double m_e;
    bool m_bListForm;
    std::function<void(const CDV_VrimBezier&)> m_emit;
};

void FitRun(const std::vector<CDV_Point>& d, double tolerance, bool listForm,
            const std::function<void(const CDV_VrimBezier&)>& emit)
{
    const int n = static_cast<int>(d.size());
    FitEngine engine(d, tolerance, listForm, emit);
    engine.Fit(0, n - 1, StartTangent(d, 0), EndTangent(d, n - 1));
}

void AppendCubic(CDV_VrimSubpath& out, const CDV_VrimBezier& cubic)
{
    out.CurveTo(cubic.p1.x, cubic.p1.y, cubic.p2.x, cubic.p2.y, cubic.p3.x, cubic.p3.y);
}

} // namespace

CDV_Vector2d SetVectorLength(const CDV_Vector2d& v, double length)
{
    CDV_Vector2d result(v);
    const double current = result.Length();
    if (current != 0.0)
        result.MultiplyBy(length / current);
    return result;
}

CDV_Vector2d StartTangent(const std::vector<CDV_Point>& d, int index)
{
    return Unit(Difference(d[index + 1], d[index]));
}

CDV_Vector2d EndTangent(const std::vector<CDV_Point>& d, int index)
{
    return Unit(Difference(d[index - 1], d[index]));
}

CDV_Vector2d SplitTangent(const std::vector<CDV_Point>& d, int index)
{
    const CDV_Vector2d v1 = Difference(d[index - 1], d[index]);
    const CDV_Vector2d v2 = Difference(d[index], d[index + 1]);
    return Unit(CDV_Vector2d((v1.x + v2.x) / 2.0, (v1.y + v2.y) / 2.0));
}

std::vector<double> ChordLengthParams(const std::vector<CDV_Point>& d, int first, int last)
{
    std::vector<double> u(static_cast<size_t>(last - first + 1), 0.0);
    for (int i = first + 1; i <= last; ++i)
        u[i - first] = u[i - first - 1] + Distance(d[i], d[i - 1]);
    const double total = u[last - first];
    for (int i = first + 1; i <= last; ++i)
        u[i - first] = u[i - first] / total;
    return u;
}

void FitCubicLeastSquares(const std::vector<CDV_Point>& d, int first, int last, const std::vector<double>& u,
                          const CDV_Vector2d& t1, const CDV_Vector2d& t2, CDV_VrimBezier& out)
{
    const int n = last - first + 1;
    // The least-squares table, sized to the run.
    std::vector<CDV_Vector2d> a0(static_cast<size_t>(n));
    std::vector<CDV_Vector2d> a1(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        a0[i] = SetVectorLength(t1, B1(u[i]));
        a1[i] = SetVectorLength(t2, B2(u[i]));
    }
    double c00 = 0.0, c01 = 0.0, c11 = 0.0;
    double x0 = 0.0, x1 = 0.0;
    const CDV_Point& start = d[first];
    const CDV_Point& end = d[last];
    for (int i = 0; i < n; ++i) {
        c00 += a0[i].Dot(a0[i]);
        c01 += a0[i].Dot(a1[i]);
        c11 += a1[i].Dot(a1[i]);
        const double w0 = B0(u[i]) + B1(u[i]);
        const double w1 = B2(u[i]) + B3(u[i]);
        const CDV_Vector2d tmp(d[first + i].x - (w0 * start.x + w1 * end.x),
                               d[first + i].y - (w0 * start.y + w1 * end.y));
        x0 += a0[i].Dot(tmp);
        x1 += a1[i].Dot(tmp);
    }
    const double c10 = c01;
    const double det = c00 * c11 - c10 * c01;
    double alphaL = 0.0;
    double alphaR = 0.0;
    if (det != 0.0) {
        alphaL = (x0 * c11 - x1 * c01) / det;
        alphaR = (c00 * x1 - c10 * x0) / det;
    }
    const double seg = Distance(end, start);
    if (alphaL < 1e-6 * seg || alphaR < 1e-6 * seg) {
        alphaL = seg / 3.0;
        alphaR = seg / 3.0;
    }
    out.p0 = start;
    out.p1 = Offset(start, SetVectorLength(t1, alphaL));
    out.p2 = Offset(end, SetVectorLength(t2, alphaR));
    out.p3 = end;
}

std::vector<double> RefineParams(const std::vector<CDV_Point>& d, int first, int last, const std::vector<double>& u,
                                 const CDV_VrimBezier& cubic)
{
    std::vector<double> refined(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i)
        refined[i - first] = cubic.NewtonStep(d[i], u[i - first]);
    return refined;
}

double MaxFitDeviation(const std::vector<CDV_Point>& d, int first, int last, const CDV_VrimBezier& cubic,
                       const std::vector<double>& u, int& splitIndex)
{
    double largest = 0.0;
    splitIndex = first + 1;
    for (int i = first + 1; i < last; ++i) {
        CDV_Point p;
        cubic.PointAt(p, false, u[i - first]);
        const double dist = Difference(p, d[i]).LengthSquared();
        if (dist >= largest) {
            largest = dist;
            splitIndex = i;
        }
    }
    return largest;
}

void FitFreehandCurve(CDV_VrimSubpath& out, const std::vector<CDV_Point>& d, int first, int last,
                      const CDV_Vector2d& t1, const CDV_Vector2d& t2, double tolerance)
{
    FitEngine engine(d, tolerance, false, [&out](const CDV_VrimBezier& cubic) { AppendCubic(out, cubic); });
    engine.Fit(first, last, t1, t2);
}

std::vector<CDV_VrimBezier> FitFreehandCubics(const std::vector<CDV_Point>& points, double tolerance)
{
    std::vector<CDV_VrimBezier> cubics;
    if (points.size() < 2)
        return cubics;
    FitRun(points, tolerance, false, [&cubics](const CDV_VrimBezier& cubic) { cubics.push_back(cubic); });
    return cubics;
}

CDV_VrimSubpath* FitFreehandPoints(const std::vector<CDV_Point>& points, double tolerance)
{
    if (points.empty())
        return nullptr;
    auto* subpath = new CDV_VrimSubpath(0);
    subpath->MoveTo(points[0].x, points[0].y);
    if (points.size() > 1)
        FitRun(points, tolerance, false, [subpath](const CDV_VrimBezier& cubic) { AppendCubic(*subpath, cubic); });
    return subpath;
}

CDV_VrimSubpath* FitFreehandSubpath(CDV_VrimSubpath** out, const std::vector<CDV_VrimPathPoint*>& points,
                                    double tolerance)
{
    std::vector<CDV_Point> d;
    d.reserve(points.size());
    for (const CDV_VrimPathPoint* point : points)
        d.emplace_back(point->m_dX, point->m_dY);
    CDV_VrimSubpath* subpath = FitFreehandPoints(d, tolerance);
    if (out)
        *out = subpath;
    return subpath;
}

void DigitisedCurveFitter::Init()
{
    m_pCallback = nullptr;
    m_pUserData = nullptr;
    m_vecCurves.clear();
}

void DigitisedCurveFitter::Destroy()
{
    m_vecCurves.clear();
    m_vecCurves.shrink_to_fit();
}

bool DigitisedCurveFitter::Fit(const std::vector<CDV_Point>& points, double tolerance)
{
    m_vecCurves.clear();
    if (points.size() < 2)
        return false;
    FitRun(points, tolerance, true, [this](const CDV_VrimBezier& cubic) {
        if (m_pCallback) {
            CDV_VrimBezier copy(cubic);
            m_pCallback(&copy, m_pUserData);
        } else {
            m_vecCurves.push_back(cubic);
        }
    });
    return true;
}

void PrintFitPoint(const CDV_Point& p)
{
    std::printf("Point(%f, %f)\n", p.x, p.y);
}

void PrintFitBezier(const CDV_Point* a, const CDV_Point* b, const CDV_Point* c, const CDV_Point* d)
{
    std::printf("Bez(%f,%f) (%f,%f) (%f,%f), (%f,%f)\n", a->x, a->y, b->x, b->y, c->x, c->y, d->x, d->y);
}
