// The free-standing cubic Bézier segment: evaluation, length, splitting, bounds and
// flattening; the proximity and line-intersection queries live in CDV_BezierProximity.cpp.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

// B(t) = (1−t)³·p0 + 3t(1−t)²·p1 + 3t²(1−t)·p2 + t³·p3, t in [0, 1]. A reversed flag makes
// an operation work on p3, p2, p1, p0 (t = 0 is then the end point).
class CDV_VrimBezier
{
public:
    CDV_Point p0;
    CDV_Point p1;
    CDV_Point p2;
    CDV_Point p3;
    // The last result of GetLengthApprox (0 until then); not set by Set, not copied by Assign.
    double length = 0.0;

    CDV_VrimBezier() = default;  // all four points (0, 0)
    CDV_VrimBezier(const CDV_VrimBezier& other) = default;
    CDV_VrimBezier& operator=(const CDV_VrimBezier& other) = default;

    // Construction and copying
    void Set(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
    void SetPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d);
    CDV_VrimBezier& Assign(const CDV_VrimBezier& other);  // points only; length kept
    void SetFromQuadratic(double sx, double sy, double cx, double cy, double ex, double ey);
    bool IsStraight() const;

    // Evaluation
    void PointAt(CDV_Point& out, bool reversed, double t) const;  // t rounded to float
    static void BezierPointAt(CDV_Point& out, const CDV_Point& a, const CDV_Point& b,
                              const CDV_Point& c, const CDV_Point& d, float t);
    void PointAndTangentAt(CDV_Point& outPoint, CDV_Point& outDerivative, bool reversed, double t) const;
    static void LerpPoint(CDV_Point& out, const CDV_Point& a, const CDV_Point& b, double t);
    static double BezierCoordAt(double a, double b, double c, double d, double t);
    static double DerivQuadCoeff(double a, double b, double c, double d);
    static double DerivLinearCoeff(double a, double b, double c);
    static double DerivConstCoeff(double a, double b);
    static double Discriminant(double a, double b, double c);
    static double QuadraticRoot(double a, double b, double c, bool plus);

    // Length and parameter
    double GetLengthApprox();  // 50 chords; also stored in length
    double GetLengthByStep(double step);
    // Parameter at the given arc distance (from the end when fromEnd is set). A distance at
    // or beyond the measured length answers the far end (1, or 0 from the end).
    bool ParamAtLength(double& outT, bool fromEnd, double distance) const;

    // Splitting, bounds, flatness, flattening
    void SplitAt(CDV_VrimBezier& left, CDV_VrimBezier& right, double t) const;
    void SplitInThree(CDV_VrimBezier& left, CDV_VrimBezier& middle, CDV_VrimBezier& right,
                      double t1, double t2) const;
    void GetTightBounds(CDV_Box2d& out) const;
    bool IsFlat(double tolerance) const;
    static bool IsFlatCoords(double x0, double y0, double x1, double y1, double x2, double y2,
                             double x3, double y3, double tolerance);
    // Empties out, then appends the curve points every ~step units (p0 not included).
    void FlattenByStep(std::vector<CDV_Point>& out, double step);
    static void ArcToBeziers(const CDV_Point& centre, const CDV_Point& start, const CDV_Point& end,
                             bool counterclockwise, std::vector<CDV_VrimBezier>& out, double radius);

    // Proximity and line intersections (CDV_BezierProximity.cpp)
    // One Newton refinement of parameter u towards the point (x, y); not clamped.
    double NewtonStep(const CDV_Point& point, double u) const;
    // Both empty their outputs first; the k-th point belongs to the k-th parameter.
    int IntersectSegmentSampled(const CDV_Point& a, const CDV_Point& b, std::vector<CDV_Point>& points,
                                std::vector<double>& params);
    int IntersectLine(const CDV_Point& a, const CDV_Point& b, std::vector<CDV_Point>& points,
                      std::vector<double>& params) const;
};

// Appends the roots of a·t² + b·t + c that lie in [0, 1], consecutive equal roots collapsed.
void AppendUnitQuadraticRoots(double a, double b, double c, std::vector<double>& roots);
