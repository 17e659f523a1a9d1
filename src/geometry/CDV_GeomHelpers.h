// Point, angle and segment helpers shared by the geometry code, the effects and the tools.
//
// Angles are in degrees; radians convert with 57.29577951308232 and 0.017453292519943295.
#pragma once

#include <vector>

#include "geometry/CDV_Point.h"

// √((a.x − b.x)² + (a.y − b.y)²).
double PointDistance(const CDV_Point& a, const CDV_Point& b);
// out = a + (b − a)·0.5.
void Midpoint(const CDV_Point& a, const CDV_Point& b, CDV_Point& out);
void SegmentMidpoint(double x0, double y0, double x1, double y1, double& outX, double& outY);
// out = p + distance·(cos a, sin a).
void PolarPoint(const CDV_Point& p, CDV_Point& out, double angle, double distance);

// atan2(y1 − y0, x1 − x0) in degrees, in (−180, 180].
double LineAngleDegrees(double x0, double y0, double x1, double y1);
// LineAngleDegrees from a to b.
double DirectionDegrees(const CDV_Point& a, const CDV_Point& b);
// Direction of c→d minus direction of a→b (not wrapped).
double AngleBetweenSegments(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, const CDV_Point& d);
double AngleBetweenLinesDegrees(double x0, double y0, double x1, double y1, double x2, double y2,
                                double x3, double y3);

// Intersection of the segments (x0, y0)–(x1, y1) and (x2, y2)–(x3, y3). Codes: −1 parallel
// distinct lines, 2 collinear lines (nothing written), 1 a crossing written to out (always
// with the infinite flag; otherwise only within both segments), 0 no crossing within them.
int IntersectSegments(double& outX, double& outY, bool infinite, double x0, double y0, double x1,
                      double y1, double x2, double y2, double x3, double y3);
int IntersectSegmentsOfPoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c,
                              const CDV_Point& d, CDV_Point& out, bool infinite);

// The point of segment a–b nearest to q and its squared distance. A zero-length segment
// gives a, squared distance 0 and false.
bool NearestPointOnSegment(const CDV_Point& q, const CDV_Point& a, const CDV_Point& b,
                           CDV_Point& nearest, double& squaredDistance);
// The distance from q to segment a–b; the nearest point is written when asked (not for a
// zero-length segment, whose distance is |q − a|).
double PointSegmentDistance(const CDV_Point& q, const CDV_Point& a, const CDV_Point& b,
                            CDV_Point* nearest);

// With u = unit(q − p): out = (p.x + u.y·s, p.y − u.x·s), s = d with the side flag, −d
// without; out = p when p equals q.
void OffsetPointPerpendicular(const CDV_Point& p, const CDV_Point& q, CDV_Point& out, bool side, double d);
// out = r + d·unit(q − p); r when p equals q. Returns out.
CDV_Point& OffsetPointAlongDirection(const CDV_Point& p, const CDV_Point& q, const CDV_Point& r,
                                     CDV_Point& out, double d);

// Crossings of the infinite line through a and b with the circle; appended to out.
int LineCircleIntersections(const CDV_Point& a, const CDV_Point& b, const CDV_Point& centre,
                            std::vector<CDV_Point>& out, double radius);
// Crossings of the segment a–b with the circle; out is emptied first. Returns out's size.
int SegmentCircleIntersections(const CDV_Point& a, const CDV_Point& b, const CDV_Point& centre,
                               std::vector<CDV_Point>& out, double radius);
// False (centre unchanged) for collinear points.
bool CircleThroughThreePoints(const CDV_Point& a, const CDV_Point& b, const CDV_Point& c, CDV_Point& centre);
// tolerance > |cross(p − a, q − a)| (the cross product is not divided by any length).
bool IsPointNearLine(const CDV_Point& a, const CDV_Point& p, const CDV_Point& q, double tolerance);
// The angle at v from a to b in [0, 360).
double AngleAtVertex360(const CDV_Point& a, const CDV_Point& v, const CDV_Point& b);
// Where the bisector of the angle at o meets the segment p–q.
void BisectorFoot(const CDV_Point& p, const CDV_Point& o, const CDV_Point& q, CDV_Point& out);
// out = b + tan(angle)·|b − a|·n, n the unit normal of b − a ((dy, −dx) with the side flag,
// (−dy, dx) without); b itself when a equals b.
void PointAtAngleFromChord(const CDV_Point& a, const CDV_Point& b, bool side, CDV_Point& out, double angle);
// Appends slope·x + intercept for every x (out not emptied first); when all x are equal
// out becomes a copy of ys.
void FitLineLeastSquares(const std::vector<double>& xs, const std::vector<double>& ys,
                         std::vector<double>& out);
