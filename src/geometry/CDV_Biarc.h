// Biarc fitting: a cubic Bézier segment replaced by straight lines and circular arcs that
// stay within a fixed deviation of it, for cutters whose command language has arcs but no
// curves. Angles are in radians here.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/CDV_Point.h"

// One output piece: a circular arc (kind 1) or a straight line (kind 0).
struct BiarcPiece
{
    int64_t kind = 0;  // 1 arc, 0 line
    CDV_Point start;
    CDV_Point end;
    CDV_Point centre;  // (0, 0) for a line
    double sweep = 0.0;  // signed, positive counterclockwise; 0 for a line
    uint8_t clockwise = 1;  // sweep < 0 for an arc; 1 for a line
};

// The arc form used inside the fitter.
struct BiarcArc
{
    CDV_Point start;
    CDV_Point end;
    CDV_Point centre;
    double sweep = 0.0;
};

// The module-wide settings (mode 1 at start).
struct BiarcFitSettings
{
    double angleTolerance = 0.001;
    double minimumHandle = 0.1;
    double arcRoot = 0.1;  // arcs with a radius below arcRoot² are rejected
    double maximumDeviation = 1.0;
    int maximumDepth = 4;
    bool keepShortArcs = false;  // when false, arcs with a chord below 10 become lines
};

// Mode 0 or 1: minimum handle 0.1, short arcs become lines; mode 2: minimum handle 0.001,
// short arcs kept. Other modes leave the settings unchanged.
void SetBiarcFitMode(unsigned mode);
const BiarcFitSettings& GetBiarcFitSettings();

// Empties the list, then fits the cubic at depth 0. True: the list holds the pieces in
// path order. False: the fit failed; the list may hold pieces fitted before the failure.
bool FitBiarcsToBezier(std::vector<BiarcPiece>& out, double x0, double y0, double x1, double y1, double x2,
                       double y2, double x3, double y3);
bool FitBiarcs(std::vector<BiarcPiece>& out, int depth, const CDV_Point& p0, const CDV_Point& p1,
               const CDV_Point& p2, const CDV_Point& p3);
bool BiarcSubdivide(std::vector<BiarcPiece>& out, int depth, const CDV_Point& p0, const CDV_Point& p1,
                    const CDV_Point& p2, const CDV_Point& p3);
// The arc from s to e tangent to s→t at s and to t→e at e.
bool ArcFromTangentPoint(const CDV_Point& s, const CDV_Point& t, const CDV_Point& e, CDV_Point& centre,
                         double& sweep);
// The distance from p to the arc; nearest receives the arc's point nearest to p.
double DistanceToArc(const CDV_Point& p, const BiarcArc& arc, CDV_Point& nearest);
double BiarcMaxDeviation(const CDV_Point cubic[4], const BiarcArc& arc1, const BiarcArc& arc2, double tolerance);
// The remainder of x by p, with the sign of p.
double WrapAngle(double x, double p);
void SplitBezierWindow(const CDV_Point cubic[4], double t, CDV_Point left[4], CDV_Point right[4]);
// An angle between a and b (in either order), widened by the angle tolerance.
bool AngleInRange(double angle, double a, double b);
// Debug printers: one line per record on standard output.
void PrintBiarcPiece(const BiarcPiece& piece);
void PrintBiarcArc(const BiarcArc& arc);
