// Fitting chains of cubic Bézier segments to runs of densely spaced points (Schneider's
// method for digitised curves: chord-length parameters, a least-squares fit of the inner
// control points along fixed end tangents, up to four Newton reparameterisations and a
// recursive split at the point of largest error).
//
// The error tolerance e is compared with squared distances: a fit is accepted when its
// largest squared deviation is below e, and it is reparameterised only when that deviation
// lies in [e, e²). A tolerance of 4 therefore accepts deviations below 2 units.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"
#include "geometry/internal/CDV_Vector2d.h"
#include "geometry/CDV_VrimBezier.h"

class CDV_VrimPathPoint;
class CDV_VrimSubpath;

// ---- Subpath form ----

// Fits the positions of the given points (whatever their type) into a new subpath (kind
// 0): MoveTo at the first point, then one CurveTo per fitted cubic. An empty vector gives
// null and creates nothing; one point gives a subpath holding only its start point. The
// new subpath is also written to *out when out is given; the caller owns it.
CDV_VrimSubpath* FitFreehandSubpath(CDV_VrimSubpath** out, const std::vector<CDV_VrimPathPoint*>& points,
                                    double tolerance);
// The same over plain points.
CDV_VrimSubpath* FitFreehandPoints(const std::vector<CDV_Point>& points, double tolerance);
// The cubics that FitFreehandPoints would append, in path order (nothing for fewer than two
// points).
std::vector<CDV_VrimBezier> FitFreehandCubics(const std::vector<CDV_Point>& points, double tolerance);

// Fits d[first..last] (last > first) with the given end tangents and appends the cubics to
// the subpath with CurveTo.
void FitFreehandCurve(CDV_VrimSubpath& out, const std::vector<CDV_Point>& d, int first, int last,
                      const dvgeom::CDV_Vector2d& t1, const dvgeom::CDV_Vector2d& t2, double tolerance);

// ---- The steps, shared by both forms ----

// u[0] = 0 and the normalised cumulative chord lengths of d[first..last].
std::vector<double> ChordLengthParams(const std::vector<CDV_Point>& d, int first, int last);
// Least-squares inner control points along t1 and t2; out runs from d[first] to d[last].
void FitCubicLeastSquares(const std::vector<CDV_Point>& d, int first, int last, const std::vector<double>& u,
                          const dvgeom::CDV_Vector2d& t1, const dvgeom::CDV_Vector2d& t2, CDV_VrimBezier& out);
// One Newton step of every parameter towards its point.
std::vector<double> RefineParams(const std::vector<CDV_Point>& d, int first, int last,
                                 const std::vector<double>& u, const CDV_VrimBezier& cubic);
// The largest squared distance of an interior point from the curve at its parameter
// (curve points by PointAt, single-precision parameter); splitIndex receives the point where
// it occurs (the later one on ties).
double MaxFitDeviation(const std::vector<CDV_Point>& d, int first, int last, const CDV_VrimBezier& cubic,
                       const std::vector<double>& u, int& splitIndex);
// unit(d[i + 1] − d[i]); unit(d[i − 1] − d[i]); unit(d[c − 1] − d[c + 1]) (the mean of the
// two chords at c). A zero vector stays zero.
dvgeom::CDV_Vector2d StartTangent(const std::vector<CDV_Point>& d, int index);
dvgeom::CDV_Vector2d EndTangent(const std::vector<CDV_Point>& d, int index);
dvgeom::CDV_Vector2d SplitTangent(const std::vector<CDV_Point>& d, int index);
// v multiplied by length / |v|; a zero vector stays zero.
dvgeom::CDV_Vector2d SetVectorLength(const dvgeom::CDV_Vector2d& v, double length);

// ---- List form ----

// Hands each fitted cubic to a callback, or collects it when no callback is set. It
// measures its errors with double-precision curve points and prints diagnostic lines to
// standard output: "pt2; %f" (a two-point run), "maxerr: %f" (a first fit accepted),
// "re maxerr: %f" (a reparameterised fit accepted) and "Point(%f, %f)" twice for every
// interior point measured. Runs of any length are taken.
class DigitisedCurveFitter
{
public:
    using Callback = void (*)(CDV_VrimBezier* cubic, void* userData);

    Callback m_pCallback = nullptr;
    void* m_pUserData = nullptr;
    std::vector<CDV_VrimBezier> m_vecCurves;  // collected when no callback is set

    DigitisedCurveFitter() { Init(); }
    // Callback and user data null, no collected curves.
    void Init();
    // Drops the collected curves.
    void Destroy();
    // Empties the collected curves, then fits; false (nothing fitted) for fewer than two
    // points.
    bool Fit(const std::vector<CDV_Point>& points, double tolerance);
};

// "Point(%f, %f)\n" and "Bez(%f,%f) (%f,%f) (%f,%f), (%f,%f)\n" to standard output.
void PrintFitPoint(const CDV_Point& p);
void PrintFitBezier(const CDV_Point* a, const CDV_Point* b, const CDV_Point* c, const CDV_Point* d);
