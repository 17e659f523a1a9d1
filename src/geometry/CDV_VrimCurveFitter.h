// Fitting a dense polyline with a short chain of straight and cubic segments.
//
// The fitter walks the points with a growing window: from each segment start it tries to
// extend the window by 64, 32, ... 1 points, keeping an extension while a least-squares
// cubic through the window (with one Newton refinement of the parameters) stays within the
// tolerance. The chord lengths of a window are accumulated, so growing it costs only the
// new points. Distances are path units (96 per inch).
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

class CDV_VrimPathPoint;
class CDV_VrimSubpath;

class CDV_VrimCurveFitter
{
public:
    CDV_VrimCurveFitter();
    ~CDV_VrimCurveFitter();
    CDV_VrimCurveFitter(const CDV_VrimCurveFitter&) = delete;
    CDV_VrimCurveFitter& operator=(const CDV_VrimCurveFitter&) = delete;

    // A new subpath (owned by the caller) fitted to the current positions of the points, or
    // null for fewer than two points. It starts at the first point and every segment ends
    // on one of the input points.
    CDV_VrimSubpath* Fit(const std::vector<CDV_VrimPathPoint*>& points, double tolerance);
    CDV_VrimSubpath* Fit(const std::vector<CDV_Point>& points, double tolerance);

    // Length of the work arrays (2000 until a window needs more).
    int64_t GetCapacity() const { return m_nCapacity; }

private:
    // The cubic of the current window: t1 = 3 (c1 - p0), t2 = 3 (p3 - c2).
    struct Segment
    {
        CDV_Point tangent1;
        CDV_Point tangent2;
    };

    // Points, chord lengths and cumulative lengths of the window being grown.
    struct Accumulator
    {
        std::vector<double> x;
        std::vector<double> y;
        std::vector<double> segment;  // segment[k]: distance from point k - 1 to point k
        std::vector<double> cumulative;  // length from the window's first point
        int64_t count = 0;  // points accumulated
    };

    CDV_VrimSubpath* Run(double tolerance);
    // Brings the accumulator to the window [m_nWindowStart, m_nWindowStart + n).
    void Accumulate(Accumulator& acc, int64_t n);
    // The extension test (refit false) or the window refit (refit true) of a window of n
    // points whose coordinates and lengths are in acc; the fit goes to seg.
    bool FitWindow(const Accumulator& acc, int64_t n, bool refit, Segment& seg);
    void EnsureCapacity(int64_t n);
    void ResizeWork(int64_t capacity);

    CDV_VrimSubpath* m_pResult = nullptr;
    int64_t m_nWindowLength = 2;
    const std::vector<CDV_Point>* m_pInput = nullptr;
    int64_t m_nWindowStart = 0;
    int64_t m_nCapacity = 2000;
    double m_dTolerance = 0.0;
    Accumulator m_window;  // the window being grown
    Accumulator m_refit;  // the refit's own arrays, computed afresh
    std::vector<double> m_vecParams;  // parameters of the fit being tried
    std::vector<double> m_vecRefined;  // Newton-refined parameters
};
